/*
 * Checks questions answered with a number, and the page and plot a step may name, from lesson JSON
 * to typed answer. Small builders wrap a fragment of JSON in a whole lesson, and ParseLesson turns
 * that into either a lesson or an error text. Accepted lessons go on through both writers and are
 * parsed again, and the result must equal the first load. Refused ones must give the exact message
 * and no steps. The remaining tests leave the files aside and check the tolerance, and the reading
 * and writing of numbers in a locale.
 */
#include "LessonFile.h"
#include "LessonLimits.h"
#include "LessonWriter.h"
#include "TypedNumber.h"

#include <gtest/gtest.h>

namespace {

// Puts the step under test second, after a plain tube step, which is why the errors say "step 2"
// and the tests look at steps[1]. Version 2 is the default because question, page and plot are
// refused in a version 1 file; passing 1 provokes that refusal.
QByteArray Lesson2(const QByteArray &step, int version = 2)
{
    return R"({"format": "veloran-lesson", "version": )" + QByteArray::number(version) +
           R"(, "title": "T", "steps": [{"model": "tube"}, )" + step + "]}";
}

// Both arguments are raw JSON, so the text brings its own quotes and can be an object of languages
// instead, and the number can be malformed on purpose.
QByteArray WithNumber(const QByteArray &number, const QByteArray &text = R"("How far?")")
{
    return Lesson2(R"({"model": "tube", "question": {"text": )" + text + R"(, "number": )" + number + "}}");
}

TEST(NumberQuestion, LoadsAndReadsBackTheSameInBothLayouts)
{
    // The cases cover a negative value, a zero tolerance, a missing unit that loads as empty,
    // exponents, units outside ASCII and keys in another order.
    const struct {
        QByteArray file;
        NumberAnswer number;
        const char *german;
    } cases[] = {
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3, "unit": "mm"})", R"({"en": "How far?", "de": "Wie weit?"})"),
         {7.5, 0.3, "mm"}, "Wie weit?"},
        {WithNumber(R"({"value": -12, "tolerance": 0})"), {-12, 0, ""}, "How far?"},
        {WithNumber(R"({"value": 2.6447e7, "tolerance": 1e5, "unit": "m/s²"})"), {2.6447e7, 1e5, "m/s²"}, "How far?"},
        {WithNumber(R"({"unit": "µs", "tolerance": 0.05, "value": 8.32e-3})"), {8.32e-3, 0.05, "µs"}, "How far?"},
    };
    for (const auto &c : cases) {
        const LessonLoad load = ParseLesson(c.file, "n.veloran");
        // Stops the test here on a failed load, since steps[1] below would otherwise index an
        // empty list.
        ASSERT_EQ(load.error.toStdString(), "") << c.file.toStdString();
        const std::optional<Question> &question = load.lesson.steps[1].question;
        ASSERT_TRUE(question && question->number);
        EXPECT_EQ(*question->number, c.number);
        EXPECT_TRUE(question->answers.empty());
        // Where the file has no German text, the English one is expected: "How far?" in three of
        // the four cases.
        EXPECT_EQ(question->text.in("de"), QString::fromUtf8(c.german));
        const QByteArray saved = LessonJson(load.lesson);
        EXPECT_TRUE(saved.contains("\"version\": 2,")) << saved.toStdString();
        // The writer must leave out the empty answer list, because a question with both "answers"
        // and a "number" is refused on loading.
        EXPECT_FALSE(saved.contains("answers")) << saved.toStdString();
        EXPECT_EQ(ParseLesson(saved, "n.veloran").lesson, load.lesson) << saved.toStdString();
        // The same lesson in the compact layout, which must lose nothing either.
        const QByteArray compact = WriteLessonText(load.lesson, "veloran-lesson", 2, true).toUtf8();
        EXPECT_EQ(ParseLesson(compact, "n.veloran").lesson, load.lesson) << compact.toStdString();
    }
}

