/*
 * Checks that choosing a language in the panel changes its texts and those of an already open
 * model window without a restart, and passes the choice to the preference writer. One table of
 * texts is read in English, in German and in English again, so a text that fails to switch or to
 * return shows up by name.
 */
#include "../app/PanelFixture.h"

#include "BraunForm.h"
#include "PageControl.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <functional>

namespace {

class LanguageChoice : public PanelTest {
protected:
    void TearDown() override
    {
        // Runs even when an assertion ends the test while German is chosen, so that language does
        // not carry over into the next test.
        PanelTest::TearDown();
        RemoveTranslations();
    }

    void Choose(const char *language)
    {
        // Looks the entry up by its data, not its visible text, so it is found whichever language
        // the box is showing.
        form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QString::fromLatin1(language)));
        Settle(100);
    }

    // What assistive technology reads as the control's name.
    static QString Spoken(QObject *control)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        // Without an interface the name is empty, so the comparison fails instead of dereferencing
        // null.
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
};

TEST_F(LanguageChoice, SwitchesThePanelAndTheOpenModelWindowAtOnce)
{
    std::vector<Preferences> written;
    form->SetPreferenceWriter([&written](const Preferences &chosen) {
        written.push_back(chosen);
        return true;
    });
    Click(form->SpeedButton1);
    Settle(100);
    ASSERT_TRUE(form->BraunForm);
    form->horizontalTrack->setValue(10);
    Settle();
    // Kept as pixels because the accessible name could change while the painted caption stayed
    // old.
    const QImage englishButton = form->SpeedButton1->grab().toImage();

    struct Text {
        const char *what;
        std::function<QString()> read;
        QString english, german;
    };
    // The lambdas read the controls when called, so the same rows serve after each switch.
    const Text texts[] = {
        {"screen type button", [&] { return Spoken(form->SpeedButton1); }, "Cathode Ray Tube",
         QStringLiteral("Kathodenstrahlröhre")},
        {"page tab", [&] { return Spoken(form->PageControl1->TabOf(form->TabSheet5)); }, "Select Screen Type",
         QStringLiteral("Bildschirmtyp wählen")},
        {"power button", [&] { return Spoken(form->EinschaltenBtn); }, "Turn On!", QStringLiteral("Einschalten!")},
        {"deflection label with its value", [&] { return form->horizontalLbl->text(); },
         "Beam Deflection horizontal: 10%", QStringLiteral("Strahlablenkung horizontal: 10%")},
        {"main window", [&] { return form->windowTitle(); }, "Presentation: Veloran - Main Window",
         QStringLiteral("Präsentation: Veloran - Hauptfenster")},
        {"model window", [&] { return form->BraunForm->windowTitle().section(QStringLiteral(" - "), 0, 0); },
         "Braun Tube", QStringLiteral("Braunsche Röhre")},
    };
    for (const Text &text : texts)
        EXPECT_EQ(text.read(), text.english) << text.what;

    Choose("de");
    for (const Text &text : texts)
        EXPECT_EQ(text.read(), text.german) << text.what;
    EXPECT_NE(form->SpeedButton1->grab().toImage(), englishButton) << "the button still shows its English caption";
    // Stops here if nothing was written, since back() on an empty vector is undefined.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back().language, QStringLiteral("de"));

    Choose("en");
    for (const Text &text : texts)
        EXPECT_EQ(text.read(), text.english) << text.what;
    EXPECT_EQ(form->SpeedButton1->grab().toImage(), englishButton);
    EXPECT_EQ(written.back().language, QStringLiteral("en"));
}

} // namespace
