#include "PanelFixture.h"

#include "Language.h"
#include "ModelArea.h"
#include "PageControl.h"
#include "PanelFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>

namespace {

class PanelCaptions : public PanelTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        InstallLanguage(*qApp, QString::fromLatin1(GetParam()));
        PanelTest::SetUp();
        // Every model's pages.
        Click(form->SpeedButton1);
        Click(form->SpeedButton2, true);
        Click(form->SpeedButton3, true);
    }

    void TearDown() override
    {
        PanelTest::TearDown();
        RemoveTranslations();
    }
};

// Where a control paints dark, in device pixels of its own rectangle: its own painting only,
// without its background and its children.
QImage OwnInk(QWidget *control)
{
    const qreal ratio = control->devicePixelRatioF();
    QImage picture(control->size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    control->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}

// How many of the control's dark pixels fall inside another rectangle of its parent.
int InkInside(QWidget *control, const QImage &ink, const QRect &place)
{
    const qreal ratio = ink.devicePixelRatio();
    const QRect inside = place.translated(-control->pos());
    const QRect pixels(qFloor(inside.left() * ratio), qFloor(inside.top() * ratio), qCeil(inside.width() * ratio),
                       qCeil(inside.height() * ratio));
    const QRect counted = pixels.intersected(ink.rect());
    int dark = 0;
    for (int y = counted.top(); y <= counted.bottom(); ++y)
        for (int x = counted.left(); x <= counted.right(); ++x)
            dark += qGray(ink.pixel(x, y)) < 160;
    return dark;
}

} // namespace

TEST(PanelFont, IsTahomaAtEightPoints)
{
    const QFontInfo info(PanelFont());
    EXPECT_EQ(info.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(info.pointSize(), 8);
}

// A caption that does not fit its place loses letters or lines: given more room, the control
// shows more ink.
TEST_P(PanelCaptions, FitTheirPlaces)
{
    int checked = 0;
    for (QWidget *control : form->findChildren<QWidget *>()) {
        const bool caption = qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)
                             || qobject_cast<QPushButton *>(control) || qobject_cast<QLabel *>(control)
                             || qobject_cast<QComboBox *>(control);
        const QLabel *label = qobject_cast<QLabel *>(control);
        if (!caption || (label && !label->pixmap().isNull()))
            continue;
        const QRect place = control->geometry();
        // A button's or a drop-down list's frame is dark too, and longer when it is wider.
        const int margin = qobject_cast<QPushButton *>(control) || qobject_cast<QComboBox *>(control) ? 3 : 0;
        const int ink = CaptionInk(control, margin);
        // Wrapped text would wrap differently wider: it gets more height instead.
        if (label && label->wordWrap())
            control->resize(place.width(), place.height() + 400);
        else
            control->resize(place.width() + 400, place.height());
        const int roomyInk = CaptionInk(control, margin);
        control->setGeometry(place);
        if (roomyInk == 0)
            continue;
        ++checked;
        EXPECT_NEAR(ink, roomyInk, roomyInk * 0.015) << control->objectName().toStdString() << " \""
                                                     << control->property("text").toString().toStdString() << "\"";
    }
    EXPECT_GT(checked, 40);
}

// Every control keeps its ink to itself: nothing one control paints lies in another control's
// rectangle beside it (a track's ticks in the caption below it, a caption over a button).
TEST_P(PanelCaptions, DoNotOverlapOnAnyPage)
{
    const std::vector<QWidget *> pages{form->TabSheet5,      form->TabSheet4,  form->StrahlenRoehreTab, form->OptionsTube,
                                       form->StrahlenLCDTab, form->OptionsLCD, form->OptionsPlasma};
    for (QWidget *page : pages) {
        form->PageControl1->SetActivePage(page);
        Settle();
        for (QWidget *control : form->centralWidget()->findChildren<QWidget *>()) {
            if (!control->isVisible() || control->isWindow() || form->MdiArea()->isAncestorOf(control) ||
                control == form->MdiArea())
                continue;
            const QImage ink = OwnInk(control);
            for (QWidget *other : control->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (other == control || !other->isVisible() || other == form->MdiArea())
                    continue;
                if (!other->geometry().intersects(control->geometry()))
                    continue;
                EXPECT_EQ(InkInside(control, ink, other->geometry()), 0)
                    << control->metaObject()->className() << " " << control->objectName().toStdString() << " \""
                    << control->property("text").toString().toStdString() << "\" at " << control->geometry().x() << ","
                    << control->geometry().y() << " " << control->width() << "x" << control->height() << " paints into "
                    << other->metaObject()->className() << " " << other->objectName().toStdString() << " \""
                    << other->property("text").toString().toStdString() << "\" at " << other->geometry().x() << ","
                    << other->geometry().y() << " " << other->width() << "x" << other->height();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelCaptions, ::testing::Values("en", "de"),
                         [](const auto &info) { return std::string(info.param); });
