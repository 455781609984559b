/*
 * Checks that lessons survive being written as JSON and read back, that faulty ones are refused
 * with exact messages, and that loading and saving treat the disk carefully. Small helpers build a
 * lesson, either as JSON text or as a Lesson value, and ParseLesson, LessonJson and ResolveStep
 * carry it from text to value, back to text and on to the state a step shows. Failures come back
 * as a text in which empty means success, so a test asserts on that text before it looks into the
 * lesson. The expected messages are compared as whole strings for the most part, so a changed
 * wording, key list, control list or limit must be changed here too. The tests on files work in
 * temporary folders and use POSIX pipes, links and devices.
 */
#include "LessonFile.h"

#include "FileSizeLimit.h"
#include "LargestLessons.h"
#include "LessonLimits.h"
#include "SubpixelValues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <utility>

// googletest finds this overload by argument-dependent lookup, which searches the namespace of
// QString, the global one. Inside the unnamed namespace below it would not be found, and a failed
// comparison would not print the text in readable form.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A lesson file's text from its steps' JSON, for the cases below.
QByteArray LessonWithSteps(const QByteArray &steps)
{
    // The steps go in unchecked, so a caller can pass several objects separated by commas, or
    // something that is no step at all. The version is fixed at 1, which rules out questions and
    // highlights; the tests for those bring their own wrapper.
    return R"({"format": "veloran-lesson", "version": 1, "title": "T", "steps": [)" + steps + "]}";
}

