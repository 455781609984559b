#include "PanelFixture.h"

#include "Language.h"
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

INSTANTIATE_TEST_SUITE_P(Languages, PanelCaptions, ::testing::Values("en", "de"),
                         [](const auto &info) { return std::string(info.param); });
