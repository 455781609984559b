/*
 * Drives a LessonPlayer through stepping, editing, merging a captured state and rewording, and
 * checks its position, its steps and its modified flag along the way. LessonOf builds the starting
 * lesson, and SecondsOf reduces the result to a list of numbers, so a whole order of steps is
 * compared at once. The table-driven tests give each case a fresh player. Elsewhere MarkSaved
 * clears the flag first, so that the check after it shows what the next call does.
 */
#include "LessonPlayer.h"

#include <gtest/gtest.h>

namespace {

// Steps told apart by their seconds.
Lesson LessonOf(std::initializer_list<double> seconds)
{
    Lesson lesson;
    for (double each : seconds) {
        LessonStep step;
        step.seconds = each;
        // The English title is the same number as text, so 1 gives "1"; the tests that keep or
        // edit titles count on it.
        step.title.byLanguage.insert("en", QString::number(each));
        lesson.steps.push_back(step);
    }
    return lesson;
}

std::vector<double> SecondsOf(const LessonPlayer &player)
{
    std::vector<double> seconds;
    for (const LessonStep &step : player.Content().steps)
        seconds.push_back(step.seconds);
    return seconds;
}

} // namespace

TEST(LessonPlayer, StepsWithinItsBounds)
{
    LessonPlayer player(LessonOf({1, 2, 3}));
    EXPECT_EQ(player.CurrentIndex(), 0);
    EXPECT_FALSE(player.Back());
    EXPECT_TRUE(player.Next());
    EXPECT_TRUE(player.Next());
    EXPECT_EQ(player.CurrentStep()->seconds, 3);
    EXPECT_FALSE(player.Next());
    // False because the player already stands on index 2: the result tells whether it moved, not
    // whether there is a last step.
    EXPECT_FALSE(player.Last());
    EXPECT_TRUE(player.First());
    EXPECT_EQ(player.CurrentIndex(), 0);
    EXPECT_TRUE(player.Last());
    EXPECT_EQ(player.CurrentIndex(), 2);
    EXPECT_FALSE(player.IsModified());

    // With no steps the index is -1 and the current step is null, so a caller has to check before
    // dereferencing it.
    LessonPlayer empty;
    EXPECT_EQ(empty.CurrentIndex(), -1);
    EXPECT_EQ(empty.CurrentStep(), nullptr);
    EXPECT_FALSE(empty.Next());
    EXPECT_FALSE(empty.Last());
    EXPECT_FALSE(empty.MoveLater());
}

TEST(LessonPlayer, EditsTheStepsAroundTheCurrentOne)
{
    struct Case {
        const char *what;
        // Number of Next() calls made before the edit, which equals the starting index.
        int start;
        void (*edit)(LessonPlayer &);
        std::vector<double> steps;
        int current;
        bool modified;
    };
    const auto added = [](LessonPlayer &p) {
        LessonStep step;
        step.seconds = 9;
        p.AddStep(step);
    };
    // An added step goes in after the current one and becomes current: from index 0, the 9 lands
    // at 1. A deletion keeps the index, which then names the step that followed; when the last
    // step goes, the index falls back from 2 to 1. A refused move leaves both the order and the
    // flag alone.
    const Case cases[] = {
        {"add in the middle", 0, added, {1, 9, 2, 3}, 1, true},
        {"add at the end", 2, added, {1, 2, 3, 9}, 3, true},
        {"delete in the middle", 1, [](LessonPlayer &p) { p.DeleteStep(); }, {1, 3}, 1, true},
        {"delete the last", 2, [](LessonPlayer &p) { p.DeleteStep(); }, {1, 2}, 1, true},
        {"earlier", 1, [](LessonPlayer &p) { EXPECT_TRUE(p.MoveEarlier()); }, {2, 1, 3}, 0, true},
        {"earlier at the start", 0, [](LessonPlayer &p) { EXPECT_FALSE(p.MoveEarlier()); }, {1, 2, 3}, 0, false},
        {"later", 1, [](LessonPlayer &p) { EXPECT_TRUE(p.MoveLater()); }, {1, 3, 2}, 2, true},
        {"later at the end", 2, [](LessonPlayer &p) { EXPECT_FALSE(p.MoveLater()); }, {1, 2, 3}, 2, false},
    };
    for (const Case &c : cases) {
        LessonPlayer player(LessonOf({1, 2, 3}));
        for (int i = 0; i < c.start; ++i)
            player.Next();
        c.edit(player);
        EXPECT_EQ(SecondsOf(player), c.steps) << c.what;
        EXPECT_EQ(player.CurrentIndex(), c.current) << c.what;
        EXPECT_EQ(player.IsModified(), c.modified) << c.what;
    }

    LessonPlayer player(LessonOf({1}));
    player.DeleteStep();
    EXPECT_EQ(player.StepCount(), 0);
    EXPECT_EQ(player.CurrentIndex(), -1);
    // Clears the flag that the deletion set, so the last check proves that adding to an empty
    // lesson sets it again.
    player.MarkSaved();
    LessonStep first;
    player.AddStep(first);
    EXPECT_EQ(player.CurrentIndex(), 0);
    EXPECT_TRUE(player.IsModified());
}

