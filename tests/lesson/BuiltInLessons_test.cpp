#include "BeamMeasures.h"
#include "LcdMeasures.h"
#include "LessonFile.h"
#include "PlasmaSubfields.h"
#include "TubeCaptions.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A student alone learns from the feedback, so every answer has it, and an answer is a button
// that must fit on a projector. A number is never asked to the last binary digit.
void ExpectQuestionInEnglishAndGerman(const Question &question, int stepNumber)
{
    if (question.number)
        EXPECT_GT(question.number->tolerance, 0) << "step " << stepNumber;
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE("step " + std::to_string(stepNumber) + ' ' + language);
        const QLatin1String code(language);
        EXPECT_FALSE(question.text.byLanguage.value(code).isEmpty());
        for (size_t a = 0; a < question.answers.size(); ++a) {
            const Answer &answer = question.answers[a];
            const QString text = answer.text.byLanguage.value(code);
            EXPECT_FALSE(text.isEmpty()) << "answer " << a + 1;
            EXPECT_LE(text.size(), 60) << "answer " << a + 1 << ": " << text.toStdString();
            EXPECT_FALSE(answer.feedback.byLanguage.value(code).isEmpty()) << "feedback of answer " << a + 1;
        }
    }
    EXPECT_EQ(question.text.byLanguage.size(), 2);
}

} // namespace

// The lessons that come with the program: found beside the executable, each loading cleanly,
// of a length a class can follow, asking questions, and every word in both of the program's languages.
TEST(BuiltInLessons, AreFoundAndLoadWithEveryTextInEnglishAndGerman)
{
    const QStringList files = BuiltInLessonFiles();
    const QStringList names{"01-braun-tube.veloran", "02-colour-tube.veloran", "03-lcd-pixel.veloran",
                            "04-plasma-cell.veloran", "05-measuring-deflection.veloran", "06-tn-curve-and-malus.veloran",
                            "07-plasma-subfields.veloran"};
    ASSERT_EQ(files.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(QFileInfo(files[i]).fileName(), names[i]);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.endsWith(QLatin1String(".veloran")));
        const LessonLoad load = LoadLessonFile(file);
        ASSERT_EQ(load.error.toStdString(), "");
        const Lesson &lesson = load.lesson;
        EXPECT_GE(lesson.steps.size(), 5u);
        EXPECT_LE(lesson.steps.size(), 13u);
        EXPECT_FALSE(lesson.title.byLanguage.value(QStringLiteral("en")).isEmpty());
        EXPECT_FALSE(lesson.title.byLanguage.value(QStringLiteral("de")).isEmpty());
        for (size_t i = 0; i < lesson.steps.size(); ++i) {
            const LessonStep &step = lesson.steps[i];
            for (const char *language : {"en", "de"}) {
                EXPECT_FALSE(step.title.byLanguage.value(QLatin1String(language)).isEmpty()) << "step " << i + 1 << ' ' << language;
                EXPECT_FALSE(step.text.byLanguage.value(QLatin1String(language)).isEmpty()) << "step " << i + 1 << ' ' << language;
            }
            EXPECT_EQ(step.title.byLanguage.size(), 2) << "step " << i + 1;
            if (step.question)
                ExpectQuestionInEnglishAndGerman(*step.question, static_cast<int>(i) + 1);
        }
        EXPECT_TRUE(std::any_of(lesson.steps.begin(), lesson.steps.end(),
                                [](const LessonStep &step) { return step.question.has_value(); }))
            << "a built-in lesson asks at least one question";
    }
}

namespace {

double MillimetresUp(const LessonStep &step)
{
    const BeamMeasures measures = MeasureBeam(ResolveStep(step).state.controls.tube);
    EXPECT_EQ(measures.horizontalDeflection, 0);
    EXPECT_EQ(measures.stop, BeamStop::Screen);
    return measures.verticalDeflection * 1e3;
}

} // namespace

// The measuring lesson's right numbers are the model's own: a deflection is what the Measure page
// reads in the step's state, to the tenth of a millimetre it shows; a slope is that deflection
// over the plate voltage; a factor compares the deflection with the step's at 2000 V before.
TEST(BuiltInLessons, TheMeasuringLessonsNumbersAreTheModelsReadings)
{
    const LessonLoad load = LoadLessonFile(BuiltInLessonFiles().value(4));
    ASSERT_EQ(load.error.toStdString(), "");
    const std::vector<LessonStep> &steps = load.lesson.steps;
    int asked = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(steps[i].page, PanelPage::Measure);
        if (!steps[i].question || !steps[i].question->number)
            continue;
        ++asked;
        const NumberAnswer &number = *steps[i].question->number;
        const double up = MillimetresUp(steps[i]);
        double expected = 0;
        if (number.unit == "mm") {
            expected = std::round(up * 10) / 10;
        } else if (number.unit == "mm/V") {
            expected = up / (MeasureBeam(ResolveStep(steps[i]).state.controls.tube).verticalDrive);
        } else {
            ASSERT_EQ(number.unit.toStdString(), "");
            const LessonStep &before = *std::find_if(steps.rbegin() + static_cast<long>(steps.size() - i), steps.rend(),
                                                     [](const LessonStep &s) {
                                                         return ResolveStep(s).state.controls.tube.anodeVoltage == 2000;
                                                     });
            expected = up / MillimetresUp(before);
        }
        EXPECT_NEAR(number.value, expected, number.tolerance / 5) << number.unit.toStdString();
        EXPECT_TRUE(number.Accepts(expected));
    }
    EXPECT_GE(asked, 5);
}