// Stricter than ==, which calls 0.0 and -0.0 equal and would hide a lost sign.
bool SameBits(float a, float b)
{
    // memcmp looks at the stored bytes without converting them, so a difference in the last binary
    // digit counts as well.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every control of every model at both ends of its range, in one step per control and end.
Lesson EveryControlAtBothEnds()
{
    // The steps are built from the same control tables that the parser's messages draw on, so a
    // newly added control is covered without a change here. A control with the range 0 to 100
    // gives two steps, one with 0 and one with 100.
    Lesson lesson;
    lesson.title.byLanguage = {{"en", "Every control"}, {"de", "Jeder Regler"}};
    for (DisplayKind kind : AllDisplayKinds)
        for (const NamedControl &control : ControlsOf(kind))
            for (int value : {control.range.minimum, control.range.maximum}) {
                // A fresh step for each value keeps its set down to one entry. Two controls in one
                // step could contradict each other, as BraunBtn and TVBtn do when both are 1.
                LessonStep step;
                step.model = kind;
                step.set = {{QLatin1String(control.name), value}};
                step.title.byLanguage = {{"en", QStringLiteral("%1 = %2").arg(QLatin1String(control.name)).arg(value)}};
                lesson.steps.push_back(step);
            }
    return lesson;
}

// Goes from value to JSON and back, then resolves what came back. The first half shows that
// nothing is lost in the text, the second that the stored number really reaches the control it is
// stored under.
TEST(LessonFile, EveryControlOfEveryModelRoundTrips)
{
    const Lesson lesson = EveryControlAtBothEnds();
    // Guards against passing on next to nothing: with empty control tables the loops would have no
    // work and the comparison would hold trivially. At two steps per control, more than 60 steps
    // means more than 30 controls.
    ASSERT_GT(lesson.steps.size(), 60u);
    const LessonLoad load = ParseLesson(LessonJson(lesson), QStringLiteral("all.veloran"));
    ASSERT_EQ(load.error, QString());
    EXPECT_EQ(load.lesson, lesson);
    // And each step shows the value it names.
    for (const LessonStep &step : load.lesson.steps) {
        // Resolving turns the short list of named controls into a complete control state. Its
        // error is asserted first because the state is worth reading only when there is none.
        const StepResolution resolved = ResolveStep(step);
        ASSERT_EQ(resolved.error, QString());
        // The set of such a step has exactly one entry, so back() is the control under test and
        // its value.
        const auto &[name, value] = step.set.back();
        EXPECT_EQ(FindControl(step.model, name)->read(resolved.state.controls), value) << name.toStdString();
    }
}

// Numbers go through decimal text on their way to the file, so this feeds in values that suffer
// first from too few digits or from the edges of their type.
TEST(LessonFile, PosesSecondsAndTextsRoundTripBitForBit)
{
    // Among these are fractions without a finite binary form, the smallest normal and the smallest
    // denormal float, and both extremes. 16777217 is 2^24 + 1, which a float cannot hold, so the
    // literal is already rounded to 16777216 before the lesson sees it.
    const float awkward[] = {0.1f, -0.0f, 1.0f / 3.0f, 359.99997f, std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                             -std::numeric_limits<float>::max(), 16777217.0f, 1e-7f, 123456.79f, 8.589973e9f};
    // 0 and 60 are the ends of the accepted range, 59.999999999999993 is the double just below 60,
    // and 5e-324 is the smallest positive double. Seconds are kept as a double, so they need more
    // digits than the pose.
    const double seconds[] = {0, 1.5, 0.1, 1.0 / 3.0, 59.999999999999993, 60, 5e-324};
    Lesson lesson;
    lesson.title.byLanguage = {{"en", "Quotes \" and \\ and\nnew lines\t\x01"}, {"de", "Glühkathode – Ablenkplatten"}};
    int i = 0;
    for (float value : awkward) {
        LessonStep step;
        // The index runs through the three models and, in the lines below, through the seven
        // durations. With twelve floats each duration is used at least once: step 8, for example,
        // has index 7 and takes seconds[0] again.
        step.model = AllDisplayKinds[i % 3];
        step.pose = ViewPose{value, -value, value * 0.5f, value, 1, -value, value};
        step.perspective = i % 2 == 0;
        step.seconds = seconds[i % std::size(seconds)];
        step.text.byLanguage = {{"en", "*emphasis* and\n- a list"}, {"fr", "écran"}};
        lesson.steps.push_back(step);
        ++i;
    }
    // A step with a named view needs to be separate, since a file that gives both a view and a
    // pose is refused. It comes last, so the loop below can leave it out by stopping one step
    // early.
    LessonStep viewed;
    viewed.view = QStringLiteral("diagonal");
    lesson.steps.push_back(viewed);

    const LessonLoad load = ParseLesson(LessonJson(lesson), QStringLiteral("poses.veloran"));
    ASSERT_EQ(load.error, QString());
    // This must be an assertion that ends the test: the loop below indexes the loaded steps and
    // dereferences their poses by the original's positions, which is valid only when both lessons
    // have the same shape.
    ASSERT_EQ(load.lesson, lesson);
    // The bound s + 1 < size skips the final step, which has a view and no pose to dereference.
    for (size_t s = 0; s + 1 < lesson.steps.size(); ++s) {
        // -0.0f == 0 is true, so this catches the negative zero, while the denormal, however
        // small, is not equal to zero and is still compared bit by bit.
        if (lesson.steps[s].pose->RotationX == 0)
            continue;  // a negative zero comes back as zero: equal, but not the same bits
        EXPECT_TRUE(SameBits(load.lesson.steps[s].pose->RotationX, lesson.steps[s].pose->RotationX)) << s;
        EXPECT_TRUE(SameBits(load.lesson.steps[s].pose->RotationY, lesson.steps[s].pose->RotationY)) << s;
        EXPECT_EQ(load.lesson.steps[s].seconds, lesson.steps[s].seconds) << s;
    }
    // The same lesson always gives the same bytes.
    EXPECT_EQ(LessonJson(load.lesson), LessonJson(lesson));
}

TEST(LessonFile, ControlsAreKeptInTheirPanelOrderWhateverTheFileSays)
{
    // The file names the controls in reverse. The result must follow the order in which the tube's
    // controls are listed in its "has no control" message, where EinschaltenBtn comes first and
    // LeuchtschirmCaption near the end. TVBtn is set alone here, without BraunBtn being put to 0,
    // and that is accepted.
    const LessonLoad load = ParseLesson(
        LessonWithSteps(R"({"model": "tube", "set": {"LeuchtschirmCaption": 1, "TVBtn": 1, "EinschaltenBtn": 1}})"),
        QStringLiteral("order.veloran"));
    ASSERT_EQ(load.error, QString());
    const std::vector<std::pair<QString, int>> expected{{"EinschaltenBtn", 1}, {"TVBtn", 1}, {"LeuchtschirmCaption", 1}};
    EXPECT_EQ(load.lesson.steps[0].set, expected);
}

TEST(LessonFile, ShortFormsAndDefaults)
{
    // Two leniencies in one file: it begins with the UTF-8 byte order mark, which some editors
    // write, and it gives a control as 1.0, which counts as a whole number because it has no
    // fraction.
    const LessonLoad load = ParseLesson(
        "\xEF\xBB\xBF" + LessonWithSteps(R"({"model": "lcd", "title": "Light", "set": {"LCDColorR": 1.0}})"),
        QStringLiteral("short.veloran"));
    ASSERT_EQ(load.error, QString());
    const LessonStep &step = load.lesson.steps.at(0);
    // A title given as a plain text is stored as English, so a request for German falls back to
    // it.
    EXPECT_EQ(load.lesson.title.in(QStringLiteral("de")), QStringLiteral("T"));
    EXPECT_EQ(step.title.byLanguage, (QMap<QString, QString>{{"en", "Light"}}));
    EXPECT_TRUE(step.text.byLanguage.isEmpty());
    EXPECT_EQ(step.model, DisplayKind::Lcd);
    EXPECT_FALSE(step.view.has_value());
    EXPECT_FALSE(step.pose.has_value());
    EXPECT_FALSE(step.perspective);
    // The duration of a step that names none. The writer and the parser must agree on it, or a
    // step would change its timing when it is saved and opened again.
    EXPECT_EQ(step.seconds, 1.5);
    EXPECT_EQ(step.set, (std::vector<std::pair<QString, int>>{{"LCDColorR", 1}}));

    // Every control the file does not name is at its start-up value, but for the track's other
    // view, its cell's voltage.
    const StepResolution resolved = ResolveStep(step);
    ASSERT_EQ(resolved.error, QString());
    // The reference is a default state that has been through FinishControls. A raw ControlState
    // would not do as a safe reference, because that call may still change or refuse values.
    ControlState startUp;
    ASSERT_EQ(FinishControls(startUp), QString());
    // Two controls differ from start-up although the file names one: LCDColorR and CellVoltageR
    // are two views of the same quantity, so setting the value 1 must also move the voltage to the
    // one that shows 1. A resolver that set only the named control would fail on the second.
    for (const NamedControl &control : ControlsOf(DisplayKind::Lcd))
        EXPECT_EQ(control.read(resolved.state.controls),
                  QLatin1String(control.name) == QLatin1String("LCDColorR")      ? 1
                  : QLatin1String(control.name) == QLatin1String("CellVoltageR") ? MillivoltsForValue(1)
                                                                                 : control.read(startUp))
            << control.name;
    // With neither a view nor a pose in the step, the camera stands where the model starts.
    EXPECT_EQ(resolved.state.pose, InitialPose(DisplayKind::Lcd));
}

TEST(LessonFile, LanguagesFallBackToEnglish)
{
    // The title has both languages and the text German alone, which separates the two halves of
    // the rule: French falls back to the English title, but a missing English text stays empty and
    // does not borrow the German one.
    const LessonLoad load = ParseLesson(
        LessonWithSteps(R"({"model": "plasma", "title": {"en": "Cells", "de": "Zellen"}, "text": {"de": "Nur Deutsch"}})"),
        QStringLiteral("languages.veloran"));
    ASSERT_EQ(load.error, QString());
    const LessonStep &step = load.lesson.steps.at(0);
    EXPECT_EQ(step.title.in(QStringLiteral("de")), QStringLiteral("Zellen"));
    EXPECT_EQ(step.title.in(QStringLiteral("en")), QStringLiteral("Cells"));
    EXPECT_EQ(step.title.in(QStringLiteral("fr")), QStringLiteral("Cells"));
    EXPECT_EQ(step.text.in(QStringLiteral("de")), QStringLiteral("Nur Deutsch"));
    EXPECT_EQ(step.text.in(QStringLiteral("en")), QString());
}

// Each bad file with the whole message it gets: the file, the step and what is wrong.
TEST(LessonFile, BadFilesAreRefusedWithMessagesNamingFileStepAndFault)
{
    // The input is kept as bytes, since it need not be JSON at all.
    struct Case {
        QByteArray text;
        const char *message;
    };
    // Some cases have two faults and so fix which one is reported: the file of version 3 also has
    // the unknown key "chapters", and the message must be about the version, since a later format
    // may well have keys this one lacks. Quoted input is cut to 57 characters and three dots: the
    // view name here has 62 characters and ends in the message after "on a". The tube's
    // verticalTrack is refused at 90 although its name is known, because its range depends on
    // TVBtn.
    const Case cases[] = {
        {"{\"format\": \"veloran-lesson\",\n  \"version\": 1,\n  \"title\": \"x\" \"steps\": []}",
         "bad.veloran: line 3, column 17: the JSON is broken: an object { ... } is not closed by }, or a comma is missing"},
        {"", "bad.veloran: line 1, column 1: the JSON is broken: no value starts here: a value is a text in \"quotes\", a number, true, false, null, a list [...] or an object {...}"},
        {"[1, 2]", "bad.veloran: a lesson is a JSON object {\"format\": \"veloran-lesson\", ...}, not a list"},
        {R"({"version": 1, "title": "x", "steps": []})",
         "bad.veloran: the key \"format\" is missing: a lesson starts {\"format\": \"veloran-lesson\", \"version\": 1"},
        {R"({"format": "slides", "version": 1})", "bad.veloran: \"format\" is \"slides\", not \"veloran-lesson\": this is no Veloran lesson"},
        {R"({"format": "veloran-lesson", "title": "x", "steps": []})", "bad.veloran: the key \"version\" is missing"},
        {R"({"format": "veloran-lesson", "version": 3, "title": "x", "steps": [], "chapters": []})",
         "bad.veloran: the lesson is written in version 3 of the lesson format; this Veloran reads up to version 2: "
         "a newer Veloran is needed"},
        {R"({"format": "veloran-lesson", "version": 1.5, "title": "x", "steps": []})",
         "bad.veloran: \"version\" takes a whole number from 1, not 1.5"},
        {R"({"format": "veloran-lesson", "version": 1, "title": "x", "steps": [], "author": "me"})",
         "bad.veloran: unknown key \"author\"; a lesson has the keys format, version, title, steps"},
        {R"({"format": "veloran-lesson", "version": 1, "steps": []})", "bad.veloran: the key \"title\" is missing"},
        {R"({"format": "veloran-lesson", "version": 1, "title": 7, "steps": []})",
         "bad.veloran: \"title\" takes a text, or an object of texts by language such as {\"en\": \"...\", \"de\": \"...\"}, not 7"},
        {R"({"format": "veloran-lesson", "version": 1, "title": {"English": "x"}, "steps": []})",
         "bad.veloran: \"title\" has the language \"English\"; languages are codes of two or three small letters such as en or de"},
        {R"({"format": "veloran-lesson", "version": 1, "title": "x", "steps": {}})",
         "bad.veloran: \"steps\" takes a list of steps [{...}, {...}], not an object"},
        {R"({"format": "veloran-lesson", "version": 1, "title": "x", "steps": []})",
         "bad.veloran: the lesson has no steps; it needs at least one"},
        {LessonWithSteps(R"({"model": "tube"}, 3)"),
         "bad.veloran, step 2: a step is an object such as {\"model\": \"tube\", \"set\": {...}}, not 3"},
        {LessonWithSteps(R"({"title": "x"})"), "bad.veloran, step 1: the key \"model\" is missing: tube, lcd or plasma"},
        {LessonWithSteps(R"({"model": "crt"})"), "bad.veloran, step 1: \"model\" takes tube, lcd or plasma, not \"crt\""},
        {LessonWithSteps(R"({"model": "tube", "colour": "red"})"),
         "bad.veloran, step 1: unknown key \"colour\"; a step has the keys title, text, model, set, view, pose, "
         "perspective, seconds"},
        {LessonWithSteps(R"({"model": "tube"}, {"model": "tube"}, {"model": "tube", "set": {"Turbo": 1}})"),
         "bad.veloran, step 3: the tube has no control \"Turbo\"; its controls are EinschaltenBtn, BraunBtn, TVBtn, "
         "horizontalTrack, verticalTrack, AblenkungRBs, AutoAblenkung, AblenkungSpeedTrack, AutoAblenkungStep, "
         "ColorElectronsCheck, ColorTrackR, ColorTrackG, ColorTrackB, TubeLightProgress, Model3DCheck, LochmaskeCheck, "
         "MaskCloseUpCheck, BlackScreen, showCaptionsRoehre, KathodeCaption, AnodeCaption, AblenkungCaption, "
         "LeuchtschirmCaption, AnodeVoltage, GraticuleCheck"},
        {LessonWithSteps(R"({"model": "plasma", "set": {"LCDTurnedOn": 1}})"),
         "bad.veloran, step 1: the plasma has no control \"LCDTurnedOn\"; its controls are PlasmaPixelsX, PlasmaPixelsY, "
         "HideRibs, showCaptionsPlasma, PlasmaTranslateLayers, GreyLevelR, GreyLevelG, GreyLevelB, SubfieldTimeline "
         "(LCDTurnedOn is a control of the lcd)"},
        {LessonWithSteps(R"({"model": "tube", "set": {"horizontalTrack": 101}})"),
         "bad.veloran, step 1: horizontalTrack takes a whole number from -100 to 100, not \"101\""},
        {LessonWithSteps(R"({"model": "tube", "set": {"TVBtn": 1, "verticalTrack": 90}})"),
         "bad.veloran, step 1: verticalTrack takes a whole number from -89 to 89 on the television tube, not 90"},
        {LessonWithSteps(R"({"model": "tube", "set": {"TVBtn": 1, "BraunBtn": 1}})"),
         "bad.veloran, step 1: BraunBtn and TVBtn: exactly one of the two is down, so one is 1 and the other 0"},
        {LessonWithSteps(R"({"model": "lcd", "set": {"LCDColorR": 2.5}})"),
         "bad.veloran, step 1: LCDColorR takes a whole number from 0 to 100, not \"2.5\""},
        {LessonWithSteps(R"({"model": "lcd", "set": {"LCDTurnedOn": true}})"),
         "bad.veloran, step 1: LCDTurnedOn takes a whole number from 0 to 1, not true"},
        {LessonWithSteps(R"({"model": "lcd", "set": {"LCDColorG": "50"}})"),
         "bad.veloran, step 1: LCDColorG takes a whole number from 0 to 100, not \"50\""},
        {LessonWithSteps(R"({"model": "plasma", "set": {"PlasmaPixelsX": 1e10}})"),
         "bad.veloran, step 1: PlasmaPixelsX takes a whole number from 1 to 9999, not \"1e+10\""},
        {LessonWithSteps(R"({"model": "lcd", "set": [1]})"),
         "bad.veloran, step 1: \"set\" takes an object of control names and numbers such as {\"EinschaltenBtn\": 1}, not a list"},
        {LessonWithSteps(R"({"model": "lcd", "view": "top"})"),
         "bad.veloran, step 1: \"view\" takes above, below, front, behind, right, diagonal, left, not \"top\""},
        {LessonWithSteps(R"({"model": "lcd", "view": "front", "pose": [0, 0, 0, 0, 0, -9, 1]})"),
         "bad.veloran, step 1: \"view\" and \"pose\" both set the rotations; give one of them"},
        {LessonWithSteps(R"({"model": "lcd", "pose": [0, 0, 0, 0, 0, -9]})"),
         "bad.veloran, step 1: \"pose\" takes seven numbers: rotation X, Y, Z, translation X, Y, Z and scale, as the "
         "Information page shows them, e.g. [0, -90, 0, 0, 0, -12, 1]"},
        {LessonWithSteps(R"({"model": "lcd", "pose": [0, 0, 0, 0, "far", -9, 1]})"),
         "bad.veloran, step 1: \"pose\" takes seven numbers: rotation X, Y, Z, translation X, Y, Z and scale, as the "
         "Information page shows them, e.g. [0, -90, 0, 0, 0, -12, 1]; number 5 is \"far\""},
        {LessonWithSteps(R"({"model": "lcd", "pose": [0, 0, 0, 0, 0, -9, 1e39]})"),
         "bad.veloran, step 1: \"pose\" takes seven numbers: rotation X, Y, Z, translation X, Y, Z and scale, as the "
         "Information page shows them, e.g. [0, -90, 0, 0, 0, -12, 1]; number 7 is 1e+39"},
        {LessonWithSteps(R"({"model": "lcd", "perspective": 1})"),
         "bad.veloran, step 1: \"perspective\" takes true or false, not 1"},
        {LessonWithSteps(R"({"model": "lcd", "seconds": -1})"),
         "bad.veloran, step 1: \"seconds\" takes a number of seconds from 0 to 60, not -1"},
        {LessonWithSteps(R"({"model": "lcd", "seconds": 600})"),
         "bad.veloran, step 1: \"seconds\" takes a number of seconds from 0 to 60, not 600"},
        {LessonWithSteps(R"({"model": "lcd", "seconds": "slow"})"),
         "bad.veloran, step 1: \"seconds\" takes a number of seconds from 0 to 60, not \"slow\""},
        {LessonWithSteps(R"({"model": "lcd", "view": "a very long view name that goes on and on and on and on and on"})"),
         "bad.veloran, step 1: \"view\" takes above, below, front, behind, right, diagonal, left, not "
         "\"a very long view name that goes on and on and on and on a...\""},
        {LessonWithSteps(R"({"model": "lcd", "text": {"de": ["Zeile"]}})"),
         "bad.veloran, step 1: \"de\" in \"text\" takes a text, not a list"},
    };
    for (const Case &c : cases) {
        const LessonLoad load = ParseLesson(c.text, QStringLiteral("bad.veloran"));
        EXPECT_EQ(load.error, QString::fromUtf8(c.message)) << c.text.toStdString();
        // A refused file gives no part of a lesson, not even the good steps before the fault. The
        // case with the unknown control in step 3 has two such steps.
        EXPECT_TRUE(load.lesson.steps.empty()) << c.text.toStdString();
    }
}

TEST(LessonFile, LineAndColumnCountCharactersNotBytes)
{
    // In the second line the 1 standing where the colon belongs is character 9, and the column
    // reported is the one after it, 10. The ö takes two bytes in UTF-8, so counting bytes would
    // give 11.
    const LessonLoad load = ParseLesson("{\"title\": \"Glühkathode\",\n\"Röhre\" 1}", QStringLiteral("u.veloran"));
    EXPECT_EQ(load.error, QStringLiteral("u.veloran: line 2, column 10: the JSON is broken: a colon : is missing between a key and its value"));
}

TEST(LessonFile, TooLargeOrTooLongIsRefusedBeforeItsStepsAreRead)
{
    // Over 1 MiB: refused by its size, even though it is not JSON at all.
    EXPECT_EQ(ParseLesson(QByteArray(MostLessonBytes + 1, 'x'), QStringLiteral("big.veloran")).error,
              QStringLiteral("big.veloran: the file has 1048577 bytes; a lesson file has at most 1048576 (1 MiB)"));

    // 500 good steps and then one more, faulty: the count is what the message is about.
    QByteArray steps = R"({"model": "tube"})";
    // Starts at 1 because the text already holds one step: 1 + 499 makes the 500 that are allowed.
    for (int i = 1; i < MostLessonSteps; ++i)
        steps += R"(,{"model": "tube"})";
    // Exactly the limit still loads. Together with the next check this pins the boundary between
    // 500 and 501.
    EXPECT_EQ(ParseLesson(LessonWithSteps(steps), QStringLiteral("full.veloran")).lesson.steps.size(), 500u);
    EXPECT_EQ(ParseLesson(LessonWithSteps(steps + R"(,{"model": "none"})"), QStringLiteral("long.veloran")).error,
              QStringLiteral("long.veloran: the lesson has 501 steps; a lesson has at most 500"));
}

namespace {

// The question sits in the second step, behind a plain one, so that messages must say "step 2" and
// a step number that was fixed or counted from 0 would show. The version can be lowered to 1 to
// test that the key is refused there.
QByteArray WithQuestion(const QByteArray &question, int version = 2)
{
    return R"({"format": "veloran-lesson", "version": )" + QByteArray::number(version) +
           R"(, "title": "T", "steps": [{"model": "tube"}, {"model": "lcd", "question": )" + question + "}]}";
}

} // namespace

TEST(LessonFile, QuestionsRoundTripAndMakeTheFileVersionTwo)
{
    // Two of the three answers are right, which is allowed, and only the first has feedback. The
    // feedback comes in two languages while the answers are plain texts, so both forms of a text
    // are read inside an answer.
    const LessonLoad load = ParseLesson(WithQuestion(R"({"text": {"en": "Why?", "de": "Warum?"}, "answers": [
        {"text": "Heat", "right": true, "feedback": {"en": "Yes: a hot cathode.", "de": "Ja."}},
        {"text": "Light", "right": false}, {"text": "Both", "right": true}]})"),
                                        QStringLiteral("q.veloran"));
    ASSERT_EQ(load.error.toStdString(), "");
    const Question &question = *load.lesson.steps[1].question;
    EXPECT_EQ(question.text.in("de"), "Warum?");
    ASSERT_EQ(question.answers.size(), 3u);
    EXPECT_TRUE(question.answers[0].right);
    EXPECT_FALSE(question.answers[1].right);
    EXPECT_EQ(question.answers[0].feedback.in("en"), "Yes: a hot cathode.");
    // Feedback left out stays empty; it is optional, unlike an answer's text.
    EXPECT_TRUE(question.answers[1].feedback.byLanguage.isEmpty());
    EXPECT_FALSE(load.lesson.steps[0].question);

    // The version written follows from what the lesson contains: the question makes it 2, and
    // removing the question below brings it back to 1. Saving therefore does not copy the number
    // from the file that was opened.
    const QByteArray saved = LessonJson(load.lesson);
    EXPECT_TRUE(saved.contains("\"version\": 2,")) << saved.toStdString();
    EXPECT_EQ(ParseLesson(saved, QStringLiteral("q.veloran")).lesson, load.lesson);

    // Without questions a lesson stays version 1, which every Veloran reads.
    Lesson plain = load.lesson;
    // Clears the question and leaves the step, so the question alone decides the version.
    plain.steps[1].question.reset();
    EXPECT_TRUE(LessonJson(plain).contains("\"version\": 1,"));
}

