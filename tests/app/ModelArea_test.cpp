#include "PanelFixture.h"

#include "ModelArea.h"

#include <QScreen>

namespace {

bool IsWhite(QRgb c)
{
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

bool IsDarkGrey(QRgb c)
{
    return qRed(c) < 90 && std::abs(qRed(c) - qGreen(c)) < 6 && std::abs(qRed(c) - qBlue(c)) < 6;
}

} // namespace

// What the screen shows of the area, not what the widget believes it painted.
TEST_F(PanelTest, ThePictureFillsTheAreaBehindTheModelWindowsAtStartAndAfterResizing)
{
    for (const QSize size : {QSize(738, 477), QSize(1000, 700), QSize(520, 320)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        Settle(100);
        const ModelArea *area = form->MdiArea();
        const QPoint origin = area->mapToGlobal(QPoint());
        const QImage shot = form->screen()->grabWindow(0, origin.x(), origin.y(), area->width(), area->height()).toImage();
        ASSERT_FALSE(shot.isNull());
        const double ratio = shot.width() / static_cast<double>(area->width());
        const auto at = [&](int x, int y) { return shot.pixel(int(x * ratio), int(y * ratio)); };
        const int w = area->width();
        const int h = area->height();
        // The white margin left of the picture and under it.
        EXPECT_TRUE(IsWhite(at(2, h / 2)));
        EXPECT_TRUE(IsWhite(at(w / 2, h - 1)));
        // The picture everywhere else, to the right edge.
        for (const QPoint p : {QPoint(8, 1), QPoint(w / 2, h / 2), QPoint(w - 1, 1), QPoint(w - 1, h - 5), QPoint(8, h - 5)})
            EXPECT_TRUE(IsDarkGrey(at(p.x(), p.y()))) << p.x() << ", " << p.y() << ": " << std::hex << at(p.x(), p.y());
    }
}
