// What the lesson bar makes of a playing lesson without entering the editor: its handout and its
// video, the video as the command line makes it.
#include "../app/LessonFixture.h"
#include "../app/ProgramRun.h"
#include "DecodedVideo.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A tube step and an LCD step, so that the video changes model and size matters.
const QByteArray TwoModels = R"({"format": "veloran-lesson", "version": 1, "title": "Two models",
 "steps": [{"title": "The tube", "text": "A *hot* cathode", "model": "tube", "seconds": 0},
  {"title": "The pixel", "text": "Three subpixels", "model": "lcd", "seconds": 0.4}]})";

class LessonBarExports : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        lesson = WriteLesson(TwoModels);
        ASSERT_TRUE(lessons().OpenLessonFile(lesson));
        Settle();
        ASSERT_FALSE(bar().IsEditing());
    }

    // A click on the bar's Export button, then on the command in its menu, as the teacher does.
    void ClickOnBar(QAction *command)
    {
        ASSERT_TRUE(bar().ExportButton->isVisible()) << "Export shows while the lesson plays";
        QMenu *menu = bar().ExportButton->menu();
        ASSERT_NE(menu, nullptr);
        // The menu runs its own loop while it is open.
        QTimer::singleShot(100, menu, [menu, command] {
            ASSERT_TRUE(menu->isVisible());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
        });
        QTest::mouseClick(bar().ExportButton, Qt::LeftButton);
        Settle();
    }

    QString lesson;
};

TEST_F(LessonBarExports, TheHandoutIsPrintedFromAPlayingLesson)
{
    chosenFile = folder.filePath("handout.pdf");
    ClickOnBar(bar().HandoutAction);
    EXPECT_EQ(refusals.join('\n').toStdString(), "");
    const CommandRun text = RunProgram("pdftotext", {chosenFile, "-"});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    for (const char *expected : {"Two models", "The tube", "The pixel"})
        EXPECT_TRUE(text.out.contains(QLatin1String(expected))) << expected;
    EXPECT_FALSE(bar().IsEditing());
}

TEST_F(LessonBarExports, TheVideoIsTheOneTheCommandLineMakes)
{
    chosenFile = folder.filePath("from the bar.mp4");
    ClickOnBar(bar().VideoAction);
    EXPECT_EQ(refusals.join('\n').toStdString(), "");
    const QString command = folder.filePath("command.mp4");
    const CommandRun run = RunProgram(Program(), {"--render-lesson", lesson, "--colours", "normal", "--lang", "en",
                                                  "--output", command}, 240000);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const DecodedVideo fromBar = DecodeVideo(chosenFile, {10, 120});
    const DecodedVideo fromCommand = DecodeVideo(command, {10, 120});
    ASSERT_TRUE(fromBar.error.isEmpty()) << fromBar.error.toStdString();
    ASSERT_TRUE(fromCommand.error.isEmpty()) << fromCommand.error.toStdString();
    EXPECT_EQ(fromBar.size, fromCommand.size);
    EXPECT_EQ(fromBar.frames, fromCommand.frames);
    EXPECT_GT(fromBar.frames, 2 * 4 * 25) << "each step held for its 4 s";
    // Both steps, with their words below: the same pictures, up to the encoder's noise.
    for (int frame : {10, 120}) {
        const PictureDifference difference = ComparePictures(fromBar.kept.at(frame), fromCommand.kept.at(frame));
        EXPECT_LE(difference.meanChannel, 1.0) << "frame " << frame;
    }
    EXPECT_GT(ComparePictures(fromBar.kept.at(10), fromBar.kept.at(120)).meanChannel, 1.5) << "two models";
}

TEST_F(LessonBarExports, TheVideoShowsItsProgressAndCancelLeavesNoFile)
{
    chosenFile = folder.filePath("cancelled.mp4");
    const HeardProgress heard = CancelProgressHeard();
    ClickOnBar(bar().VideoAction);
    EXPECT_EQ(heard->label.toStdString(), "Recording cancelled.mp4...");
    EXPECT_GT(heard->steps, 2 * 4 * 25) << "a step for every frame";
    EXPECT_EQ(refusals.join('\n').toStdString(), "") << "a cancel is not a failure";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test.veloran")});
}

} // namespace