TEST(LessonFile, MalformedQuestionsAreRefused)
{
    // The number of answers is tried on both sides of its range, with 1 and with 5. A text of a
    // single space counts as empty, and so does one language left blank while another is filled,
    // as in answer 2 with an empty "de". A question without a right answer is refused because no
    // choice could ever be correct.
    const struct {
        QByteArray file;
        const char *error;
    } cases[] = {
        {WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": true}, {"text": "b", "right": false}]})", 1),
         "q.veloran, step 2: \"question\" is a key of version 2 of the lesson format, and the file says version 1"},
        {WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": false}, {"text": "b", "right": false}]})"),
         "q.veloran, step 2: \"question\" has no right answer; give at least one answer \"right\": true"},
        {WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": true}]})"),
         "q.veloran, step 2: \"question\" takes a list of 2 to 4 answers in \"answers\", not 1"},
        {WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": true}, {"text": "b", "right": true},
                         {"text": "c", "right": true}, {"text": "d", "right": true}, {"text": "e", "right": true}]})"),
         "q.veloran, step 2: \"question\" takes a list of 2 to 4 answers in \"answers\", not 5"},
        {WithQuestion(R"({"text": " ", "answers": [{"text": "a", "right": true}, {"text": "b", "right": false}]})"),
         "q.veloran, step 2: \"question\" has an empty \"text\""},
        {WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": true}, {"text": {"en": "b", "de": ""}, "right": false}]})"),
         "q.veloran, step 2: answer 2 of \"question\" has an empty \"text\""},
        {WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": "yes"}, {"text": "b", "right": false}]})"),
         "q.veloran, step 2: answer 1 of \"question\": \"right\" takes true or false, not \"yes\""},
        {WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": true, "points": 3}, {"text": "b", "right": false}]})"),
         "q.veloran, step 2: unknown key \"points\"; answer 1 of \"question\" has the keys text, right, feedback"},
        {WithQuestion(R"({"text": "Q", "answers": "a, b"})"),
         "q.veloran, step 2: \"question\" takes a list of 2 to 4 answers in \"answers\", or a \"number\", not \"a, b\""},
        {WithQuestion(R"("Why?")"),
         "q.veloran, step 2: \"question\" takes an object {\"text\": \"...\", \"answers\": [...]} or "
         "{\"text\": \"...\", \"number\": {...}}, not \"Why?\""},
    };
    for (const auto &c : cases) {
        const LessonLoad load = ParseLesson(c.file, QStringLiteral("q.veloran"));
        EXPECT_EQ(load.error.toStdString(), c.error);
        EXPECT_TRUE(load.lesson.steps.empty());
    }
}

