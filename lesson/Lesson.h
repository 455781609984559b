#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"
#include "ViewPose.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// A title or a text in one or more languages, by language code ("en", "de").
struct LocalText {
    QMap<QString, QString> byLanguage;

    // The text in that language, else in English, else empty.
    QString in(const QString &language) const;

    bool operator==(const LocalText &) const = default;
};

// One answer a student may choose, with what they are told when they do.
struct Answer {
    LocalText text;
    bool right = false;
    LocalText feedback;  // may be empty

    bool operator==(const Answer &) const = default;
};

// The number a student types for a question that asks for one, such as a deflection read off
// the Measure page.
struct NumberAnswer {
    double value = 0;
    double tolerance = 0;  // a typed number this close to the value is right
    QString unit;          // plain text written after the number, such as "mm"; may be empty

    bool Accepts(double typed) const;
    bool operator==(const NumberAnswer &) const = default;
};

// A question that checks what the step showed: two to four answers, at least one right; or a
// number to type, and then no answers.
struct Question {
    LocalText text;
    std::vector<Answer> answers;
    std::optional<NumberAnswer> number;

    bool operator==(const Question &) const = default;
};

// Why a question cannot be asked, if it cannot; answer counts from 0.
struct QuestionFault {
    enum Kind { None, AnswerCount, EmptyQuestion, EmptyAnswer, NoRightAnswer, AnswersAndNumber, BadNumber } kind = None;
    int answer = -1;
};
QuestionFault FindQuestionFault(const Question &question);
// The fault in the words of the lesson file, or empty.
QString QuestionProblem(const Question &question);

// What a file says, cut short where a message would otherwise quote pages of it.
QString Clipped(const QString &text);

// A page of the control panel that a step can bring to the front, by its name in a file; every
// model has its own measuring page.
enum class PanelPage { Measure };
struct NamedPage {
    const char *name;
    PanelPage page;
};
inline constexpr std::array<NamedPage, 1> NamedPages{{{"measure", PanelPage::Measure}}};

// What the measuring page's plot draws along x, by its name in a file. An LCD plot belongs to an
// experiment, Malus's law or the TN curve, that the step's controls must choose.
enum class PlotAxis { Drive, InverseAnode, CellVoltage, SquaredCosine, Angle, GreyLevel };
struct NamedPlot {
    const char *name;
    PlotAxis axis;
    DisplayKind model;
    const char *needsControl = nullptr;  // a control that must have needsValue, if any
    int needsValue = 0;
};
inline constexpr std::array<NamedPlot, 6> NamedPlots{{
    {"drive", PlotAxis::Drive, DisplayKind::Tube},          // U_y or I_y
    {"anode", PlotAxis::InverseAnode, DisplayKind::Tube},   // 1/U_A or 1/√U_A
    {"voltage", PlotAxis::CellVoltage, DisplayKind::Lcd, "MalusCheck", 0},
    {"cos2phi", PlotAxis::SquaredCosine, DisplayKind::Lcd, "MalusCheck", 1},
    {"phi", PlotAxis::Angle, DisplayKind::Lcd, "MalusCheck", 1},
    {"grey-level", PlotAxis::GreyLevel, DisplayKind::Plasma},
}};
const NamedPlot &NamedPlotOf(PlotAxis axis);

// One step of a lesson: a model in a state, seen from a pose, with words for the class.
struct LessonStep {
    LocalText title;
    LocalText text;  // Markdown emphasis and lists
    DisplayKind model = DisplayKind::Tube;
    std::vector<std::pair<QString, int>> set;  // named controls in ControlsOf order; others start-up
    std::optional<QString> view;               // a view button's direction, or
    std::optional<ViewPose> pose;              // a whole pose; neither: the model's starting view
    bool perspective = false;
    double seconds = 1.5;                      // the camera move to the step's pose; 0 jumps
    QStringList highlight;                     // ids of the parts the step points at
    std::optional<Question> question;
    std::optional<PanelPage> page;             // brought to the front; none: the panel stays as it is
    std::optional<PlotAxis> plot;              // chosen for the plot; none: the plot stays as it is

    bool operator==(const LessonStep &) const = default;
};

// The step keys that came with a later version of the file format: since which version, and
// whether a step uses the key (a lesson that does is written in that version).
struct LaterStepKey {
    const char *key;
    int version;
    bool (*usedBy)(const LessonStep &);
};
inline constexpr std::array<LaterStepKey, 4> LaterStepKeys{{
    {"highlight", 2, [](const LessonStep &step) { return !step.highlight.isEmpty(); }},
    {"question", 2, [](const LessonStep &step) { return step.question.has_value(); }},
    {"page", 2, [](const LessonStep &step) { return step.page.has_value(); }},
    {"plot", 2, [](const LessonStep &step) { return step.plot.has_value(); }},
}};

struct Lesson {
    LocalText title;
    std::vector<LessonStep> steps;

    // The oldest version of the file format that holds everything this lesson uses.
    int FormatVersion() const;

    bool operator==(const Lesson &) const = default;
};

// What a step shows: every control of its model, the pose and the projection.
struct StepState {
    DisplayKind model = DisplayKind::Tube;
    ControlState controls;  // finished (FinishControls)
    ViewPose pose;
    bool orthographic = true;
    std::vector<int> highlighted;  // the marks of the parts drawn highlighted
};

// The step's state from start-up values; perspective ticks "3D Model" as the projection button
// does, unless the step names Model3DCheck. Fails only on a step that loading would refuse.
struct StepResolution {
    StepState state;
    QString error;
};
StepResolution ResolveStep(const LessonStep &step);
