// The images shipped in data/, checked against what the scenes need of them.
#include "TgaDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TgaImage Load(const std::string &name)
{
    const auto path = std::filesystem::path(VELORAN_SOURCE_DATA_DIR) / name;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    TgaDecodeResult decoded = DecodeTga(bytes);
    EXPECT_EQ(decoded.status, TgaStatus::Ok) << path;
    return std::move(decoded.image);
}

const std::uint8_t *Texel(const TgaImage &image, int x, int y)
{
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * image.bytesPerPixel];
}

bool IsPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

TEST(DataImages, ArePowerOfTwoWithTheChannelsTheScenesUse)
{
    struct Expected {
        const char *name;
        int bytesPerPixel;
    };
    for (const Expected e : {Expected{"font.tga", 3}, Expected{"schlitze.tga", 3}, Expected{"raster.tga", 4},
                             Expected{"lochmaske.tga", 4}}) {
        const TgaImage image = Load(e.name);
        EXPECT_TRUE(IsPowerOfTwo(image.width) && IsPowerOfTwo(image.height)) << e.name;
        EXPECT_EQ(image.bytesPerPixel, e.bytesPerPixel) << e.name;
    }
}

// Ink per texel row of one cell's glyph, and whether any lies outside the middle half or on
// the cell's outermost rows (where filtering would bleed it into the neighbours).
struct CellInk {
    std::vector<int> perRow;
    bool outsideMiddleHalf = false;
    int total = 0;
};

CellInk InkOf(const TgaImage &atlas, int code)
{
    const int cell = atlas.width / 16;
    CellInk ink;
    ink.perRow.resize(cell);
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const int value = Texel(atlas, (code % 16) * cell + x, (code / 16) * cell + y)[0];
            if (value == 0)
                continue;
            ink.perRow[y] += value;
            ink.total += value;
            if (x < cell / 4 || x >= cell * 3 / 4 || y == 0 || y == cell - 1)
                ink.outsideMiddleHalf = true;
        }
    }
    return ink;
}

TEST(DataImages, FontGlyphsSitUprightInTheMiddleHalfOfTheirCells)
{
    const TgaImage atlas = Load("font.tga");
    ASSERT_EQ(atlas.width, atlas.height);
    for (int code = 0; code < 256; ++code) {
        const CellInk ink = InkOf(atlas, code);
        EXPECT_FALSE(ink.outsideMiddleHalf) << code;
        const bool printable = code > 32 && code < 127;
        if (printable)
            EXPECT_GT(ink.total, 0) << code;
        if (code < 32)
            EXPECT_EQ(ink.total, 0) << code;
    }
    // Tops toward smaller rows: a caret's ink lies in the upper half, an underscore's in the lower.
    const auto upperShare = [&](int code) {
        const CellInk ink = InkOf(atlas, code);
        int upper = 0;
        for (std::size_t y = 0; y < ink.perRow.size() / 2; ++y)
            upper += ink.perRow[y];
        return static_cast<double>(upper) / ink.total;
    };
    EXPECT_GT(upperShare('^'), 0.9);
    EXPECT_LT(upperShare('_'), 0.1);
}

// Where the television tube's beams land, in tile texels: the tile repeats 30 times over the
// screen x = 8, -4 <= y, z <= 4 with s growing toward -z and t downward from y = 4.
struct TilePoint {
    int x, y;
};

TilePoint ScreenToTile(double y, double z, int tileSize)
{
    const auto wrap = [](double v) { return v - std::floor(v); };
    const double s = 30 * (4 - z) / 8;
    const double t = 30 * (4 - y) / 8;
    return {static_cast<int>(wrap(s) * tileSize) % tileSize, static_cast<int>(wrap(t) * tileSize) % tileSize};
}

TEST(DataImages, RasterDotsLieWhereTheBeamsLightTheirs)
{
    const TgaImage raster = Load("raster.tga");
    for (const int h : {-29, -1, 0, 1, 2, 28}) {
        for (const int v : {-89, -3, 0, 1, 2, 3, 4, 5, 88}) {
            const double shift = v % 2 == 0 ? 1.0 / 90 : -1.0 / 180;
            const double yc = 4.0 * v / 90;
            const double zc = 4 * (-h / 30.0 + shift);
            struct Dot {
                double y, z;
                int channel;  // 0 red, 1 green, 2 blue
            };
            for (const Dot dot : {Dot{yc + 4.0 / 180, zc, 2}, Dot{yc - 4.0 / 180, zc + 4.0 / 180, 0},
                                  Dot{yc - 4.0 / 180, zc - 4.0 / 180, 1}}) {
                const TilePoint p = ScreenToTile(dot.y, dot.z, raster.width);
                const std::uint8_t *rgba = Texel(raster, p.x, p.y);
                SCOPED_TRACE("h " + std::to_string(h) + " v " + std::to_string(v) + " channel "
                             + std::to_string(dot.channel));
                for (int other = 0; other < 3; ++other)
                    if (other != dot.channel)
                        EXPECT_GT(rgba[dot.channel], 2 * rgba[other]);
                EXPECT_GT(rgba[3], 200);
            }
        }
    }
}

TEST(DataImages, ShadowMaskHasHolesOnTheLineToEachTriad)
{
    const TgaImage mask = Load("lochmaske.tga");
    // Projection from the deflection centre (x = -1.625) onto the mask plane (x = 6.25), whose
    // square of side 6.6875 holds the same 30 tiles as the 8-unit screen.
    const double toMask = (6.25 + 1.625) / (8 + 1.625);
    const double tileScale = 8 / 6.6875;
    for (const int h : {-1, 0, 1}) {
        for (const int v : {-3, -2, -1, 0, 1, 2, 3}) {
            const double shift = v % 2 == 0 ? 1.0 / 90 : -1.0 / 180;
            const double yc = 4.0 * v / 90 * toMask * tileScale;
            const double zc = 4 * (-h / 30.0 + shift) * toMask * tileScale;
            const TilePoint hole = ScreenToTile(yc, zc, mask.width);
            EXPECT_EQ(Texel(mask, hole.x, hole.y)[3], 0) << h << " " << v;
            // Halfway to the next triad of the row the plate is solid.
            const TilePoint plate = ScreenToTile(yc, zc - 2.0 / 30 * toMask * tileScale, mask.width);
            EXPECT_EQ(Texel(mask, plate.x, plate.y)[3], 255) << h << " " << v;
        }
    }
}

} // namespace
