// libFuzzer entry point for the lesson loader. Besides the sanitizers' own checks it insists on
// the loader's invariants (LessonLoaderInvariant.h); LargestLessons_test holds it to them on the
// large files that libFuzzer's inputs never reach.
#include "LessonLoaderInvariant.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (!BrokenLessonLoaderInvariant(bytes).empty())
        std::abort();
    return 0;
}