TEST(LessonFile, HighlightsNameTheStepsPartsAndMakeTheFileVersionTwo)
{
    // Like LessonWithSteps but with a choice of version, because "highlight" belongs to version 2
    // and the last refused case needs the same step in version 1.
    const auto lesson = [](const QByteArray &step, int version = 2) {
        return R"({"format": "veloran-lesson", "version": )" + QByteArray::number(version) +
               R"(, "title": "T", "steps": [)" + step + "]}";
    };
    // The two controls matter: with them the tube draws its shadow mask and the id is accepted,
    // while the first refused case below names the same id without them.
    const LessonLoad load = ParseLesson(
        lesson(R"({"model": "tube", "set": {"TVBtn": 1, "LochmaskeCheck": 1}, "highlight": ["shadow-mask", "anode"]})"),
        "h.veloran");
    ASSERT_EQ(load.error.toStdString(), "");
    EXPECT_EQ(load.lesson.steps[0].highlight, QStringList({"shadow-mask", "anode"}));
    // Resolving turns the ids into the parts to be lit, so two ids must give two entries and
    // neither may be dropped silently.
    const StepResolution resolved = ResolveStep(load.lesson.steps[0]);
    EXPECT_EQ(resolved.state.highlighted.size(), 2u);
    const QByteArray saved = LessonJson(load.lesson);
    // The ids keep the order the file gave them; they are not sorted as the controls of a step
    // are.
    EXPECT_TRUE(saved.contains(R"("highlight": ["shadow-mask", "anode"])")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\"version\": 2,"));
    EXPECT_EQ(ParseLesson(saved, "h.veloran").lesson, load.lesson);

    // The ids offered in a message are those drawn in this step's state, not all that the model
    // knows. The note that an id belongs to another model appears for polarizer-rear, a part of
    // the lcd, but not for shadow-mask, which is the tube's own and merely not drawn here.
    const struct {
        QByteArray file;
        const char *error;
    } refused[] = {
        {lesson(R"({"model": "tube", "highlight": ["shadow-mask"]})"),
         "h.veloran, step 1: \"highlight\" takes the ids of parts the tube draws here (cathode, anode, "
         "deflection-plates, glass-bulb, screen), not \"shadow-mask\""},
        {lesson(R"({"model": "tube", "highlight": ["polarizer-rear"]})"),
         "h.veloran, step 1: \"highlight\" takes the ids of parts the tube draws here (cathode, anode, "
         "deflection-plates, glass-bulb, screen), not \"polarizer-rear\" "
         "(polarizer-rear is a part of the lcd)"},
        {lesson(R"({"model": "lcd", "highlight": "liquid-crystal"})"),
         "h.veloran, step 1: \"highlight\" takes a list of part ids such as [\"anode\", \"cathode\"], not \"liquid-crystal\""},
        {lesson(R"({"model": "lcd", "highlight": ["liquid-crystal", 3]})"),
         "h.veloran, step 1: \"highlight\" takes a list of part ids such as [\"anode\", \"cathode\"], not 3 in it"},
        {lesson(R"({"model": "lcd", "highlight": ["liquid-crystal", "liquid-crystal"]})"),
         "h.veloran, step 1: \"highlight\" names \"liquid-crystal\" twice"},
        {lesson(R"({"model": "lcd", "highlight": ["liquid-crystal"]})", 1),
         "h.veloran, step 1: \"highlight\" is a key of version 2 of the lesson format, and the file says version 1"},
    };
    for (const auto &c : refused)
        EXPECT_EQ(ParseLesson(c.file, "h.veloran").error.toStdString(), c.error);
}

