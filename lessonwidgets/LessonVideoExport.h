#pragma once

#include "Lesson.h"
#include "SceneColours.h"

#include <QString>

class QWidget;

// The lesson as the command line's --render-lesson films it, into the file chosen, with a
// progress dialog whose Cancel leaves no file; a written one is announced. Returns why it failed, empty when it was written or
// cancelled.
QString ExportLessonVideo(QWidget *parent, const Lesson &lesson, const QString &language, ColourScheme colours,
                          const QString &path);
