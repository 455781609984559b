#pragma once

#include "ControlRanges.h"
#include "DisplayKind.h"
#include "LcdOptions.h"
#include "PlasmaOptions.h"
#include "TubeOptions.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// What the named controls of the three models hold, at the values the panel starts with.
struct ControlState {
    TubeOptions tube;
    std::optional<bool> braunBtn;  // the two buttons of one group: exactly one is down
    std::optional<bool> tvBtn;
    bool autoDeflection = false;   // AutoAblenkung
    int autoInterval = 50;         // AblenkungSpeedTrack, milliseconds between sweep ticks
    int autoStep = 1;              // AutoAblenkungStep
    LcdOptions lcd;
    bool lcdFullSize = false;      // fullSizedPixels
    PlasmaOptions plasma;
};

// A control the command line, lessons and the panel all know by its name on the panel. Check
// boxes and buttons take 0 or 1.
struct NamedControl {
    const char *name;
    TrackRange range;
    void (*apply)(ControlState &, int);
    int (*read)(const ControlState &);  // of a finished state
    // Whether a recording offers to step it through its values when it was the last one moved.
    bool steppedInRecordings = true;
};

// The model's named controls, in the order of its option pages.
const std::vector<NamedControl> &ControlsOf(DisplayKind kind);
const NamedControl *FindControl(DisplayKind kind, const QString &name);

// "tube", "lcd" or "plasma", the other way round from ModelName.
std::optional<DisplayKind> ModelNamed(const QString &name);

// "from -100 to 100" style text of a range.
QString RangeText(int minimum, int maximum);

// A whole number as the command line writes it, or nothing.
std::optional<int> WholeNumber(const QString &text);

// What the panel calls each control, for the messages that name controls: empty where it has no
// words of its own, and no labels at all where no panel is (the command line).
using ControlLabels = std::function<QString(DisplayKind kind, const char *name)>;
void SetControlLabels(ControlLabels labels);
// The control's name, and beside it in quotes what the panel calls it, if the panel is there.
QString ControlNameShown(DisplayKind kind, const char *name);

// Sets the named control to a whole number written as text; the error, if any, names the
// model's controls or the control's range and quotes the text.
QString SetControl(DisplayKind kind, ControlState &state, const QString &name, const QString &valueText);

// Once every control is set: the tube kind from its two buttons, the deflection tracks checked
// against that kind's narrower ranges and their maxima set. Returns the error, if any.
QString FinishControls(ControlState &state);

// The colours every model of the state draws in; the three models always share them.
void SetColourScheme(ControlState &state, ColourScheme scheme);
ColourScheme ColourSchemeOf(const ControlState &state);

// Ticks of the tube's automatic deflection at the state's step, on a finished state.
void RunAutoDeflection(ControlState &state, int ticks);
