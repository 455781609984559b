#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The largest lesson files the limits in LessonLimits.h allow, and files just past them: the worst
// cases for loading a lesson, and for showing, printing or recording one that loads. A case fills
// the whole MostLessonBytes unless its point is another size.
struct LargestLesson {
    QString name;        // what it is largest in, e.g. "most-steps-every-key"; fit for a file name
    QByteArray bytes;    // the file
    bool loads = false;  // the program opens it; otherwise it refuses it with a message
};

// Every case, in a fixed order; made afresh by each call (it takes a fraction of a second).
std::vector<LargestLesson> LargestLessons();
// Only the cases that load: the largest lessons a user can open.
std::vector<LargestLesson> LargestLoadingLessons();
