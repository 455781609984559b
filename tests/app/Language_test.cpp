/*
 * Checks which interface language the program picks and that its texts then appear in it: the
 * panel's captions, the captions drawn with OpenGL and the LCD's description in words. Choosing
 * and parsing are tested as plain tables of input and expected result. The other tests install a
 * language on the shared application object first, set up what they test afterwards and compare
 * its texts with literals. Installed translations hold for the whole application, so they are
 * removed at the end of a test or case, or the next one would start with them.
 */
#include "CommandLine.h"
#include "Language.h"
#include "PanelFixture.h"

#include "../plasma/FeedbackRecording.h"
#include "BraunForm.h"
#include "FrameSetup.h"
#include "LcdScene.h"
#include "ModelDescription.h"
#include "SubpixelValues.h"
#include "OffscreenGl.h"
#include "PageControl.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSlider>
#include <QTranslator>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

// An explicit request wins over the system; without one a German system gives German and the
// others English. The language part of a locale counts, not the country: en_DE gives en and de_CH
// gives de. A request for a language that is not offered gives an empty string and does not fall
// back, not even to the German of a de_DE system.
TEST(Language, TheRequestOrElseTheSystemsLanguage)
{
    struct Case {
        const char *requested;
        const char *systemLocale;
        const char *expected;
    };
    const Case cases[] = {
        {"", "de_DE", "de"},      {"", "de_AT", "de"},   {"", "de_CH", "de"},   {"", "C", "en"},
        {"", "en_US", "en"},      {"", "en_DE", "en"},   {"", "fr_FR", "en"},   {"en", "de_DE", "en"},
        {"de", "en_US", "de"},    {"de", "C", "de"},     {"de_CH", "C", "de"},  {"DE", "C", "de"},
        {"fr", "de_DE", ""},      {"xx", "C", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.requested), QLocale(QString::fromLatin1(c.systemLocale))),
                  QString::fromLatin1(c.expected))
            << "--lang '" << c.requested << "' on " << c.systemLocale;
}

// The last of several options wins. The two refused command lines differ in what they leave
// behind: a missing value leaves the language empty, while an unknown one such as fr is still
// reported as requested, so a non-empty language alone does not mean that the program starts.
TEST(Language, LangOption)
{
    struct Case {
        QStringList arguments;
        bool startsProgram;
        const char *language;
    };
    const Case cases[] = {
        {{"veloran"}, true, ""},
        {{"veloran", "--lang", "de"}, true, "de"},
        {{"veloran", "--lang=en"}, true, "en"},
        {{"veloran", "--lang", "de", "--lang", "en"}, true, "en"},
        {{"veloran", "--lang"}, false, ""},
        {{"veloran", "--lang", "fr"}, false, "fr"},
    };
    for (const Case &c : cases) {
        const CommandLine commandLine(c.arguments);
        const std::string arguments = c.arguments.join(' ').toStdString();
        EXPECT_EQ(commandLine.startsProgram(), c.startsProgram) << arguments;
        EXPECT_EQ(commandLine.requestedLanguage(), QString::fromLatin1(c.language)) << arguments;
    }
}

// The texts a user reads on the panel, in one language.
struct PanelTexts {
    // Both go into ChooseLanguage; an empty language stands for no request, so that the system's
    // locale decides.
    const char *language;
    const char *systemLocale;
    // powerOff and powerOn name the state the tube is in, not the button's wording: while it is
    // off, the button offers to turn it on.
    QString mainCaption, screenTypeButton, screenTypeTab, helpStart, readoutHeading, tubeTitle, powerOff, powerOn,
        deflectionLabel, readoutDepthLine, qtCancel;
};

const PanelTexts German{"", "de_DE", QStringLiteral("Präsentation: Veloran - Hauptfenster"),
                        QStringLiteral("Kathodenstrahlröhre"), QStringLiteral("Bildschirmtyp wählen"),
                        QStringLiteral("Steuerung:"), QStringLiteral("Position und Ausrichtung:"),
                        QStringLiteral("Braunsche Röhre"), QStringLiteral("Einschalten!"),
                        QStringLiteral("Ausschalten!"), QStringLiteral("Strahlablenkung horizontal: 10%"),
                        QStringLiteral("Verschiebung Z: -12"), QStringLiteral("Abbrechen")};
// The same German system as above, but with a request, so these texts show that the request
// overrides the locale.
const PanelTexts English{"en", "de_DE", QStringLiteral("Presentation: Veloran - Main Window"),
                         QStringLiteral("Cathode Ray Tube"), QStringLiteral("Select Screen Type"),
                         QStringLiteral("Controls:"), QStringLiteral("Positions and Orientation:"),
                         QStringLiteral("Braun Tube"), QStringLiteral("Turn On!"), QStringLiteral("Turn Off!"),
                         QStringLiteral("Beam Deflection horizontal: 10%"), QStringLiteral("Translation Z: -12"),
                         QStringLiteral("Cancel")};

