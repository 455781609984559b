// A lesson step points at the parts it talks about: highlighted in the model window, the first
// one explained in the strip, taken by the editor, and drawn in the lesson's pictures.
#include "LessonFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "HighlightPixels.h"
#include "LessonPlayer.h"
#include "ModelParts.h"
#include "PartInfoStrip.h"
#include "ProgramRun.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Opens a two-step tube lesson in the main window and follows the parts a step names under
// "highlight" to the places they show: magenta pixels in the model window, the info strip, the
// editor's saved file and the rendered pictures. The first step names two parts and the second
// none, so a highlight can be checked both for appearing and for going away. The window tests poll
// grabbed frames, while the picture test runs the program as a command and reads its files.
const QByteArray PointingLesson = R"({"format": "veloran-lesson", "version": 2, "title": "Parts",
 "steps": [
  {"title": "The gun", "model": "tube", "set": {"EinschaltenBtn": 1}, "view": "front", "seconds": 0,
   "highlight": ["anode", "cathode"]},
  {"title": "Nothing pointed at", "model": "tube", "set": {"EinschaltenBtn": 1}, "view": "front", "seconds": 0}]})";

// Gives the number that ChooseParts and ChosenParts use for a part, looked up in the tube's part
// list with default controls. The id has to be one ById finds, as the result is dereferenced at
// once.
int PartMark(const char *id)
{
    return ModelParts(DisplayKind::Tube, ControlState{}).ById(id)->mark;
}

} // namespace

TEST_F(LessonTest, AStepHighlightsItsPartsAndExplainsTheFirst)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(PointingLesson))) << refusals.join('\n').toStdString();
    // Grabs up to 30 frames, settling before each, and stops at the first whose magenta count
    // satisfies the condition.
    const auto frameWhere = [this](const std::function<bool(int)> &magenta) {
        QImage frame;
        for (int tries = 0; tries < 30; ++tries) {
            Settle(50);
            frame = form->BraunForm->Surface()->grabFramebuffer();
            if (magenta(MagentaPixels(frame)))
                break;
        }
        // The last count is returned even when the condition was not met, so a failing check
        // prints the number seen.
        return MagentaPixels(frame);
    };
    EXPECT_GT(frameWhere([](int pixels) { return pixels > 100; }), 100);
    const PartInfoStrip *strip = form->BraunForm->InfoStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isVisible());
    QStringList shown;
    for (const QLabel *label : strip->findChildren<QLabel *>())
        shown << label->text();
    // "anode" stands first in the step's highlight list, so the strip explains it and not the
    // cathode. With no labels value(0) is an empty string, and the check fails without a crash.
    EXPECT_EQ(shown.value(0), "Anode");

    lessons().Next();
    EXPECT_EQ(frameWhere([](int pixels) { return pixels == 0; }), 0);
    EXPECT_FALSE(strip->isVisible());
}

// Esc, which in a model window would only clear a highlight, leaves the lesson while one plays;
// either way of leaving takes the step's highlight and its strip along.
TEST_F(LessonTest, LeavingTheLessonClearsTheStepsHighlight)
{
    // Each round opens the lesson anew, so the second way of leaving also starts from a
    // highlighted step.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Esc in the model window" : "the bar's close button");
        ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(PointingLesson))) << refusals.join('\n').toStdString();
        Settle();
        ASSERT_TRUE(form->BraunForm);
        const PartInfoStrip *strip = form->BraunForm->InfoStrip();
        ASSERT_TRUE(strip && strip->isVisible());
        if (byKey) {
            // The key is sent to whatever widget has the focus, so the window must be active
            // before the surface can take it.
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            form->BraunForm->Surface()->setFocus();
            Settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            bar().CloseButton->click();
        }
        Settle();
        EXPECT_FALSE(lessons().IsOpen());
        EXPECT_FALSE(strip->isVisible());
        // Starting at -1 makes the loop grab at least one frame; 0 ends it early.
        int magenta = -1;
        for (int tries = 0; tries < 30 && magenta != 0; ++tries) {
            Settle(50);
            magenta = MagentaPixels(form->BraunForm->Surface()->grabFramebuffer());
        }
        EXPECT_EQ(magenta, 0);
    }
}

// Parts the user chose after the step are the user's: they stay when the lesson closes.
TEST_F(LessonTest, LeavingTheLessonKeepsPartsTheUserChose)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(PointingLesson))) << refusals.join('\n').toStdString();
    Settle();
    // Chosen only after the step has settled, so that this choice replaces the step's anode and
    // cathode and is the later of the two.
    form->BraunForm->ChooseParts({PartMark("screen")});
    ASSERT_TRUE(lessons().CloseLesson());
    Settle();
    EXPECT_EQ(form->BraunForm->ChosenParts(), std::vector<int>{PartMark("screen")});
    ASSERT_NE(form->BraunForm->InfoStrip(), nullptr);
    EXPECT_TRUE(form->BraunForm->InfoStrip()->isVisible());
}

TEST_F(LessonTest, UpdateStepTakesThePartsChosenInTheModel)
{
    lessons().NewLesson();
    Click(form->SpeedButton1);
    bar().AddStepButton->click();
    Settle();
    form->BraunForm->ChooseParts({PartMark("deflection-plates"), PartMark("screen")});
    bar().UpdateStepButton->click();
    // The chosen marks come back as part ids, in the order they were chosen.
    EXPECT_EQ(lessons().Player()->CurrentStep()->highlight, QStringList({"deflection-plates", "screen"}));
    chosenFile = folder.filePath("pointing.veloran");
    ASSERT_TRUE(lessons().SaveAs()) << refusals.join('\n').toStdString();
    QFile saved(chosenFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains(R"("highlight": ["deflection-plates", "screen"])")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"version\": 2,"));
}

TEST_F(LessonTest, TheLessonsPicturesDrawItsHighlights)
{
    const QString path = WriteLesson(PointingLesson);
    // Runs the command on the same lesson, so the highlight has to come from the file alone and
    // not from a window's state.
    const CommandRun run = Veloran({"--render-lesson", path, "--output-folder", folder.filePath("pictures")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_GT(MagentaPixels(QImage(folder.filePath("pictures/step-01.png"))), 100);
    EXPECT_EQ(MagentaPixels(QImage(folder.filePath("pictures/step-02.png"))), 0);
}