TEST(LessonFile, HighlightListsLongerThanTheModelHasPartsAreRefusedByTheirLength)
{
    // The ids must come with their quotation marks, since they are joined with commas and set
    // between the brackets as they are.
    const auto lesson = [](const char *model, const QByteArrayList &ids) {
        return R"({"format": "veloran-lesson", "version": 2, "title": "T", "steps": [{"model": ")" + QByteArray(model) +
               R"(", "highlight": [)" + ids.join(",") + "]}]}";
    };
    // As many different ids as a file can hold.
    const std::vector<LargestLesson> largest = LargestLessons();
    // Looks the lesson up by name, so the order of the list does not matter. The assertion after
    // it is needed because mostIds is dereferenced below and would point past the end if the name
    // were gone.
    const auto mostIds = std::find_if(largest.begin(), largest.end(),
                                      [](const LargestLesson &l) { return l.name == QStringLiteral("most-highlight-ids"); });
    ASSERT_NE(mostIds, largest.end());
    // Sixteen ids, exactly as many as the lcd may highlight, so the list serves as the largest
    // valid case and, with one more or one replaced, as the smallest invalid ones.
    const QByteArrayList lcdParts{"\"light-source\"", "\"polarizer-rear\"", "\"electrode-rear\"", "\"liquid-crystal\"",
                                  "\"crystal-molecules\"", "\"electrode-front\"", "\"colour-filter-red\"",
                                  "\"colour-filter-green\"", "\"colour-filter-blue\"", "\"polarizer-front\"",
                                  "\"light-unpolarized\"", "\"light-polarized\"", "\"light-turned\"",
                                  "\"light-coloured\"", "\"light-leaving\"", "\"light-meter\""};
    // The length is checked before the ids: the tube refuses the lcd's list for having 16 entries,
    // not for its foreign names, and the extra "anode" is reported as number 17. In the last case
    // mid(1) drops the first id, leaving 15, and the repeated one brings it back to 16. That is
    // within the limit, so the duplicate is what gets reported.
    const struct {
        QByteArray file;
        std::string error;
    } cases[] = {
        {mostIds->bytes, QStringLiteral("h.veloran, step 1: \"highlight\" names %1 parts; the lcd has at most 16")
                             .arg(mostIds->bytes.count("\",\"") + 1).toStdString()},
        {lesson("tube", lcdParts), "h.veloran, step 1: \"highlight\" names 16 parts; the tube has at most 9"},
        {lesson("lcd", lcdParts), ""},
        {lesson("lcd", lcdParts + QByteArrayList{"\"anode\""}),
         "h.veloran, step 1: \"highlight\" names 17 parts; the lcd has at most 16"},
        {lesson("lcd", QByteArrayList{lcdParts.mid(1)} << "\"polarizer-front\""),
         "h.veloran, step 1: \"highlight\" names \"polarizer-front\" twice"},
    };
    // The empty message in the third case means that the full list of 16 loads.
    for (const auto &c : cases)
        EXPECT_EQ(ParseLesson(c.file, "h.veloran").error.toStdString(), c.error);
}