class LanguagePanel : public PanelTest, public ::testing::WithParamInterface<PanelTexts> {
protected:
    void SetUp() override
    {
        const PanelTexts &texts = GetParam();
        // Installed before the base fixture sets up, so that texts fixed during that setup are
        // already translated.
        InstallLanguage(*qApp, ChooseLanguage(QString::fromLatin1(texts.language),
                                              QLocale(QString::fromLatin1(texts.systemLocale))));
        PanelTest::SetUp();
    }

    void TearDown() override
    {
        PanelTest::TearDown();
        RemoveTranslations();
    }
};

} // namespace

TEST_P(LanguagePanel, PanelSpeaksTheLanguage)
{
    const PanelTexts &texts = GetParam();
    EXPECT_EQ(form->windowTitle(), texts.mainCaption);
    EXPECT_EQ(form->SpeedButton1->text(), texts.screenTypeButton);
    EXPECT_EQ(form->PageControl1->TabOf(form->TabSheet5)->text(), texts.screenTypeTab);
    EXPECT_TRUE(form->Label4->text().startsWith(texts.helpStart)) << form->Label4->text().toStdString();
    // The help reads as four lines, each whole on its line, whatever the language's lengths.
    const QStringList helpLines = form->Label4->text().split(QLatin1Char('\n'));
    EXPECT_EQ(helpLines.size(), 4) << form->Label4->text().toStdString();
    for (const QString &line : helpLines)
        EXPECT_LE(form->Label4->fontMetrics().horizontalAdvance(line), form->Label4->contentsRect().width()) << line.toStdString();
    EXPECT_GE(form->Label4->height(), form->Label4->heightForWidth(form->Label4->width()));
    EXPECT_EQ(form->PositionsLbl->text(), texts.readoutHeading);

    Click(form->SpeedButton1);
    ASSERT_TRUE(form->BraunForm);
    // Until the first frame rate is known the title is the kind's name alone.
    EXPECT_TRUE(form->BraunForm->windowTitle().startsWith(texts.tubeTitle)) << form->BraunForm->windowTitle().toStdString();
    EXPECT_EQ(form->EinschaltenBtn->text(), texts.powerOff);
    Click(form->EinschaltenBtn);
    EXPECT_EQ(form->EinschaltenBtn->text(), texts.powerOn);
    form->horizontalTrack->setValue(10);
    EXPECT_EQ(form->horizontalLbl->text(), texts.deflectionLabel);
    form->PositionsTmrTimer();
    EXPECT_TRUE(form->PositionsLbl->text().contains(texts.readoutDepthLine)) << form->PositionsLbl->text().toStdString();

    // Qt's own buttons follow.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), texts.qtCancel);
}

// The test names tell the cases apart by whether a language was requested. GoogleTest needs unique
// names within a suite, so a third case would need a finer naming rule.
INSTANTIATE_TEST_SUITE_P(GermanSystem, LanguagePanel, ::testing::Values(German, English),
                         [](const auto &info) { return info.param.language[0] ? "LangEn" : "NoLang"; });

namespace {

// The captions' texts as drawn: each glyph quad's atlas cell read back through GL's feedback,
// glyphs of one colour and baseline joined left to right, a wide gap starting a new caption.
std::multiset<std::u16string> DrawnCaptions(const std::function<void()> &draw)
{
    // The atlas is a grid of 16 by 16 glyphs and texture coordinates run from 0 to 1, so one glyph
    // is 1/16 wide and high.
    constexpr float Cell = 1.0f / 16.0f;
    struct Glyph {
        float left;
        char16_t code;
    };
    // The outer key is colour and baseline, the inner one the left edge in thousandths, so the
    // glyphs of a line come out from left to right whatever order they were drawn in.
    std::map<std::tuple<int, int, int, int>, std::map<int, Glyph>> lines;
    for (const feedback::Primitive &p : feedback::Record(draw)) {
        if (p.isLine)
            continue;
        float s0 = 2, s1 = -1, t0 = 2, t1 = -1, left = 1e9f, bottom = 1e9f;
        for (const feedback::Vertex &v : p.vertices) {
            s0 = std::min(s0, v.s), s1 = std::max(s1, v.s), t0 = std::min(t0, v.t), t1 = std::max(t1, v.t);
            left = std::min(left, v.x), bottom = std::min(bottom, v.y);
        }
        // A glyph quad covers exactly one atlas cell. A polygon with the same texture coordinate
        // at its corners has an extent of 0 and is left out here.
        if (std::abs(s1 - s0 - Cell) > 1e-4f || std::abs(t1 - t0 - Cell) > 1e-4f)
            continue;
        const feedback::Vertex &v = p.vertices.front();
        // The cell's column and row give the character code: s0 = 0.75 and t0 = 0.25 are column 12
        // and row 4, so 12 + 16 * 4 = 76, the letter L. Rounding takes up the small errors of the
        // floats.
        const auto code = static_cast<char16_t>(std::lround(s0 / Cell) + 16 * std::lround(t0 / Cell));
        const auto key = std::tuple(std::lround(v.r * 255), std::lround(v.g * 255), std::lround(v.b * 255),
                                    std::lround(bottom * 1000));
        // A glyph drawn twice at the same place in the same colour takes one entry, so it counts
        // once.
        lines[key][std::lround(left * 1000)] = Glyph{left, code};
    }
    std::multiset<std::u16string> captions;
    for (const auto &[key, glyphs] : lines) {
        std::u16string text;
        float previous = -1e9f;
        for (const auto &[position, glyph] : glyphs) {
            // The distance is measured between left edges, so it includes the width of the earlier
            // glyph. Spaces are drawn as glyphs too, as the expected captions contain them, and
            // therefore do not open a gap.
            if (!text.empty() && glyph.left - previous > 0.5f) {
                captions.insert(text);
                text.clear();
            }
            text += glyph.code;
            previous = glyph.left;
        }
        captions.insert(text);
    }
    return captions;
}

struct SceneCase {
    const char *language;
    // A multiset, because the order of drawing does not matter but the number of times does: two
    // electrodes must give their caption twice.
    std::multiset<std::u16string> captions;
};

class LanguageScene : public ::testing::TestWithParam<SceneCase> {
protected:
    void TearDown() override { RemoveTranslations(); }
};

} // namespace

