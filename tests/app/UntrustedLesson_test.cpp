// A lesson file from a stranger: its words are shown, never obeyed.
#include "LessonFixture.h"

#include "FolderOpenWatch.h"
#include "HostileMarkdown.h"
#include "LessonFile.h"
#include "LessonLimits.h"
#include "ProgramRun.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Builds the JSON of a lesson with a single step. The title goes to both the lesson and the step,
// so a hostile one is tried in two places. The model name is free text, which lets a test put in a
// name that no model has.
QByteArray OneTubeStep(const QString &title, const QString &text, const QString &model = QStringLiteral("tube"))
{
    const QJsonObject step{{"title", title}, {"text", text}, {"model", model}, {"seconds", 0}};
    const QJsonObject lesson{{"format", "veloran-lesson"}, {"version", 1}, {"title", title},
                             {"steps", QJsonArray{step}}};
    return QJsonDocument(lesson).toJson();
}

} // namespace

TEST_F(LessonTest, ShowingAndEditingAStepOpensNoFileItsTextNames)
{
    QTemporaryDir bait;
    const QString markdown = HostileMarkdown(bait.path());
    // The title is markup that names a file in the bait folder, so the titles are tried as well as
    // the step's text.
    const QString path = WriteLesson(OneTubeStep(QStringLiteral("<img src=\"%1/picture.png\">").arg(bait.path()), markdown));
    FolderOpenWatch watch(bait.path(), QLatin1String(BaitFifo));
    // The result is dropped: what matters is what gets opened from the loading of the lesson on.
    watch.Opened();

    ASSERT_TRUE(lessons().OpenLessonFile(path)) << refusals.join('\n').toStdString();
    Settle();
    bar().grab();  // painted, as the class sees it
    EXPECT_EQ(watch.Opened().join(", ").toStdString(), "");
    // The description must carry the picture's words. This shows that the step's text was really
    // taken up, so the empty list above is not owed to an empty bar.
    const QString description = QAccessible::queryAccessibleInterface(&bar())->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QLatin1String("the picture"))) << description.toStdString();

    bar().EditButton->click();
    Settle();
    bar().grab();
    EXPECT_EQ(watch.Opened().join(", ").toStdString(), "");
    // The editor has to hold the markdown character for character, not a rendered or cleaned form
    // of it.
    EXPECT_EQ(bar().StepTextField->toPlainText(), markdown);
}

TEST_F(LessonTest, ARefusalQuotesTheFileAsTypedAndLoadsNothing)
{
    QTemporaryDir bait;
    // The tag names a real picture, so a box that took the text as markup would have a file to
    // open.
    QImage(4, 4, QImage::Format_RGB32).save(bait.filePath("x.png"));
    const QString model = QStringLiteral("<img src=%1>").arg(bait.filePath("x.png"));
    const QString path = WriteLesson(OneTubeStep(QStringLiteral("T"), QStringLiteral("t"), model));
    lessons().SetDialogs(DefaultLessonDialogs(form.get()));  // the program's own boxes
    FolderOpenWatch watch(bait.path());

    QString heard;
    // Set up before the file is opened, because the message box runs its own event loop and
    // OpenLessonFile does not return until the box is closed.
    WhenModal<QMessageBox>([&heard](QMessageBox *box) {
        heard = QAccessible::queryAccessibleInterface(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                    ->text(QAccessible::Name);
        box->done(0);
    });
    EXPECT_FALSE(lessons().OpenLessonFile(path));
    EXPECT_TRUE(heard.contains(model)) << heard.toStdString();
    EXPECT_EQ(watch.Opened().join(", ").toStdString(), "");
}

TEST_F(LessonTest, TheEditorsFieldsHoldNoMoreThanALessonFileMay)
{
    lessons().NewLesson();
    Click(form->SpeedButton1);
    bar().AddStepButton->click();
    Settle();

    // Five characters too many, so the field has to drop the tail.
    const QString tooLongTitle(MostTitleCharacters + 5, QLatin1Char('t'));
    for (QLineEdit *field : {bar().LessonTitleField, bar().StepTitleField}) {
        field->setFocus();
        QTest::keyClicks(field, tooLongTitle);
        EXPECT_EQ(field->text().size(), MostTitleCharacters) << field->accessibleName().toStdString();
    }
    // A paste of one long word, then a key beyond the limit.
    bar().StepTextField->setFocus();
    bar().StepTextField->insertPlainText(QString(MostTextCharacters + 100, QLatin1Char('w')));
    QTest::keyClick(bar().StepTextField, Qt::Key_X);
    EXPECT_EQ(bar().StepTextField->toPlainText().size(), MostTextCharacters);
    // The limit must hold in the lesson's step too, not just in the widget that shows it.
    EXPECT_EQ(lessons().Player()->CurrentStep()->text.in("en").size(), MostTextCharacters);

    // What the editor took, a file holds: saved and opened again.
    chosenFile = folder.filePath("long.veloran");
    ASSERT_TRUE(lessons().SaveAs()) << refusals.join('\n').toStdString();
    // Loading the saved file checks that the editor's limits and the loader's agree: a text at the
    // full length must not be refused.
    EXPECT_EQ(LoadLessonFile(chosenFile).error.toStdString(), "");
}

TEST_F(LessonTest, ItsPicturesVideoAndHandoutOpenNoFileItsTextNames)
{
    QTemporaryDir bait;
    const QString path = WriteLesson(OneTubeStep(QStringLiteral("T"), HostileMarkdown(bait.path())));
    FolderOpenWatch watch(bait.path(), QLatin1String(BaitFifo));
    watch.Opened();
    const QStringList runs[] = {
        {"--render-lesson", path, "--output-folder", folder.filePath("pictures"), "--size", "160x120"},
        {"--render-lesson", path, "--output", folder.filePath("lesson.gif"), "--size", "160x120", "--hold", "0.2"},
        {"--render-lesson", path, "--output", folder.filePath("handout.pdf")},
    };
    for (const QStringList &arguments : runs) {
        const CommandRun run = Veloran(arguments);
        // A run that failed early would open nothing either, so the exit status is checked before
        // the watch.
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(watch.Opened().join(", ").toStdString(), "") << arguments.join(' ').toStdString();
    }
}
