#include "PanelFixture.h"

#include "Language.h"
#include "PanelFont.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTranslator>

#include <algorithm>

namespace {

// Darkness of a control's picture: its caption and its indicator; a button's frame left out.
int Ink(QWidget *control)
{
    const QImage picture = control->grab().toImage();
    const int frame = qobject_cast<QPushButton *>(control) ? qRound(3 * picture.devicePixelRatio()) : 0;
    int ink = 0;
    for (int y = frame; y < picture.height() - frame; ++y)
        for (int x = frame; x < picture.width() - frame; ++x)
            ink += std::max(0, 160 - qGray(picture.pixel(x, y)));
    return ink;
}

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
        for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
            delete translator;
    }
};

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
                             || qobject_cast<QPushButton *>(control) || qobject_cast<QLabel *>(control);
        const QLabel *label = qobject_cast<QLabel *>(control);
        if (!caption || (label && !label->pixmap().isNull()))
            continue;
        const QRect place = control->geometry();
        const int ink = Ink(control);
        // Wrapped text would wrap differently wider: it gets more height instead.
        if (label && label->wordWrap())
            control->resize(place.width(), place.height() + 400);
        else
            control->resize(place.width() + 400, place.height());
        const int roomyInk = Ink(control);
        control->setGeometry(place);
        if (roomyInk == 0)
            continue;
        ++checked;
        EXPECT_NEAR(ink, roomyInk, roomyInk * 0.015) << control->objectName().toStdString() << " \""
                                                     << control->property("text").toString().toStdString() << "\"";
    }
    EXPECT_GT(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelCaptions, ::testing::Values("en", "de"),
                         [](const auto &info) { return std::string(info.param); });
