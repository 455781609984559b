/*
 * Turns an image into the bytes of a run-length encoded TGA: an 18-byte header, then the pixels as
 * packets. EncodeTga brings the image into a 32-bit layout and hands AppendRow one row at a time,
 * so no packet crosses a row boundary. AppendRow cuts the row into runs and literals, asking
 * RunLengthAt where equal neighbours begin.
 */
#include "TgaWriter.h"

#include <vector>

namespace {

constexpr int MaxPacketPixels = 128;
constexpr char TopLeftOrigin = 0x20;

void AppendPixel(QByteArray &out, QRgb pixel, bool withAlpha)
{
    out.append(static_cast<char>(qBlue(pixel)));
    out.append(static_cast<char>(qGreen(pixel)));
    out.append(static_cast<char>(qRed(pixel)));
    if (withAlpha)
        out.append(static_cast<char>(qAlpha(pixel)));
}

// Needs start inside the row. The cap of 128 comes from the packet header, which stores the count
// minus one in seven bits.
int RunLengthAt(const std::vector<QRgb> &row, int start)
{
    int length = 1;
    while (start + length < static_cast<int>(row.size()) && length < MaxPacketPixels
           && row[start + length] == row[start])
        ++length;
    return length;
}

void AppendRow(QByteArray &out, const std::vector<QRgb> &row, bool withAlpha)
{
    const int width = static_cast<int>(row.size());
    int x = 0;
    while (x < width) {
        const int run = RunLengthAt(row, x);
        if (run >= 2) {
            // The high bit marks a run: five equal pixels become 0x84 and a single pixel value.
            out.append(static_cast<char>(0x80 | (run - 1)));
            AppendPixel(out, row[x], withAlpha);
            x += run;
            continue;
        }
        int literal = 1;
        // A literal ends before the next equal pair: in A B C C it takes A and B, and C C becomes
        // a run.
        while (x + literal < width && literal < MaxPacketPixels && RunLengthAt(row, x + literal) < 2)
            ++literal;
        out.append(static_cast<char>(literal - 1));
        for (int i = 0; i < literal; ++i)
            AppendPixel(out, row[x + i], withAlpha);
        x += literal;
    }
}

} // namespace

QByteArray EncodeTga(const QImage &image, bool withAlpha)
{
    const QImage pixels = image.convertToFormat(withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QByteArray out(18, 0);
    out[2] = 10;
    // Sizes are stored low byte first: a width of 300 gives 44, then 1.
    out[12] = static_cast<char>(pixels.width() & 0xff);
    out[13] = static_cast<char>(pixels.width() >> 8);
    out[14] = static_cast<char>(pixels.height() & 0xff);
    out[15] = static_cast<char>(pixels.height() >> 8);
    out[16] = static_cast<char>(withAlpha ? 32 : 24);
    out[17] = static_cast<char>(TopLeftOrigin | (withAlpha ? 8 : 0));
    for (int y = 0; y < pixels.height(); ++y) {
        // Raw scan-line values, so the alpha format gives premultiplied components.
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        AppendRow(out, std::vector<QRgb>(line, line + pixels.width()), withAlpha);
    }
    return out;
}
