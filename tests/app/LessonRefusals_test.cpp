// A lesson file refused while the program speaks German is refused in German, in the program's
// own words, and a control is named as the panel shows it beside its name in the file.
#include "LessonFixture.h"

#include "LessonsPage.h"
#include "ModelControls.h"
#include "WhenModal.h"

#include <QComboBox>
#include <QSlider>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Runs in German with the default lesson dialogs, so a refusal comes up as a message box whose
// text can be read. Only the file chooser is replaced.
class LessonRefusals : public LessonTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the form and the lessons are used right after
        // it.
        LessonTest::SetUp();
        // The entry is looked up by its language code, so its place in the box does not matter.
        form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QStringLiteral("de")));
        Settle(100);
        // The message box the teacher sees.
        LessonDialogs dialogs = DefaultLessonDialogs(form.get());
        // The path is read when the chooser is called, not now, so each refusal can name a new
        // file before the click.
        dialogs.chooseFileToOpen = [this] { return chosenFile; };
        lessons().SetDialogs(dialogs);
    }

    void TearDown() override
    {
        // The form is taken down before its translations go. Without their removal, later tests in
        // the same process would run in German.
        LessonTest::TearDown();
        RemoveTranslations();
    }

    // What the box says when the file is opened with the page's button.
    QString RefusalOf(const QByteArray &json)
    {
        // The file name is fixed because the expected messages begin with it.
        chosenFile = WriteLesson(json, QStringLiteral("kaputt.veloran"));
        QString said;
        // The handler is set up before the click, since the click does not return while the modal
        // box is open. If no box comes, the text stays empty and the callers' comparisons fail.
        WhenModal<QMessageBox>([&said](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        QTest::mouseClick(lessons().Page()->OpenFileButton, Qt::LeftButton);
        Settle();
        return said;
    }
};

TEST_F(LessonRefusals, BrokenFilesAreToldInGermanWithoutQtsOwnWords)
{
    // The first two texts are broken as JSON and are refused with a line and column. The other
    // four parse, but are refused for what they hold; a fault inside a step is told with the
    // step's number, counted from 1.
    const struct {
        QByteArray json;
        const char *expected;
    } cases[] = {
        {"", "kaputt.veloran: Zeile 1, Spalte 1: Das JSON ist fehlerhaft: hier beginnt kein Wert: Ein Wert ist ein Text "
             "in \"Anführungszeichen\", eine Zahl, true, false, null, eine Liste [...] oder ein Objekt {...}"},
        {"{\"format\": \"veloran-lesson\",\n \"title\" \"x\"}",
         "kaputt.veloran: Zeile 2, Spalte 11: Das JSON ist fehlerhaft: zwischen einem Schlüssel und seinem Wert fehlt "
         "ein Doppelpunkt :"},
        {"[1, 2]", "kaputt.veloran: eine Lektion ist ein JSON-Objekt {\"format\": \"veloran-lesson\", ...}, keine Liste"},
        {R"({"format": "slides", "version": 1})",
         "kaputt.veloran: \"format\" ist \"slides\", nicht \"veloran-lesson\": Das ist keine Veloran-Lektion"},
        {R"({"format": "veloran-lesson", "version": 1, "title": "x", "steps": [{"model": "tube", "perspective": 3}]})",
         "kaputt.veloran, Schritt 1: \"perspective\" nimmt true oder false, nicht 3"},
        {R"({"format": "veloran-lesson", "version": 1, "title": "x", "steps": [{"model": "tube", "pose": [1]}]})",
         "kaputt.veloran, Schritt 1: \"pose\" nimmt sieben Zahlen: Drehung X, Y, Z, Verschiebung X, Y, Z und Größe, "
         "wie die Seite Information sie zeigt, z. B. [0, -90, 0, 0, 0, -12, 1]"},
    };
    for (const auto &c : cases) {
        const QString said = RefusalOf(c.json);
        EXPECT_EQ(said.toStdString(), c.expected);
        QJsonParseError parser;
        // The same bytes go through Qt's parser to learn the words it would use. Texts that parse
        // have no such words, so they skip the check.
        QJsonDocument::fromJson(c.json, &parser);
        if (parser.error != QJsonParseError::NoError)
            EXPECT_FALSE(said.contains(parser.errorString())) << "Qt's words: " << parser.errorString().toStdString();
    }
    // None of the refused files may have left a lesson open.
    EXPECT_FALSE(lessons().IsOpen());
}

TEST_F(LessonRefusals, ControlsAreNamedAsThePanelShowsThem)
{
    // As a screen reader names the track on the panel, in German.
    const QString layers = form->PlasmaTranslateLayers->accessibleName();
    // Guards the checks below: with an English label they would pass without showing that the
    // message is in German.
    ASSERT_NE(layers, "Adjust Layers");
    const QString wrongControl = RefusalOf(R"({"format": "veloran-lesson", "version": 1, "title": "x",
        "steps": [{"model": "plasma", "set": {"LeuchtschirmCaption": 1}}]})");
    EXPECT_TRUE(wrongControl.startsWith(
        "kaputt.veloran, Schritt 1: das Modell plasma hat kein Bedienelement \"LeuchtschirmCaption\"; seine "
        "Bedienelemente mit ihren Namen im Bedienfeld sind PlasmaPixelsX („"))
        << wrongControl.toStdString();
    // Every one of them with its label, in German as the panel shows it now.
    const QString listed = wrongControl.section(QStringLiteral("sind "), 1);
    // Entries look like name („label“) and are joined by a comma, so the split is made at the
    // closing bracket with its comma; a comma inside a label does not cut an entry in two. Two
    // controls have one such joint and give two parts, so the parts can be counted against the
    // model's controls.
    const QStringList controls = listed.split(QStringLiteral("), "));
    EXPECT_EQ(controls.size(), static_cast<qsizetype>(ControlsOf(DisplayKind::Plasma).size()));
    EXPECT_TRUE(wrongControl.contains(QStringLiteral(" („") + layers + QStringLiteral("“)")))
        << wrongControl.toStdString();

    // 900 lies above the track's upper end of 200. The label is filled in from the panel, so the
    // expected text follows the translation.
    const QString outOfRange = RefusalOf(R"({"format": "veloran-lesson", "version": 1, "title": "x",
        "steps": [{"model": "plasma", "set": {"PlasmaTranslateLayers": 900}}]})");
    EXPECT_EQ(outOfRange.toStdString(),
              QStringLiteral("kaputt.veloran, Schritt 1: PlasmaTranslateLayers („%1“) nimmt eine ganze "
                             "Zahl von 0 bis 200, nicht \"900\"")
                  .arg(layers)
                  .toStdString());
}

} // namespace