TEST(NumberQuestion, MalformedNumbersAreRefusedNamingFileStepAndKey)
{
    // Whole messages are compared, so rewording one means changing it here too. The control
    // character and the half pair are written as JSON escapes: they pass the JSON parser and are
    // caught by the check on the unit. Column 163 in the last case depends on the text the two
    // builders put in front: 1e400 fills columns 158 to 162, and the error points just past it.
    const struct {
        QByteArray file;
        const char *error;
    } cases[] = {
        {WithNumber(R"("7.5 mm")"),
         R"(n.veloran, step 2: the "number" of "question" takes an object such as {"value": 7.5, "tolerance": 0.3, "unit": "mm"}, not "7.5 mm")"},
        {WithNumber(R"({"tolerance": 0.3})"), R"(n.veloran, step 2: the "number" of "question" has no "value")"},
        {WithNumber(R"({"value": 7.5})"), R"(n.veloran, step 2: the "number" of "question" has no "tolerance")"},
        {WithNumber(R"({"value": "7.5", "tolerance": 0.3})"),
         R"(n.veloran, step 2: "value" of "number" takes a number such as 7.5, not "7.5")"},
        {WithNumber(R"({"value": 7.5, "tolerance": -0.1})"),
         R"(n.veloran, step 2: "tolerance" of "number" takes a number from 0, not -0.1)"},
        {WithNumber(R"({"value": 7.5, "tolerance": null})"),
         R"(n.veloran, step 2: "tolerance" of "number" takes a number from 0, not null)"},
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3, "unit": 3})"),
         R"(n.veloran, step 2: "unit" of "number" takes a text such as "mm", not 3)"},
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3, "unit": {"en": "mm"}})"),
         R"(n.veloran, step 2: "unit" of "number" takes a text such as "mm", not an object)"},
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3, "unit": "millimetres and more!"})"),
         R"(n.veloran, step 2: "unit" has 21 characters; a unit has at most 20)"},
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3, "unit": "m\nm"})"),
         R"(n.veloran, step 2: "unit" of "number" is one line of text, with no control characters)"},
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3, "unit": "\ud835"})"),
         R"(n.veloran, step 2: "unit" has \ud835 at character 1, half of a pair that is not there)"},
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3, "units": "mm"})"),
         R"(n.veloran, step 2: unknown key "units"; the "number" of "question" has the keys value, tolerance, unit)"},
        {WithNumber(R"({"value": 7.5, "tolerance": 0.3})", R"({"en": "How far?", "de": " "})"),
         R"(n.veloran, step 2: "question" has an empty "text")"},
        {Lesson2(R"({"model": "tube", "question": {"text": "Q", "number": {"value": 1, "tolerance": 0},
                     "answers": [{"text": "a", "right": true}, {"text": "b", "right": false}]}})"),
         R"(n.veloran, step 2: "question" has both "answers" and a "number"; a question has one of them)"},
        {Lesson2(R"({"model": "tube", "question": {"text": "Q"}})"),
         R"(n.veloran, step 2: "question" takes a list of 2 to 4 answers in "answers", or a "number", not nothing)"},
        {Lesson2(R"({"model": "tube", "question": {"text": "Q", "number": {"value": 1, "tolerance": 0}}})", 1),
         R"(n.veloran, step 2: "question" is a key of version 2 of the lesson format, and the file says version 1)"},
        // Beyond a double the JSON itself is refused, where the number stands.
        {WithNumber(R"({"value": 1e400, "tolerance": 0})"),
         "n.veloran: line 1, column 163: the JSON is broken: a number that is written wrongly, or too large to hold"},
    };
    for (const auto &c : cases) {
        const LessonLoad load = ParseLesson(c.file, "n.veloran");
        EXPECT_EQ(load.error.toStdString(), c.error) << c.file.toStdString();
        // One bad step refuses the whole lesson; the valid tube step before it is not handed out
        // either.
        EXPECT_TRUE(load.lesson.steps.empty());
    }
}