// What a step holds is the file's id as it was, however long; only the message shortens it.
TEST(LessonFile, AnUnknownIdIsQuotedShortInTheRefusal)
{
    // Built by hand and resolved without a file, so the check on ids must lie in ResolveStep too.
    // Of the 1000 characters the message keeps 57 and adds three dots, 60 in all.
    LessonStep step;
    step.model = DisplayKind::Plasma;
    step.highlight = {QString(1000, u'x')};
    const QString error = ResolveStep(step).error;
    EXPECT_TRUE(error.endsWith(QStringLiteral(", not \"%1...\"").arg(QString(57, u'x')))) << error.toStdString();
}

TEST(LessonFile, LanguageCodesAndTextsMustBeWhatTheyLookLike)
{
    // The title is inserted as raw JSON, so a case can give a quoted text or an object of
    // languages.
    const auto lesson = [](const QByteArray &title) {
        return R"({"format": "veloran-lesson", "version": 1, "title": )" + title + R"(, "steps": [{"model": "lcd"}]})";
    };
    // The escapes stand in raw strings, so the JSON parser decodes them and the compiler does not.
    // A line break before or after a code is tried because a pattern ending in $ also matches in
    // front of a final line break. Positions count from 1: "hinten " has seven characters, so the
    // lone half after it is number 8. Half a surrogate pair has no UTF-8 form and could not be
    // saved unchanged; the complete pair in the last case is accepted.
    const struct {
        QByteArray title;
        const char *error;
    } cases[] = {
        {R"({"en\n": "sneaky", "en": "plain"})",
         "t.veloran: \"title\" has the language \"en\n\"; languages are codes of two or three small letters such as en or de"},
        {R"({"de": "x", "\nen": "y"})",
         "t.veloran: \"title\" has the language \"\nen\"; languages are codes of two or three small letters such as en or de"},
        {R"("A\ud800B")", "t.veloran: \"title\" in en has \\ud800 at character 2, half of a pair that is not there"},
        {R"({"de": "\udc00 vorn"})", "t.veloran: \"title\" in de has \\udc00 at character 1, half of a pair that is not there"},
        {R"({"de": "hinten \udbff"})", "t.veloran: \"title\" in de has \\udbff at character 8, half of a pair that is not there"},
        {R"("\udcfa\ud83d")", "t.veloran: \"title\" in en has \\udcfa at character 1, half of a pair that is not there"},
        {R"("\ud83d\udcfa TV")", ""},
    };
    for (const auto &c : cases) {
        const LessonLoad load = ParseLesson(lesson(c.title), "t.veloran");
        EXPECT_EQ(load.error.toStdString(), c.error);
        // A refused title leaves an empty lesson, so only an accepted one is written and read
        // again.
        if (load.error.isEmpty())
            EXPECT_EQ(ParseLesson(LessonJson(load.lesson), "t.veloran").lesson, load.lesson);
    }
    // The same in every kind of text a file holds.
    const QByteArray lone = R"("\ud800")";
    // The step's own text, so the message names the step, which the title of the lesson has no
    // need of.
    EXPECT_EQ(ParseLesson(LessonWithSteps(R"({"model": "lcd", "text": )" + lone + "}"), "t.veloran").error.toStdString(),
              "t.veloran, step 1: \"text\" in en has \\ud800 at character 1, half of a pair that is not there");
    // The deepest place a text can stand. The message has to lead there through step, answer and
    // key, since the same key may occur in up to four answers.
    EXPECT_EQ(ParseLesson(WithQuestion(R"({"text": "Q", "answers": [{"text": "a", "right": true, "feedback": )" + lone +
                                       R"(}, {"text": "b", "right": false}]})"),
                          "t.veloran")
                  .error.toStdString(),
              "t.veloran, step 2: answer 1 of \"question\": \"feedback\" in en has \\ud800 at character 1, half of a pair "
              "that is not there");
}

