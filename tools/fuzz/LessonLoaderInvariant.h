#pragma once

#include "LessonFile.h"

#include <string>

// What must hold for any bytes the lesson loader is given: a refused file yields no steps and
// says why, every loaded step resolves, and a loaded lesson saved again loads back exactly equal.
// Empty when all hold; otherwise which did not.
inline std::string BrokenLessonLoaderInvariant(const QByteArray &bytes)
{
    const QString fileName = QStringLiteral("any.veloran");
    const LessonLoad load = ParseLesson(bytes, fileName);
    if (!load.error.isEmpty())
        return load.lesson.steps.empty() ? std::string() : "a refused file kept its steps";
    for (const LessonStep &step : load.lesson.steps)
        if (const QString error = ResolveStep(step).error; !error.isEmpty())
            return "a loaded step does not resolve: " + error.toStdString();
    const LessonLoad again = ParseLesson(LessonJson(load.lesson), fileName);
    if (!again.error.isEmpty())
        return "the saved lesson is refused: " + again.error.toStdString();
    if (!(again.lesson == load.lesson))
        return "the saved lesson loads back different";
    return {};
}
