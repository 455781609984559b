// libFuzzer entry point for the lesson loader. Besides the sanitizers' own checks it insists that
// a refused file yields no steps, that every loaded step resolves, and that a loaded lesson saved
// again loads back exactly equal.
#include "LessonFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LessonLoad load = ParseLesson(bytes, QStringLiteral("fuzz.veloran"));
    if (!load.error.isEmpty()) {
        if (!load.lesson.steps.empty())
            std::abort();
        return 0;
    }
    for (const LessonStep &step : load.lesson.steps)
        if (!ResolveStep(step).error.isEmpty())
            std::abort();
    const LessonLoad again = ParseLesson(LessonJson(load.lesson), QStringLiteral("fuzz.veloran"));
    if (!again.error.isEmpty() || !(again.lesson == load.lesson))
        std::abort();
    return 0;
}