TEST_P(LanguageScene, LcdCaptionsAreDrawnInTheLanguage)
{
    InstallLanguage(*qApp, QString::fromLatin1(GetParam().language));
    // Declared before the scene, so the OpenGL context exists when the scene's lists are built and
    // is destroyed only after the scene.
    OffscreenGl gl;
    SetBaseGlState();
    LcdOptions options;
    options.showCaptions = true;
    LcdScene scene([&] { return options; });
    scene.BuildPolarizerLists(false);
    EXPECT_EQ(DrawnCaptions([&] { scene.DrawScene(); }), GetParam().captions);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageScene,
    ::testing::Values(SceneCase{"en",
                                {u"Light Source", u"Polarizing Filter", u"Polarizing Filter", u"Electrode",
                                 u"Electrode", u"Liquid Crystal Layer", u"Color Filter"}},
                      SceneCase{"de",
                                {u"Lichtquelle", u"Polarisationsfilter", u"Polarisationsfilter", u"Elektrode",
                                 u"Elektrode", u"Flüssigkristallschicht", u"Farbfilter"}}),
    [](const auto &info) { return std::string(info.param.language); });

// At 0 the crystal turns nothing and the crossed front polarizer lets nothing out: the light
// that reaches it must not be said to leave, in either language.
TEST(LanguageDescription, TheLcdSaysNoLightLeavesAtZeroAndTheWholeLightAtOneHundred)
{
    struct DescriptionCase {
        const char *language;
        int value;
        const char *expected;
    };
    const DescriptionCase cases[] = {
        {"en", 0, "The coloured light has reached the front polarizer. Brightness values, where 0 stands for full voltage "
                  "and 100 for none: the green subpixel at 0: the crystal leaves the light unturned, and the front "
                  "polarizer absorbs it: no light leaves."},
        {"en", 100, "The coloured light has reached the front polarizer. Brightness values, where 0 stands for full "
                    "voltage and 100 for none: the green subpixel at 100: the crystal turns the light by 90°, and the "
                    "light leaving is drawn 100 % as high as at full value, where Malus's law would pass 100 %."},
        {"de", 0, "Das farbige Licht hat den vorderen Polarisationsfilter erreicht. Helligkeitswerte, bei denen 0 für "
                  "volle Spannung und 100 für keine steht: das grüne Subpixel bei 0: Der Kristall lässt das Licht "
                  "ungedreht, und der vordere Polarisationsfilter absorbiert es: Es tritt kein Licht aus."},
        {"de", 100, "Das farbige Licht hat den vorderen Polarisationsfilter erreicht. Helligkeitswerte, bei denen 0 "
                    "für volle Spannung und 100 für keine steht: das grüne Subpixel bei 100: Der Kristall dreht das "
                    "Licht um 90°, und das austretende Licht ist 100 % so hoch gezeichnet wie bei vollem Wert, während "
                    "nach dem Gesetz von Malus 100 % durchkämen."},
    };
    for (const DescriptionCase &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " at " + std::to_string(c.value));
        InstallLanguage(*qApp, QString::fromLatin1(c.language));
        LcdOptions options;
        options.turnedOn = true;
        // With the light turned on, a progress of 5 is where the light has reached the front
        // polarizer, which is the sentence the expected endings begin with.
        options.lightProgress = 5;
        SetValue(options, SubpixelKind::Green, c.value);
        // Only the end is compared, so the test does not depend on what the description says
        // before it.
        EXPECT_TRUE(LcdDescription(options).endsWith(QString::fromUtf8(c.expected)))
            << LcdDescription(options).toStdString();
        RemoveTranslations();
    }
}