TEST(LessonPlayer, UpdateKeepsTheWordsAndNoticesNoChange)
{
    Lesson lesson = LessonOf({1, 2});
    lesson.steps[0].question = Question{{{{"en", "How far?"}}}, {}, NumberAnswer{20, 0.5, "mm"}};
    lesson.steps[0].page = PanelPage::Measure;
    LessonPlayer player(lesson);
    // The state taken from the window has neither a question nor a page.
    LessonStep state = player.Content().steps[0];
    state.title = {};
    state.question.reset();
    state.page.reset();
    // UpdateStep has to carry the title, question and page over before it compares, otherwise
    // their absence from the state would count as a change.
    player.UpdateStep(state);
    EXPECT_FALSE(player.IsModified());

    state.model = DisplayKind::Plasma;
    state.set = {{"HideRibs", 1}};
    player.UpdateStep(state);
    EXPECT_TRUE(player.IsModified());
    EXPECT_EQ(player.CurrentStep()->model, DisplayKind::Plasma);
    EXPECT_EQ(player.CurrentStep()->title.in("en"), "1");
    EXPECT_EQ(player.CurrentStep()->question, lesson.steps[0].question);
    EXPECT_EQ(player.CurrentStep()->page, PanelPage::Measure);
}

TEST(LessonPlayer, UpdateKeepsThePlotWhileTheStateStillShowsIt)
{
    Lesson lesson = LessonOf({1});
    lesson.steps[0].model = DisplayKind::Lcd;
    lesson.steps[0].set = {{"MalusCheck", 1}};
    lesson.steps[0].plot = PlotAxis::Angle;
    const struct {
        DisplayKind model;
        std::vector<std::pair<QString, int>> set;
        std::optional<PlotAxis> kept;
    } cases[] = {
        {DisplayKind::Lcd, {{"MalusCheck", 1}, {"AnalyserAngle", 30}}, PlotAxis::Angle},
        {DisplayKind::Lcd, {}, std::nullopt},  // Malus's law off: the TN curve plots no angle
        {DisplayKind::Tube, {}, std::nullopt},
    };
    for (const auto &c : cases) {
        LessonPlayer player(lesson);
        // The state names no plot, so a kept one can come only from the player's own step.
        LessonStep state;
        state.model = c.model;
        state.set = c.set;
        player.UpdateStep(state);
        EXPECT_EQ(player.CurrentStep()->plot, c.kept) << ModelName(c.model) << ", " << c.set.size() << " controls";
        // The merged step must still resolve without an error, whether its plot was kept or
        // dropped.
        EXPECT_EQ(ResolveStep(*player.CurrentStep()).error.toStdString(), "");
    }
}

TEST(LessonPlayer, WordsAreEditedInOneLanguage)
{
    LessonPlayer player(LessonOf({1}));
    player.SetStepTitle("de", "Eins");
    player.SetStepText("de", "*Kathode*");
    player.SetLessonTitle("de", "Röhre");
    EXPECT_TRUE(player.IsModified());
    const LessonStep &step = *player.CurrentStep();
    EXPECT_EQ(step.title.in("en"), "1");
    EXPECT_EQ(step.title.in("de"), "Eins");
    EXPECT_EQ(step.text.in("de"), "*Kathode*");
    EXPECT_EQ(player.Content().title.in("de"), "Röhre");

    // Emptied, the language goes and English shows again; the same text again is no change.
    player.SetStepTitle("de", "");
    EXPECT_EQ(player.CurrentStep()->title.byLanguage.count(), 1);
    // The edits above have set the flag, so it is cleared before the unchanged title is set.
    player.MarkSaved();
    player.SetStepTitle("en", "1");
    EXPECT_FALSE(player.IsModified());
    // TextIn gives the language's own text and is empty here, where in("de") falls back to the
    // English "1".
    EXPECT_EQ(TextIn(player.CurrentStep()->title, "de"), QString());
}