TEST(LessonFile, TextsLongerThanALessonNeedsAreRefused)
{
    // A plain letter is one byte, one character and no mark, so these texts can break the limit on
    // length and no other.
    const auto text = [](int characters) { return QByteArray(characters, 'w'); };
    // Puts the quotation marks around the lesson's title itself, but takes the steps as finished
    // JSON, so a case can pass more than one.
    const auto lesson = [](const QByteArray &title, const QByteArray &step) {
        return R"({"format": "veloran-lesson", "version": 1, "title": ")" + title + R"(", "steps": [)" + step + "]}";
    };
    struct Case {
        QByteArray file;
        const char *error;
    };
    // The first case has all three texts exactly at their limits and must load; the next ones go
    // over by one character. For the marks, "_a_ " has two, so 500 of them reach the 1000 allowed,
    // and the line holding just a space ends the paragraph, so another 1000 may follow. In the
    // last case 1000 stars and one opening bracket make 1001. Its raw string needs the delimiter x
    // because the text itself contains a parenthesis followed by a quotation mark.
    const Case cases[] = {
        {lesson(text(MostTitleCharacters), R"({"model": "tube", "title": ")" + text(MostTitleCharacters) +
                                               R"(", "text": {"de": ")" + text(MostTextCharacters) + R"("}})"),
         ""},
        {lesson(text(MostTitleCharacters + 1), R"({"model": "tube"})"),
         "long.veloran: \"title\" in en has 201 characters; a title has at most 200"},
        {lesson("T", R"({"model": "tube"}, {"model": "lcd", "title": {"en": "t", "de": ")" + text(MostTitleCharacters + 1) +
                         R"("}})"),
         "long.veloran, step 2: \"title\" in de has 201 characters; a title has at most 200"},
        {lesson("T", R"({"model": "tube", "text": ")" + text(MostTextCharacters + 1) + R"("})"),
         "long.veloran, step 1: \"text\" in en has 20001 characters; a text has at most 20000"},
        // Marks count by paragraph, and only in a step's words.
        {lesson("T", R"({"model": "tube", "text": ")" + QByteArray("_a_ ").repeated(500) + "\\n \\n" +
                         QByteArray("`a` ").repeated(500) + R"(", "title": ")" + QByteArray("*").repeated(200) + R"("})"),
         ""},
        {lesson("T", R"({"model": "tube"}, {"model": "tube", "text": {"en": "a", "de": ")" + QByteArray("*a* ").repeated(500) +
                         R"x([a](b)"}})x"),
         "long.veloran, step 2: \"text\" in de has 1001 marks of emphasis, code or links (* _ ` [) in one paragraph; "
         "a paragraph has at most 1000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseLesson(c.file, QStringLiteral("long.veloran")).error.toStdString(), c.error);
}

TEST(LessonFile, FloatsAreWrittenAsTheShortestTextThatReadsBackTheSame)
{
    Lesson lesson;
    LessonStep step;
    // Widened to a double and printed in full, 0.9f would read 0.89999998 or longer. The writer
    // must look for the fewest digits that give the same float again, which also lets -12 stand
    // without a decimal point.
    step.pose = ViewPose{0.9f, -0.1f, 359.99997f, 2.5f, 1e-7f, -12, 1.6f};
    lesson.steps.push_back(step);
    EXPECT_TRUE(LessonJson(lesson).contains(R"("pose": [0.9, -0.1, 359.99997, 2.5, 1e-07, -12, 1.6])"))
        << LessonJson(lesson).toStdString();
}

TEST(LessonFile, LoadingNamesTheFileAndNeverReadsMoreThanTheLimit)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("my lesson.veloran"));
    // Nothing exists at the path yet. The first 25 characters reach just to the word "cannot";
    // what follows is left open.
    EXPECT_EQ(LoadLessonFile(path).error.left(25), QStringLiteral("my lesson.veloran: cannot"));
    // The folder has a random name, so the fixed end of the message is compared, which is 35
    // characters long.
    EXPECT_EQ(LoadLessonFile(folder.path()).error.right(35), QStringLiteral("this is a folder, not a lesson file"));

    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Gives the file its size without writing 50 MiB of content: 50 times 1048576 is the 52428800
    // in the message. The bytes are no lesson, so a loader that parsed before it looked at the
    // size would report something else.
    ASSERT_TRUE(big.resize(50 * MostLessonBytes));
    big.close();
    EXPECT_EQ(LoadLessonFile(path).error,
              QStringLiteral("my lesson.veloran: the file has 52428800 bytes; a lesson file has at most 1048576 (1 MiB)"));
}

// The load on a thread of its own, so that one that waits for good fails the test rather than
// holding it; nothing when it has not ended within seconds.
std::optional<QString> LoadErrorWithin(const QString &path, std::chrono::seconds seconds)
{
    // Shared between this function and the thread, because after a timeout the function returns
    // while the thread still runs. A promise on the stack would be gone by the time the thread set
    // it.
    auto error = std::make_shared<std::promise<QString>>();
    std::future<QString> done = error->get_future();
    // Detached, since joining a thread that is stuck in a read would hang the test as well; the
    // future of std::async would do the same in its destructor. The path is captured by value for
    // the same reason as the promise is shared.
    std::thread([path, error] { error->set_value(LoadLessonFile(path).error); }).detach();
    if (done.wait_for(seconds) != std::future_status::ready)
        return std::nullopt;
    return done.get();
}

