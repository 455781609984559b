// Paints the four texture images and writes them as TGA files into the given folder:
//   QT_QPA_PLATFORM=offscreen veloran_texgen <folder>
#include "TextureImages.h"
#include "TgaWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

namespace {

const char *const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

// Throws when the file cannot be opened or takes fewer bytes than given; main turns that into a
// message and exit code 1.
void WriteFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QGuiApplication constructor, which chooses its platform plugin from
    // this variable. A value already set is kept; otherwise the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        // The first failure skips the remaining images, while files already written stay in the
        // folder. The flag passed to EncodeTga decides between 24-bit and 32-bit pixels.
        WriteFile(folder, "font.tga", EncodeTga(PaintFontAtlas(FontFile), false));
        WriteFile(folder, "schlitze.tga", EncodeTga(PaintSlitPattern(), false));
        WriteFile(folder, "raster.tga", EncodeTga(PaintPhosphorRaster(), true));
        WriteFile(folder, "lochmaske.tga", EncodeTga(PaintShadowMask(), true));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
