/*
 * Decodes 24- and 32-bit true-colour TGA data, raw or run-length encoded, into tightly packed RGB
 * or RGBA pixels. DecodeTga checks the header fields and whether the data could fill the image
 * before it allocates the pixel buffer. CopyRaw or DecodeRunLength then fills that buffer in the
 * file's blue-first order, and SwapBlueAndRed reorders it in place as the last step. Each failure
 * returns its status with an empty image.
 */
#include "TgaDecoder.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t HeaderSize = 18;
constexpr std::uint8_t RawTrueColour = 2;
constexpr std::uint8_t RunLengthTrueColour = 10;
constexpr std::uint64_t MaxPixelsPerPacket = 128;

int LittleEndian16(std::span<const std::uint8_t> file, std::size_t offset)
{
    // Low byte first: the bytes 0x2C 0x01 give 44 + 256 = 300. The caller guarantees that offset +
    // 1 lies inside the file.
    return file[offset] | (file[offset + 1] << 8);
}

bool CopyRaw(std::span<const std::uint8_t> data, std::vector<std::uint8_t> &pixels)
{
    // Surplus bytes after the pixels are accepted and ignored.
    if (data.size() < pixels.size())
        return false;
    std::copy_n(data.begin(), pixels.size(), pixels.begin());
    return true;
}

// Every packet is cut to the pixels still missing, and any packet that needs more bytes than
// are left ends the decoding, so neither buffer is overrun whatever the file claims.
bool DecodeRunLength(std::span<const std::uint8_t> data, std::size_t bytesPerPixel,
                     std::vector<std::uint8_t> &pixels)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (out < pixels.size()) {
        if (in >= data.size())
            return false;
        const std::uint8_t packetHeader = data[in++];
        const std::size_t pixelsMissing = (pixels.size() - out) / bytesPerPixel;
        // The low seven bits hold the count minus one, the top bit the packet kind: 0x83 repeats
        // one stored pixel 4 times, 0x03 is followed by 4 separate pixels.
        const std::size_t count = std::min<std::size_t>((packetHeader & 0x7f) + 1, pixelsMissing);
        const bool isRun = (packetHeader & 0x80) != 0;
        const std::size_t bytesNeeded = isRun ? bytesPerPixel : count * bytesPerPixel;
        // in is at most data.size() here, so the unsigned subtraction cannot wrap.
        if (data.size() - in < bytesNeeded)
            return false;
        if (isRun) {
            for (std::size_t i = 0; i < count; ++i)
                std::copy_n(data.begin() + in, bytesPerPixel, pixels.begin() + out + i * bytesPerPixel);
        } else {
            std::copy_n(data.begin() + in, bytesNeeded, pixels.begin() + out);
        }
        in += bytesNeeded;
        out += count * bytesPerPixel;
    }
    return true;
}

// Run packets of 128 pixels are the densest encoding: if even those cannot fill the image,
// the file is short, and we know it before allocating anything.
bool RunLengthCanFill(std::size_t dataSize, std::uint64_t pixelCount, std::size_t bytesPerPixel)
{
    // For 300 pixels of 3 bytes, 8 data bytes make 2 packets and at most 256 pixels, so the file
    // is refused; 12 bytes reach 384 and pass. Passing is only an upper bound, and DecodeRunLength
    // can still run out of data.
    return dataSize / (1 + bytesPerPixel) * MaxPixelsPerPacket >= pixelCount;
}

void SwapBlueAndRed(std::vector<std::uint8_t> &pixels, std::size_t bytesPerPixel)
{
    for (std::size_t i = 0; i + 2 < pixels.size(); i += bytesPerPixel)
        std::swap(pixels[i], pixels[i + 2]);
}

TgaDecodeResult Failure(TgaStatus status)
{
    return {status, {}};
}

} // namespace

TgaDecodeResult DecodeTga(std::span<const std::uint8_t> file)
{
    // Has to come before the fixed-offset reads below, which go up to byte 16.
    if (file.size() < HeaderSize)
        return Failure(TgaStatus::HeaderTooShort);
    const std::uint8_t colourMapType = file[1];
    const std::uint8_t imageType = file[2];
    const int width = LittleEndian16(file, 12);
    const int height = LittleEndian16(file, 14);
    const int bitsPerPixel = file[16];

    if (imageType != RawTrueColour && imageType != RunLengthTrueColour)
        return Failure(TgaStatus::UnsupportedType);
    if (colourMapType != 0)
        return Failure(TgaStatus::ColourMapped);
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return Failure(TgaStatus::UnsupportedDepth);
    if (width == 0 || height == 0)
        return Failure(TgaStatus::EmptyImage);

    const std::size_t bytesPerPixel = static_cast<std::size_t>(bitsPerPixel / 8);
    // Widened before multiplying, since 65535 x 65535 does not fit a 32-bit int.
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const std::span<const std::uint8_t> data = file.subspan(HeaderSize);
    const bool runLength = imageType == RunLengthTrueColour;
    if (runLength ? !RunLengthCanFill(data.size(), pixelCount, bytesPerPixel)
                  : data.size() / bytesPerPixel < pixelCount)
        return Failure(TgaStatus::DataTooShort);

    TgaImage image{width, height, static_cast<int>(bytesPerPixel),
                   std::vector<std::uint8_t>(pixelCount * bytesPerPixel)};
    if (!(runLength ? DecodeRunLength(data, bytesPerPixel, image.pixels) : CopyRaw(data, image.pixels)))
        return Failure(TgaStatus::DataTooShort);
    SwapBlueAndRed(image.pixels, bytesPerPixel);
    return {TgaStatus::Ok, std::move(image)};
}