TEST(LessonFile, OnlyRegularFilesAreReadAndNothingElseIsWaitedOn)
{
    // Each path ends in .veloran or is a device, and each would trouble a loader that simply
    // opened and read it: a pipe without a writer blocks on opening, a terminal waits for input,
    // and /dev/zero never comes to an end.
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("pipe.veloran"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString terminal = folder.filePath(QStringLiteral("terminal.veloran"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/ptmx"), terminal));
    const QString endless = folder.filePath(QStringLiteral("zeros.veloran"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString lesson = folder.filePath(QStringLiteral("linked.veloran"));
    // The counterpart to the refusals: links must be followed and judged by their target, so one
    // to a real lesson has to load although the two links above are refused.
    ASSERT_TRUE(QFile::link(QStringLiteral(VELORAN_SOURCE_DATA_DIR "/../lessons/03-lcd-pixel.veloran"), lesson));

    // The messages name the path as it was given, so the link to /dev/ptmx is called
    // terminal.veloran and not ptmx.
    const struct {
        QString path;
        const char *error;
    } cases[] = {
        {fifo, "pipe.veloran: this is a pipe, a device or a socket, not a lesson file"},
        {terminal, "terminal.veloran: this is a pipe, a device or a socket, not a lesson file"},
        {endless, "zeros.veloran: this is a pipe, a device or a socket, not a lesson file"},
        {QStringLiteral("/dev/null"), "null: this is a pipe, a device or a socket, not a lesson file"},
        {lesson, ""},  // a link to a lesson file is that file
    };
    for (const auto &c : cases) {
        // Ten seconds is far more than a small file needs, so running out of time means the load
        // is waiting for something. The assertion then ends the test at the first such path.
        const std::optional<QString> error = LoadErrorWithin(c.path, std::chrono::seconds(10));
        ASSERT_TRUE(error.has_value()) << c.path.toStdString() << " is still being read";
        EXPECT_EQ(error->toStdString(), c.error);
    }
}

TEST(LessonFile, SavingWritesWhatLoadsBackAndRefusesWhatWouldNot)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.veloran"));
    // Saved once here and then used as the known content of the file, against which each failed
    // save below is checked.
    const Lesson lesson = EveryControlAtBothEnds();
    ASSERT_EQ(SaveLessonFile(lesson, path), QString());
    const LessonLoad load = LoadLessonFile(path);
    ASSERT_EQ(load.error, QString());
    EXPECT_EQ(load.lesson, lesson);

    // A lesson that could not be opened again leaves the file as it was.
    Lesson broken = lesson;
    // JSON has no way to write a number that is NaN, so this step could not be read back.
    broken.steps[3].pose = ViewPose{std::nanf(""), 0, 0, 0, 0, 0, 1};
    EXPECT_FALSE(SaveLessonFile(broken, path).isEmpty());
    // The message is the one the parser gives for an empty list of steps, so saving holds a lesson
    // to the same rule as opening does.
    EXPECT_EQ(SaveLessonFile(Lesson{}, path), QStringLiteral("saved.veloran: the lesson has no steps; it needs at least one"));
    EXPECT_EQ(LoadLessonFile(path).lesson, lesson);
    // A single entry shows that neither refused save left another file beside the good one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("saved.veloran")});

    // A disk that cannot hold it: a lesson small enough to wait in Qt's buffer until the file
    // closes, and one that runs out of room while it is written.
    Lesson small = lesson;
    // One step keeps the text far below the 16 KiB asserted further down, so its failure can come
    // as late as the final flush.
    small.steps.resize(1);
    Lesson large = lesson;
    // Copies from the original rather than from large itself, whose iterators would become invalid
    // as it grows. With the first set this makes five times the steps.
    for (int copy = 0; copy < 4; ++copy)
        large.steps.insert(large.steps.end(), lesson.steps.begin(), lesson.steps.end());
    // These two assertions keep the cases apart: should the lesson's JSON grow or shrink past a
    // bound, the test stops here instead of quietly trying the same kind of failure twice.
    ASSERT_LT(LessonJson(small).size(), 16 * 1024);
    ASSERT_GT(LessonJson(large).size(), 64 * 1024);
    // The list needs one type for all its pairs, which is why both lessons are passed as pointers
    // to const. The room is smaller than the text in both cases: 64 bytes for the small one and 32
    // KiB for one of more than 64 KiB.
    for (const auto &[tooLarge, room] : {std::pair{&std::as_const(small), 64}, std::pair{&std::as_const(large), 32 * 1024}}) {
        FileSizeLimit full(room);
        // The caller gets the system's own wording for EFBIG, the error for a file that grows too
        // large, so the reason for the failure must survive until the save returns.
        EXPECT_EQ(SaveLessonFile(*tooLarge, path), qt_error_string(EFBIG)) << room;
    }
    // After both failures the earlier lesson must still be there in full, so a save may not cut or
    // overwrite the old file before the new text is completely written.
    EXPECT_EQ(LoadLessonFile(path).lesson, lesson);
    // Hidden files are listed this time, so a temporary file left behind under a name with a
    // leading dot would be found too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("saved.veloran")});

    EXPECT_EQ(SaveLessonFile(lesson, folder.path()), QStringLiteral("%1 is a folder.").arg(folder.path()));
    // A missing parent folder is an error and is not created. Only the presence of a message is
    // checked, not its wording.
    EXPECT_FALSE(SaveLessonFile(lesson, folder.filePath(QStringLiteral("missing/x.veloran"))).isEmpty());
}

} // namespace

// The example in docs/lessons.md is a file the program opens, and uses every key.
TEST(LessonFile, TheDocumentedExampleLoads)
{
    QFile page(QStringLiteral(VELORAN_SOURCE_DATA_DIR "/../docs/lessons.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    // Fragments of JSON come earlier on the page; the whole lesson is under its own heading.
    const qsizetype start = text.indexOf("```json\n", text.indexOf("## A complete example"));
    ASSERT_GE(start, 0);
    // The opening fence with its language name and line break is 8 characters long. Searching from
    // start + 8 steps over it, so the next fence found is the closing one. With start at 100 and
    // end at 500, the lesson is the 392 characters from 108 on.
    const qsizetype end = text.indexOf("```", start + 8);
    const LessonLoad load = ParseLesson(text.mid(start + 8, end - start - 8), QStringLiteral("example.veloran"));
    ASSERT_EQ(load.error, QString());
    ASSERT_EQ(load.lesson.steps.size(), 2u);
    // The two steps share out the keys that exclude each other: the first gives a pose, the second
    // a view.
    EXPECT_TRUE(load.lesson.steps[0].pose.has_value());
    EXPECT_EQ(load.lesson.steps[1].view, QStringLiteral("diagonal"));
    EXPECT_EQ(load.lesson.steps[1].title.in(QStringLiteral("de")), QStringLiteral("Coils"));
}
