// libFuzzer entry point for the TGA decoder. Besides the sanitizers' own checks it insists
// that a decoded image holds exactly width x height pixels.
#include "TgaDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TgaDecodeResult result = DecodeTga(std::span(data, size));
    if (result.status == TgaStatus::Ok) {
        const TgaImage &image = result.image;
        const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * image.bytesPerPixel;
        if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected)
            std::abort();
    } else if (!result.image.pixels.empty()) {
        std::abort();
    }
    return 0;
}