namespace {

using Reading = std::function<double(const ControlState &)>;

// What a model measures in a step's state, for each step that asks for a number (counted from 1).
struct AskedNumber {
    int step;
    Reading reading;
};

void ExpectTheModelsReadings(int lesson, DisplayKind model, const std::vector<AskedNumber> &asked)
{
    const LessonLoad load = LoadLessonFile(BuiltInLessonFiles().value(lesson));
    ASSERT_EQ(load.error.toStdString(), "");
    const std::vector<LessonStep> &steps = load.lesson.steps;
    size_t numbers = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(steps[i].model, model);
        EXPECT_EQ(steps[i].page, PanelPage::Measure);
        EXPECT_TRUE(steps[i].plot);
        numbers += steps[i].question && steps[i].question->number;
    }
    EXPECT_EQ(numbers, asked.size()) << "every number the lesson asks for is checked here";
    for (const AskedNumber &number : asked) {
        SCOPED_TRACE("step " + std::to_string(number.step));
        const LessonStep &step = steps.at(static_cast<size_t>(number.step - 1));
        ASSERT_TRUE(step.question && step.question->number);
        const NumberAnswer &answer = *step.question->number;
        const double expected = number.reading(ResolveStep(step).state.controls);
        EXPECT_NEAR(answer.value, expected, answer.tolerance / 5) << answer.unit.toStdString();
        EXPECT_TRUE(answer.Accepts(expected));
    }
}

constexpr double PerCent = 100;

// The meter's reading as the model writes it, to a tenth of a per cent.
double MeterPerCent(const LcdOptions &lcd)
{
    return std::round(PerCent * MeterReading(lcd).value() * 10) / 10;
}

} // namespace

// The LCD's right numbers are what the light meter reads: in the step's state, or where the
// question asks about another voltage or angle, in that state with the voltage or angle changed.
TEST(BuiltInLessons, TheTnCurveLessonsNumbersAreTheLightMetersReadings)
{
    const Reading meter = [](const ControlState &state) { return MeterPerCent(state.lcd); };
    ExpectTheModelsReadings(5, DisplayKind::Lcd, {
        {3, meter},
        {5, meter},
        // Half the light: the first millivolt at which the meter reads no more than 50 %.
        {6, [](ControlState state) {
             for (state.lcd.cellVoltageG = 0; MeterReading(state.lcd).value() > 0.5; ++state.lcd.cellVoltageG) {}
             return state.lcd.cellVoltageG / 1000.0;
         }},
        {11, meter},
        // phi = 45°: the front polarizer turned 45° from crossed.
        {12, [](ControlState state) {
             state.lcd.analyserTurn = 45;
             return MeterPerCent(state.lcd);
         }},
    });
}

// The plasma's right numbers: the share of the period the red cell glows, its brightness over
// that at 255, the grey level of the subfields named, and the voltage the gas of a written cell
// sees when a sustain pulse fires it.
TEST(BuiltInLessons, TheSubfieldLessonsNumbersAreTheCellsOwn)
{
    const auto red = [](const ControlState &state) { return state.plasma.greyLevels[0]; };
    ExpectTheModelsReadings(6, DisplayKind::Plasma, {
        {7, [red](const ControlState &state) { return PerCent * GlowShare(red(state)); }},
        {8, [red](const ControlState &state) { return PerCent * GlowShare(red(state)) / GlowShare(GreyLevelMaximum); }},
        {9, [](const ControlState &) {
             for (int level = 0; level <= GreyLevelMaximum; ++level) {
                 std::vector<int> weights;
                 for (int subfield : LitSubfields(level))
                     weights.push_back(SubfieldWeight(subfield));
                 if (weights == std::vector<int>{1, 32, 128})
                     return double(level);
             }
             return -1.0;
         }},
        {11, [](const ControlState &) {
             double fired = 0;
             for (const VoltageStep &voltage : SubfieldVoltage(true, 4))
                 if (voltage.discharges && voltage.start >= ScanSlotUs)
                     fired = std::max(fired, std::abs(voltage.gasBefore));
             return fired;
         }},
    });
}

// A bare caption number has no legend in a lesson or its handout, and the colour tube numbers two
// parts "3": a step that shows the tube's captions names every part.
TEST(BuiltInLessons, ATubeStepsCaptionsNameThePartsInsteadOfNumberingThem)
{
    int stepsWithCaptions = 0;
    for (const QString &file : BuiltInLessonFiles()) {
        const Lesson lesson = LoadLessonFile(file).lesson;
        for (size_t i = 0; i < lesson.steps.size(); ++i) {
            const TubeOptions options = ResolveStep(lesson.steps[i]).state.controls.tube;
            if (lesson.steps[i].model != DisplayKind::Tube || !options.showCaptions)
                continue;
            ++stepsWithCaptions;
            for (const CaptionLabel &label : TubeCaptionLabels(options))
                EXPECT_FALSE(label.text.size() == 1 && std::isdigit(label.text[0]))
                    << QFileInfo(file).fileName().toStdString() << " step " << i + 1 << ": a bare \""
                    << static_cast<char>(label.text[0]) << "\"";
        }
    }
    EXPECT_GT(stepsWithCaptions, 10);
}
