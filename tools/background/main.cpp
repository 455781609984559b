// Paints the picture behind the model windows, once per language: a dark grey gradient with the
// display kinds in embossed grey lettering at its top left. Usage: veloran_background FOLDER
// (writes Image1.png in English and Image1_de.png in German there).
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

namespace {

const char *const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Lettering {
    const char *fileName;
    QStringList kinds;
};

const Lettering Letterings[] = {
    {"Image1.png", {"Braun Tube", "CRT", "Television Tube", "LCD", "TFT", "Plasma"}},
    {"Image1_de.png", {"Braunsche Röhre", "Kathodenstrahlröhre", "Fernsehbildröhre", "LCD", "TFT", "Plasma"}},
};

void DrawEmbossed(QPainter &painter, const QFont &font, QPoint at, const QString &text)
{
    painter.setFont(font);
    // Light below right, dark above left, the face in between: lettering pressed out of the plate.
    painter.setPen(QColor(112, 112, 112));
    painter.drawText(at + QPoint(2, 2), text);
    painter.setPen(QColor(24, 24, 24));
    painter.drawText(at - QPoint(1, 1), text);
    painter.setPen(QColor(72, 72, 72));
    painter.drawText(at, text);
}

QImage Picture(const QString &family, const QStringList &kindNames)
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient gradient(0, 0, 1024, 1024);
    gradient.setColorAt(0, QColor(58, 58, 58));
    gradient.setColorAt(1, QColor(10, 10, 10));
    painter.fillRect(image.rect(), gradient);

    QFont title(family);
    title.setPixelSize(64);
    DrawEmbossed(painter, title, {40, 100}, QStringLiteral("Veloran"));
    QFont kinds(family);
    kinds.setPixelSize(34);
    for (int i = 0; i < kindNames.size(); ++i)
        DrawEmbossed(painter, kinds, {44, 170 + 48 * i}, kindNames[i]);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const int fontId = QFontDatabase::addApplicationFont(QString::fromLatin1(FontFile));
    if (fontId < 0) {
        std::fprintf(stderr, "cannot load %s\n", FontFile);
        return 1;
    }
    const QString family = QFontDatabase::applicationFontFamilies(fontId).first();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const Lettering &lettering : Letterings) {
        const QString file = folder.filePath(QString::fromLatin1(lettering.fileName));
        // Every colour of it is a grey: stored as one, it is a third to decode at each start.
        if (!Picture(family, lettering.kinds).convertToFormat(QImage::Format_Grayscale8).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
