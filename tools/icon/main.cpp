// Paints the program icon as a scalable SVG and as PNGs at the icon theme's sizes:
//   veloran_icon <folder>   writes veloran.svg and veloran-16.png ... veloran-512.png
#include "IconShapes.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>
#include <cstdio>

namespace {

const int PngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The gradient runs in a unit square that is stretched over the shape's box, the same numbers that
// Svg() writes. Returning the base class loses nothing, as Qt keeps the linear and radial data in
// QGradient itself.
QGradient Gradient(const IconShape &shape)
{
    QGradient gradient = shape.fill == IconShape::Fill::TopToBottom
                             ? QGradient(QLinearGradient(0, 0, 0, 1))
                             : QGradient(QRadialGradient(QPointF(0.5, 0.5), 0.5, shape.focus));
    // Without this the 0 to 1 coordinates would be canvas units, and the whole gradient would fall
    // into one unit at the canvas corner.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, shape.from);
    gradient.setColorAt(1, shape.to);
    return gradient;
}

QImage Paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the area around the cabinet is not painted over.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes stay in canvas units: at 16 px the factor is 0.5, at 512 px it is 16. Outline widths
    // scale along, so an outline of 1 is half a pixel wide in the smallest picture.
    painter.scale(size / IconCanvas, size / IconCanvas);
    // List order is painting order: the dots come last so that they lie on top of the screen.
    for (const IconShape &shape : IconShapes()) {
        painter.setBrush(Gradient(shape));
        // Set for each shape, because the pen of the previous one would otherwise stay in use and
        // outline the dots.
        painter.setPen(shape.outlineWidth > 0 ? QPen(shape.outline, shape.outlineWidth) : QPen(Qt::NoPen));
        if (shape.kind == IconShape::Kind::Circle)
            painter.drawEllipse(shape.box);
        else
            painter.drawRoundedRect(shape.box, shape.cornerRadius, shape.cornerRadius);
    }
    return image;
}

// Uses a decimal point whatever the system's language, as SVG requires: 11.3 gives "11.3" and 32
// gives "32".
QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

// One pass fills two texts, gradients in defs and shapes in body, since the finished document
// lists all gradients first. The shared id, g0, g1 and so on, ties a shape to its gradient.
QString Svg()
{
    QString defs, body;
    QTextStream d(&defs), b(&body);
    int id = 0;
    for (const IconShape &shape : IconShapes()) {
        const QString gradientId = QStringLiteral("g%1").arg(id++);
        if (shape.fill == IconShape::Fill::TopToBottom)
            d << "    <linearGradient id=\"" << gradientId << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n";
        else
            d << "    <radialGradient id=\"" << gradientId << "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\" fx=\""
              << Number(shape.focus.x()) << "\" fy=\"" << Number(shape.focus.y()) << "\">\n";
        d << "      <stop offset=\"0\" stop-color=\"" << shape.from.name() << "\"/>\n"
          << "      <stop offset=\"1\" stop-color=\"" << shape.to.name() << "\"/>\n"
          << (shape.fill == IconShape::Fill::TopToBottom ? "    </linearGradient>\n" : "    </radialGradient>\n");
        const QRectF &box = shape.box;
        // A circle is taken from its box: a dot 7 wide gets radius 3.5.
        if (shape.kind == IconShape::Kind::Circle)
            b << "  <circle cx=\"" << Number(box.center().x()) << "\" cy=\"" << Number(box.center().y()) << "\" r=\""
              << Number(box.width() / 2) << "\"";
        else
            b << "  <rect x=\"" << Number(box.x()) << "\" y=\"" << Number(box.y()) << "\" width=\"" << Number(box.width())
              << "\" height=\"" << Number(box.height()) << "\" rx=\"" << Number(shape.cornerRadius) << "\"";
        b << " fill=\"url(#" << gradientId << ")\"";
        if (shape.outlineWidth > 0)
            b << " stroke=\"" << shape.outline.name() << "\" stroke-width=\"" << Number(shape.outlineWidth) << "\"";
        b << "/>\n";
    }
    // All three values go into one arg() call, so a percent sign inside the inserted texts could
    // not be taken for a placeholder.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                          "  <defs>\n%2  </defs>\n%3</svg>\n")
        .arg(Number(IconCanvas), defs, body);
}

// Compares against the UTF-8 byte count, so a partial write counts as failure. The folder must
// exist already, as opening a file does not create it.
bool WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when constructed. A
    // value set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool written = WriteText(folder + QStringLiteral("/veloran.svg"), Svg());
    for (const int size : PngSizes)
        written = Paint(size).save(folder + QStringLiteral("/veloran-%1.png").arg(size), "PNG") && written;
    if (!written) {
        std::fprintf(stderr, "cannot write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
