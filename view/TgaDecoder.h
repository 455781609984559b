#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Why a TGA buffer gave no image, in the order the checks run.
enum class TgaStatus {
    Ok,
    HeaderTooShort,    // fewer than the 18 header bytes
    UnsupportedType,   // image type neither 2 (raw) nor 10 (run-length encoded)
    ColourMapped,
    UnsupportedDepth,  // bits per pixel neither 24 nor 32
    EmptyImage,        // width or height 0
    DataTooShort,      // the pixel data cannot fill width x height pixels
};

struct TgaImage {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;               // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> pixels;    // red, green, blue (, alpha); rows in stored order
};

struct TgaDecodeResult {
    TgaStatus status = TgaStatus::Ok;
    TgaImage image;                      // empty unless status is Ok
};

// Decodes a whole TGA file held in memory. The origin flag is ignored on purpose: the first
// stored row is always the first row of the result.
TgaDecodeResult DecodeTga(std::span<const std::uint8_t> file);
