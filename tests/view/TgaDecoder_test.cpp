/*
 * Feeds a table of small hand-built TGA files to DecodeTga and compares the status and pixel bytes
 * that come back. Cases() glues each file together from Header() and literal bytes, and the suite
 * at the end turns each row into a test of its own running the one shared body. Some rows hold two
 * faults at once, which pins the order in which the decoder reports them.
 */
#include "TgaDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fields without a parameter stay zero. Width and height are stored low byte first, so 65535
// becomes 0xff 0xff; a value has to fit 16 bits, as the casts drop anything above.
Bytes Header(int type, int width, int height, int bits, int descriptor = 0, int colourMapType = 0)
{
    Bytes header(18, 0);
    header[1] = static_cast<std::uint8_t>(colourMapType);
    header[2] = static_cast<std::uint8_t>(type);
    header[12] = static_cast<std::uint8_t>(width & 0xff);
    header[13] = static_cast<std::uint8_t>(width >> 8);
    header[14] = static_cast<std::uint8_t>(height & 0xff);
    header[15] = static_cast<std::uint8_t>(height >> 8);
    header[16] = static_cast<std::uint8_t>(bits);
    header[17] = static_cast<std::uint8_t>(descriptor);
    return header;
}

// Has to be visible where Cases() uses it by plain lookup: both operands are std types, so
// argument-dependent lookup would not search this namespace.
Bytes operator+(Bytes front, const Bytes &back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

struct DecodeCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    Bytes file;
    TgaStatus status;
    Bytes pixels;  // expected RGB(A) when status is Ok
};

// In the run-length rows a packet byte with its top bit set repeats one pixel, otherwise literal
// pixels follow; the low seven bits plus one are the count. 0x81 repeats a pixel twice, and 0xff
// asks for 128 where only two are missing. The 4096 bytes of 0xff make 819 whole packets of 128
// pixels, 104832 in all, far below 65535 x 65535.
const std::vector<DecodeCase> &Cases()
{
    // Stored pixels are blue, green, red (, alpha); decoded ones red, green, blue (, alpha).
    static const std::vector<DecodeCase> cases = {
        {"Raw24RowsInStoredOrder", Header(2, 2, 2, 24) + Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         TgaStatus::Ok, {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
        {"Raw32TopLeftOriginStillStoredOrder", Header(2, 1, 2, 32, 0x28) + Bytes{1, 2, 3, 4, 5, 6, 7, 8},
         TgaStatus::Ok, {3, 2, 1, 4, 7, 6, 5, 8}},
        {"RawIgnoresTrailingBytes", Header(2, 1, 1, 24) + Bytes{1, 2, 3, 99}, TgaStatus::Ok, {3, 2, 1}},
        {"RunLength24RunThenLiteral", Header(10, 3, 1, 24) + Bytes{0x81, 1, 2, 3, 0x00, 4, 5, 6},
         TgaStatus::Ok, {3, 2, 1, 3, 2, 1, 6, 5, 4}},
        {"RunLength32LiteralThenRun", Header(10, 3, 1, 32) + Bytes{0x00, 1, 2, 3, 4, 0x81, 5, 6, 7, 8},
         TgaStatus::Ok, {3, 2, 1, 4, 7, 6, 5, 8, 7, 6, 5, 8}},
        {"RunLengthRunCutToMissingPixels", Header(10, 2, 1, 24) + Bytes{0xff, 1, 2, 3},
         TgaStatus::Ok, {3, 2, 1, 3, 2, 1}},
        {"RunLengthLiteralCutToMissingPixels", Header(10, 1, 1, 24) + Bytes{0x7f, 1, 2, 3},
         TgaStatus::Ok, {3, 2, 1}},

        {"HeaderTooShort", Bytes(17, 0), TgaStatus::HeaderTooShort, {}},
        {"TypeCheckedBeforeColourMapAndDepth", Header(1, 1, 1, 8, 0, 1), TgaStatus::UnsupportedType, {}},
        {"GreyscaleType", Header(3, 1, 1, 24) + Bytes{1, 2, 3}, TgaStatus::UnsupportedType, {}},
        {"ColourMapCheckedBeforeDepth", Header(2, 1, 1, 16, 0, 1), TgaStatus::ColourMapped, {}},
        {"SixteenBits", Header(2, 1, 1, 16) + Bytes{1, 2}, TgaStatus::UnsupportedDepth, {}},
        {"FortyEightBits", Header(2, 1, 1, 48) + Bytes(6, 1), TgaStatus::UnsupportedDepth, {}},
        {"DepthCheckedBeforeLength", Header(10, 65535, 65535, 8), TgaStatus::UnsupportedDepth, {}},
        {"ZeroWidth", Header(2, 0, 5, 24), TgaStatus::EmptyImage, {}},
        {"ZeroHeight", Header(10, 5, 0, 32), TgaStatus::EmptyImage, {}},
        {"RawOneByteShort", Header(2, 2, 1, 24) + Bytes{1, 2, 3, 4, 5}, TgaStatus::DataTooShort, {}},
        {"RunLengthPixelBytesTruncated", Header(10, 2, 1, 32) + Bytes{0x81, 1, 2}, TgaStatus::DataTooShort, {}},
        {"RunLengthLiteralTruncated", Header(10, 2, 1, 24) + Bytes{0x01, 1, 2, 3, 4}, TgaStatus::DataTooShort, {}},
        {"RunLengthPacketsRunOut", Header(10, 3, 1, 24) + Bytes{0x00, 1, 2, 3, 0x00, 4, 5, 6},
         TgaStatus::DataTooShort, {}},
        {"RawHugeHeaderShortFile", Header(2, 65535, 65535, 32) + Bytes(64, 0), TgaStatus::DataTooShort, {}},
        {"RunLengthHugeHeaderShortFile", Header(10, 65535, 65535, 32) + Bytes(4096, 0xff),
         TgaStatus::DataTooShort, {}},
    };
    return cases;
}

class DecodeTgaTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTgaTable, GivesStatusAndPixels)
{
    const DecodeCase &c = GetParam();
    const TgaDecodeResult result = DecodeTga(c.file);
    EXPECT_EQ(result.status, c.status);
    // Compared for refused files too: their rows list no pixels, so a failure must not hand back a
    // partly decoded picture.
    EXPECT_EQ(result.image.pixels, c.pixels);
    if (c.status == TgaStatus::Ok) {
        // Byte 16 of the header is the bit depth, so 24 gives 3 bytes.
        const int bytesPerPixel = c.file[16] / 8;
        EXPECT_EQ(result.image.bytesPerPixel, bytesPerPixel);
        EXPECT_EQ(static_cast<std::size_t>(result.image.width * result.image.height * bytesPerPixel),
                  c.pixels.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeTgaTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<DecodeCase> &info) { return info.param.name; });

} // namespace