TEST(NumberQuestion, WhatItAcceptsIsTheValueWithinItsTolerance)
{
    // Both ends of the range count as right: 26447 ± 50 takes 26497 but not 26498. The 1.1 ± 0.1
    // case needs some slack for rounding, because in doubles 1.1 - 1.0 comes out slightly above
    // 0.1 and a bare comparison would refuse 1.0. That slack must stay small enough to refuse
    // -12.001 where the tolerance is 0.
    const struct {
        NumberAnswer number;
        double typed;
        bool right;
    } cases[] = {
        {{7.5, 0.3, "mm"}, 7.5, true},   {{7.5, 0.3, "mm"}, 7.2, true},  {{7.5, 0.3, "mm"}, 7.8, true},
        {{7.5, 0.3, "mm"}, 7.81, false}, {{7.5, 0.3, "mm"}, 7.19, false}, {{7.5, 0.3, "mm"}, -7.5, false},
        {{1.1, 0.1, ""}, 1.0, true},      {{-12, 0, ""}, -12, true},       {{-12, 0, ""}, -12.001, false},
        {{26447, 50, "km/s"}, 26497, true}, {{26447, 50, "km/s"}, 26498, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.number.Accepts(c.typed), c.right) << c.number.value << " ± " << c.number.tolerance << ": " << c.typed;
}

TEST(NumberQuestion, NumbersAreReadAsTheLanguageTypesThemOrWithAPoint)
{
    // Named variables rather than temporaries, because the table below holds references to them.
    const QLocale english(QLocale::English), german(QLocale::German);
    const struct {
        const QLocale &locale;
        const char *typed;
        const char *unit;
        std::optional<double> read;
    } cases[] = {
        {english, "7.5", "mm", 7.5},      {english, " 7.5 mm ", "mm", 7.5}, {english, "7.5mm", "mm", 7.5},
        {english, "-3", "", -3},          {english, "\u22123.5", "mm", -3.5}, {english, "2.5e3", "V", 2500},
        {german, "7,5", "mm", 7.5},       {german, "7.5", "mm", 7.5},       {german, "7,5 mm", "mm", 7.5},
        {german, "1.250", "mm", 1.25},    {english, "1,250", "mm", std::nullopt},
        {english, "", "mm", std::nullopt}, {english, "mm", "mm", std::nullopt}, {english, "seven", "", std::nullopt},
        {english, "7.5 cm", "mm", std::nullopt}, {english, "inf", "", std::nullopt}, {english, "nan", "", std::nullopt},
        {english, "1e400", "", std::nullopt},
    };
    // The unit may be left out or typed with or without a space, but a different one is refused.
    for (const auto &c : cases)
        EXPECT_EQ(ReadTypedNumber(QString::fromUtf8(c.typed), c.locale, QString::fromUtf8(c.unit)), c.read)
            << c.locale.name().toStdString() << ": " << c.typed;

    // The unit follows a no-break space, so the two stay on one line, and an empty unit adds no
    // space. Thousands are not grouped: a German "26.447" would read back as 26.447, just as
    // "1.250" reads as 1.25 above.
    EXPECT_EQ(WrittenNumber(7.5, "mm", german), QStringLiteral("7,5\u00a0mm"));
    EXPECT_EQ(WrittenNumber(26447, "km/s", german), QStringLiteral("26447\u00a0km/s"));
    EXPECT_EQ(WrittenNumber(-0.25, "", english), QStringLiteral("-0.25"));
}

TEST(NumberQuestion, AStepShowsItsModelsMeasurePageAndChoosesItsPlot)
{
    // The names in the file differ from the enumerators in places: "anode" is InverseAnode and
    // "phi" is Angle. Page and plot are independent, so a step may have either or both. On the
    // lcd, cos2phi and phi come with MalusCheck 1, while voltage stands without it.
    const struct {
        QByteArray step;
        std::optional<PanelPage> page;
        std::optional<PlotAxis> plot;
    } loaded[] = {
        {R"({"model": "tube", "page": "measure"})", PanelPage::Measure, std::nullopt},
        {R"({"model": "lcd", "page": "measure"})", PanelPage::Measure, std::nullopt},
        {R"({"model": "plasma", "page": "measure"})", PanelPage::Measure, std::nullopt},
        {R"({"model": "tube", "page": "measure", "plot": "drive"})", PanelPage::Measure, PlotAxis::Drive},
        {R"({"model": "tube", "set": {"AblenkungRBs": 1}, "plot": "anode"})", std::nullopt, PlotAxis::InverseAnode},
        {R"({"model": "lcd", "plot": "voltage"})", std::nullopt, PlotAxis::CellVoltage},
        {R"({"model": "lcd", "set": {"MalusCheck": 1}, "page": "measure", "plot": "cos2phi"})", PanelPage::Measure,
         PlotAxis::SquaredCosine},
        {R"({"model": "lcd", "set": {"MalusCheck": 1}, "plot": "phi"})", std::nullopt, PlotAxis::Angle},
        {R"({"model": "plasma", "plot": "grey-level"})", std::nullopt, PlotAxis::GreyLevel},
    };
    for (const auto &c : loaded) {
        const LessonLoad load = ParseLesson(Lesson2(c.step), "p.veloran");
        ASSERT_EQ(load.error.toStdString(), "") << c.step.toStdString();
        EXPECT_EQ(load.lesson.steps[1].page, c.page) << c.step.toStdString();
        EXPECT_EQ(load.lesson.steps[1].plot, c.plot) << c.step.toStdString();
        // The plain first step must stay without a page or plot, so the keys of one step do not
        // leak into another.
        EXPECT_FALSE(load.lesson.steps[0].page || load.lesson.steps[0].plot);
        const QByteArray saved = LessonJson(load.lesson);
        EXPECT_TRUE(saved.contains("\"version\": 2,")) << saved.toStdString();
        if (c.plot)
            EXPECT_TRUE(saved.contains(R"("plot": ")" + QByteArray(NamedPlotOf(*c.plot).name) + '"')) << saved.toStdString();
        EXPECT_EQ(ParseLesson(saved, "p.veloran").lesson, load.lesson) << saved.toStdString();
        const QByteArray compact = WriteLessonText(load.lesson, "veloran-lesson", 2, true).toUtf8();
        EXPECT_EQ(ParseLesson(compact, "p.veloran").lesson, load.lesson) << compact.toStdString();
        // With both keys taken out nothing needs version 2 any more, and the writer has to go back
        // to version 1. This shows that it picks the version from the content and not from the
        // file that was loaded.
        Lesson without = load.lesson;
        without.steps[1].page.reset();
        without.steps[1].plot.reset();
        EXPECT_TRUE(LessonJson(without).contains("\"version\": 1,"));
    }

    // Names are matched with their case, so "Grey-Level" is refused. A plot of another model is
    // refused with a hint to the model that has it. A control missing from "set" counts as its
    // default, which is why the phi case reports MalusCheck as 0 although the step never mentions
    // it.
    const struct {
        QByteArray file;
        const char *error;
    } refused[] = {
        {Lesson2(R"({"model": "tube", "page": "plot"})"), R"(p.veloran, step 2: "page" takes measure, not "plot")"},
        {Lesson2(R"({"model": "lcd", "page": 1})"), R"(p.veloran, step 2: "page" takes measure, not 1)"},
        {Lesson2(R"({"model": "tube", "page": "measure"})", 1),
         R"(p.veloran, step 2: "page" is a key of version 2 of the lesson format, and the file says version 1)"},
        {Lesson2(R"({"model": "tube", "plot": "anode"})", 1),
         R"(p.veloran, step 2: "plot" is a key of version 2 of the lesson format, and the file says version 1)"},
        {Lesson2(R"({"model": "tube", "plot": "phi"})"),
         R"(p.veloran, step 2: "plot" takes drive, anode for the tube, not "phi" (phi is a plot of the lcd))"},
        {Lesson2(R"({"model": "plasma", "plot": "Grey-Level"})"),
         R"(p.veloran, step 2: "plot" takes grey-level for the plasma, not "Grey-Level")"},
        {Lesson2(R"({"model": "lcd", "plot": ["voltage"]})"),
         R"(p.veloran, step 2: "plot" takes voltage, cos2phi, phi for the lcd, not a list)"},
        {Lesson2(R"({"model": "lcd", "plot": null})"),
         R"(p.veloran, step 2: "plot" takes voltage, cos2phi, phi for the lcd, not null)"},
        // The plot of an experiment the step's controls do not show.
        {Lesson2(R"({"model": "lcd", "plot": "phi"})"), R"(p.veloran, step 2: "plot" phi needs MalusCheck 1 in "set", not 0)"},
        {Lesson2(R"({"model": "lcd", "set": {"MalusCheck": 1}, "plot": "voltage"})"),
         R"(p.veloran, step 2: "plot" voltage needs MalusCheck 0 in "set", not 1)"},
    };
    for (const auto &c : refused) {
        const LessonLoad load = ParseLesson(c.file, "p.veloran");
        EXPECT_EQ(load.error.toStdString(), c.error);
        // As with the malformed numbers, an error comes with an empty lesson, so a caller cannot
        // pick up half a file.
        EXPECT_TRUE(load.lesson.steps.empty());
    }
}

} // namespace
