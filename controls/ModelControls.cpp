/*
 * Keeps a table of named controls for each of the three models, through which a ControlState is
 * read and written as plain integers. SetControl finds a name, checks the value's form and range,
 * and only then applies it. The tube needs a closing step: its settings can come in any order, so
 * FinishControls settles the tube kind after the last one and checks the deflection against it.
 * RunAutoDeflection relies on that settled kind. Labels installed with SetControlLabels change
 * just the wording of messages, not which names are accepted.
 */
#include "ModelControls.h"

#include "DisplayKind.h"
#include "SubpixelValues.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The field of the state that the member pointers of Path lead to.
template <auto... Path, typename State>
auto &Field(State &state)
{
    // A left fold: the path &ControlState::tube, &TubeOptions::powerOn becomes state.tube.powerOn.
    // The reference is const when the state is, so the same helper serves the setters and the
    // getters.
    return (state .* ... .* Path);
}

// The path is a template argument, so the two lambdas need no captures. SetControl lets through 0
// and 1 by this range; a direct call of the setter takes every number but 0 as on.
template <auto... Path>
NamedControl Check(const char *name)
{
    return {name, {0, 1}, [](ControlState &s, int v) { Field<Path...>(s) = v != 0; },
            [](const ControlState &s) { return int(Field<Path...>(s)); }};
}

// The setter stores the number as it comes. The range is data beside it, and a caller that
// bypasses SetControl has to check it.
template <auto... Path>
NamedControl Value(const char *name, TrackRange range)
{
    return {name, range, [](ControlState &s, int v) { Field<Path...>(s) = v; },
            [](const ControlState &s) { return int(Field<Path...>(s)); }};
}

// Not stepped by a recording: the tube kind and the projection change the whole picture, the
// sweep runs at the values it starts with, and single captions come with showCaptionsRoehre.
NamedControl Unstepped(NamedControl control)
{
    // The control was passed by value, so the flag changes in the copy that goes into the table.
    control.steppedInRecordings = false;
    return control;
}

// An array element has no member pointer that Field could follow, so the channel's index is the
// template argument instead. It must lie within greyLevels.
template <int Channel>
NamedControl GreyLevel(const char *name)
{
    return {name, GreyLevelRange, [](ControlState &s, int v) { s.plasma.greyLevels[Channel] = v; },
            [](const ControlState &s) { return s.plasma.greyLevels[Channel]; }};
}

// BraunBtn and TVBtn write to pending fields but read tube.braunTube, so a value set through them
// can be read back only after FinishControls has run. The deflection tracks are listed with the
// Braun tube's range, which SetControl applies whatever the kind will be.
const std::vector<NamedControl> TubeControls{
    Check<&ControlState::tube, &TubeOptions::powerOn>("EinschaltenBtn"),
    Unstepped({"BraunBtn", {0, 1}, [](ControlState &s, int v) { s.braunBtn = v != 0; },
               [](const ControlState &s) { return int(s.tube.braunTube); }}),
    Unstepped({"TVBtn", {0, 1}, [](ControlState &s, int v) { s.tvBtn = v != 0; },
               [](const ControlState &s) { return int(!s.tube.braunTube); }}),
    // The television tube narrows both tracks; checked once the tube kind is known.
    Value<&ControlState::tube, &TubeOptions::horizontal>(
        "horizontalTrack", DeflectionTrackRange(DeflectionAxis::Horizontal, true)),
    Value<&ControlState::tube, &TubeOptions::vertical>(
        "verticalTrack", DeflectionTrackRange(DeflectionAxis::Vertical, true)),
    Value<&ControlState::tube, &TubeOptions::deflectionKind>("AblenkungRBs", {0, 1}),
    Unstepped(Check<&ControlState::autoDeflection>("AutoAblenkung")),
    Unstepped(Value<&ControlState::autoInterval>("AblenkungSpeedTrack", AutoIntervalRange)),
    Unstepped(Value<&ControlState::autoStep>("AutoAblenkungStep", AutoStepRange)),
    Check<&ControlState::tube, &TubeOptions::colorElectrons>("ColorElectronsCheck"),
    Value<&ControlState::tube, &TubeOptions::colorR>("ColorTrackR", ColourRange),
    Value<&ControlState::tube, &TubeOptions::colorG>("ColorTrackG", ColourRange),
    Value<&ControlState::tube, &TubeOptions::colorB>("ColorTrackB", ColourRange),
    Value<&ControlState::tube, &TubeOptions::beamProgress>("TubeLightProgress", BeamProgressRange),
    Unstepped(Check<&ControlState::tube, &TubeOptions::model3D>("Model3DCheck")),
    Check<&ControlState::tube, &TubeOptions::shadowMask>("LochmaskeCheck"),
    Check<&ControlState::tube, &TubeOptions::maskCloseUp>("MaskCloseUpCheck"),
    Check<&ControlState::tube, &TubeOptions::blackScreen>("BlackScreen"),
    Check<&ControlState::tube, &TubeOptions::showCaptions>("showCaptionsRoehre"),
    Unstepped(Check<&ControlState::tube, &TubeOptions::cathodeCaption>("KathodeCaption")),
    Unstepped(Check<&ControlState::tube, &TubeOptions::anodeCaption>("AnodeCaption")),
    Unstepped(Check<&ControlState::tube, &TubeOptions::deflectionCaption>("AblenkungCaption")),
    Unstepped(Check<&ControlState::tube, &TubeOptions::screenCaption>("LeuchtschirmCaption")),
    Value<&ControlState::tube, &TubeOptions::anodeVoltage>("AnodeVoltage", AnodeVoltageRange),
    Check<&ControlState::tube, &TubeOptions::graticule>("GraticuleCheck"),
};

// A subpixel's track is a view of its cell voltage: moving it sets the voltage it stands for.
template <SubpixelKind Kind>
NamedControl SubpixelTrack(const char *name)
{
    // Nothing is stored under the track's own name. LCDColorR and CellVoltageR lead to the same
    // voltage, so when both are set the later one wins; the same holds for green and blue.
    return {name, ColourRange, [](ControlState &s, int v) { SetValue(s.lcd, Kind, v); },
            [](const ControlState &s) { return ValueOf(s.lcd, Kind); }};
}

// LightMeter casts its number straight to MeterPlace, so LightMeterRange must not reach beyond
// that type's values.
const std::vector<NamedControl> LcdControls{
    Check<&ControlState::lcd, &LcdOptions::turnedOn>("LCDTurnedOn"),
    SubpixelTrack<SubpixelKind::Red>("LCDColorR"),
    SubpixelTrack<SubpixelKind::Green>("LCDColorG"),
    SubpixelTrack<SubpixelKind::Blue>("LCDColorB"),
    Value<&ControlState::lcd, &LcdOptions::lightProgress>("LCDLightProgress", LightProgressRange),
    Check<&ControlState::lcd, &LcdOptions::showCaptions>("showCaptionsLCD"),
    Check<&ControlState::lcd, &LcdOptions::showPixelR>("ShowPixelR"),
    Check<&ControlState::lcd, &LcdOptions::showPixelG>("ShowPixelG"),
    Check<&ControlState::lcd, &LcdOptions::showPixelB>("ShowPixelB"),
    Unstepped(Check<&ControlState::lcdFullSize>("fullSizedPixels")),
    Value<&ControlState::lcd, &LcdOptions::cellVoltageR>("CellVoltageR", CellVoltageRange),
    Value<&ControlState::lcd, &LcdOptions::cellVoltageG>("CellVoltageG", CellVoltageRange),
    Value<&ControlState::lcd, &LcdOptions::cellVoltageB>("CellVoltageB", CellVoltageRange),
    Unstepped({"LightMeter", LightMeterRange, [](ControlState &s, int v) { s.lcd.lightMeter = MeterPlace(v); },
               [](const ControlState &s) { return int(s.lcd.lightMeter); }}),
    Check<&ControlState::lcd, &LcdOptions::malus>("MalusCheck"),
    Value<&ControlState::lcd, &LcdOptions::analyserTurn>("AnalyserAngle", AnalyserAngleRange),
};

// Each side of the grid is checked alone, so 9999 by 9999 is a valid state here; bounding what
// gets drawn is left to the scene.
const std::vector<NamedControl> PlasmaControls{
    Value<&ControlState::plasma, &PlasmaOptions::pixelsX>("PlasmaPixelsX", PlasmaPixelsRange),
    Value<&ControlState::plasma, &PlasmaOptions::pixelsY>("PlasmaPixelsY", PlasmaPixelsRange),
    Check<&ControlState::plasma, &PlasmaOptions::hideRibs>("HideRibs"),
    Check<&ControlState::plasma, &PlasmaOptions::showCaptions>("showCaptionsPlasma"),
    Value<&ControlState::plasma, &PlasmaOptions::translateLayers>("PlasmaTranslateLayers", LayerShiftRange),
    GreyLevel<0>("GreyLevelR"),
    GreyLevel<1>("GreyLevelG"),
    GreyLevel<2>("GreyLevelB"),
    Check<&ControlState::plasma, &PlasmaOptions::subfieldTimeline>("SubfieldTimeline"),
};

// The deflection tracks take the tube kind's range, as their change handlers set it.
QString CheckDeflection(DeflectionAxis axis, int position, bool braunTube)
{
    // Both ends of the range count as inside. The control names in the message are written out
    // here and must stay equal to those in TubeControls.
    const TrackRange range = DeflectionTrackRange(axis, braunTube);
    if (position >= range.minimum && position <= range.maximum)
        return {};
    return QCoreApplication::translate("ModelControls", "%1 takes a whole number from %2 on the %3, not %4")
        .arg(axis == DeflectionAxis::Horizontal ? QStringLiteral("horizontalTrack") : QStringLiteral("verticalTrack"),
             RangeText(range.minimum, range.maximum),
             braunTube ? QCoreApplication::translate("ModelControls", "Braun tube")
                       : QCoreApplication::translate("ModelControls", "television tube"))
        .arg(position);
}

} // namespace

const std::vector<NamedControl> &ControlsOf(DisplayKind kind)
{
    // There is no default, so a compiler can warn when a new kind has no case; until it gets one,
    // that kind would receive the plasma table.
    switch (kind) {
    case DisplayKind::Tube:
        return TubeControls;
    case DisplayKind::Lcd:
        return LcdControls;
    case DisplayKind::Plasma:
        break;
    }
    return PlasmaControls;
}

// The match is exact, including upper and lower case. The pointer leads into a table that lives as
// long as the program, so callers may keep it; an unknown name gives null.
const NamedControl *FindControl(DisplayKind kind, const QString &name)
{
    for (const NamedControl &control : ControlsOf(kind))
        if (name == QLatin1String(control.name))
            return &control;
    return nullptr;
}

std::optional<DisplayKind> ModelNamed(const QString &name)
{
    // The reverse of ModelName, by comparing against each kind's name, so a name added there is
    // understood here as long as AllDisplayKinds lists its kind.
    for (DisplayKind kind : AllDisplayKinds)
        if (name == QLatin1String(ModelName(kind)))
            return kind;
    return std::nullopt;
}

QString RangeText(int minimum, int maximum)
{
    return QCoreApplication::translate("ModelControls", "%1 to %2").arg(minimum).arg(maximum);
}

std::optional<int> WholeNumber(const QString &text)
{
    // Nine digits at most keep the number within an int: 999999999 is below 2147483647, so toInt
    // needs no check. Ten digits are refused even with leading zeros, as are decimals and empty
    // text; "+5" gives 5.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!integer.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

namespace {

ControlLabels &InstalledLabels()
{
    // Created on first use, and empty until SetControlLabels is called, so callers test it before
    // calling it.
    static ControlLabels labels;
    return labels;
}

} // namespace

void SetControlLabels(ControlLabels labels)
{
    InstalledLabels() = std::move(labels);
}

QString ControlNameShown(DisplayKind kind, const char *name)
{
    // A missing label function and an empty label both fall back to the bare name. With the label
    // "Power", EinschaltenBtn would read EinschaltenBtn ("Power").
    const QString label = InstalledLabels() ? InstalledLabels()(kind, name) : QString();
    if (label.isEmpty())
        return QLatin1String(name);
    return QCoreApplication::translate("ModelControls", "%1 (\"%2\")").arg(QLatin1String(name), label);
}

QString SetControl(DisplayKind kind, ControlState &state, const QString &name, const QString &valueText)
{
    const NamedControl *control = FindControl(kind, name);
    if (!control) {
        QStringList names;
        for (const NamedControl &each : ControlsOf(kind))
            names << ControlNameShown(kind, each.name);
        // The text is chosen at run time, so both variants are marked for translation here and
        // translated below. They take the same three arguments; passing these in one arg call
        // keeps a %3 inside the user's name from being replaced.
        const char *list = InstalledLabels() ? QT_TRANSLATE_NOOP("ModelControls", "the %1 has no control \"%2\"; its "
                                                                 "controls, with what the panel calls them, are %3")
                                             : QT_TRANSLATE_NOOP("ModelControls", "the %1 has no control \"%2\"; its controls are %3");
        return QCoreApplication::translate("ModelControls", list)
            .arg(QLatin1String(ModelName(kind)), name, names.join(QStringLiteral(", ")));
    }
    const std::optional<int> value = WholeNumber(valueText);
    // ColorTrackR=101 is a whole number but lies above 100, so it gets the same message as
    // ColorTrackR=red, with "0 to 100" as the range.
    if (!value || *value < control->range.minimum || *value > control->range.maximum)
        return QCoreApplication::translate("ModelControls", "%1 takes a whole number from %2, not \"%3\"")
            .arg(ControlNameShown(kind, control->name), RangeText(control->range.minimum, control->range.maximum),
                 valueText);
    // Applied last, so a refused setting leaves the state untouched. For a tube the state is still
    // provisional until FinishControls.
    control->apply(state, *value);
    return {};
}

QString FinishControls(ControlState &state)
{
    TubeOptions &tube = state.tube;
    // An error just when both buttons were set and agree, as 1 and 1 or 0 and 0. Setting one of
    // them is enough.
    if (state.braunBtn && state.tvBtn && *state.braunBtn == *state.tvBtn)
        return QCoreApplication::translate("ModelControls", "BraunBtn and TVBtn: exactly one of the two is down, so one is 1 and the other 0");
    // If both are set they differ by now, so TVBtn alone can decide. TVBtn=0 gives the Braun tube,
    // BraunBtn=0 without TVBtn the television tube, and neither button the Braun tube.
    tube.braunTube = state.tvBtn ? !*state.tvBtn : state.braunBtn.value_or(true);
    // The pending values are used up here. A further call with no button set therefore picks the
    // Braun tube again.
    state.braunBtn.reset();
    state.tvBtn.reset();
    // This has to wait for the tube kind, since a position good on one tube may be out of range on
    // the other. On an error the kind is already stored but the maxima are not, so the state is
    // only half finished.
    for (DeflectionAxis axis : {DeflectionAxis::Horizontal, DeflectionAxis::Vertical}) {
        const int position = axis == DeflectionAxis::Horizontal ? tube.horizontal : tube.vertical;
        if (const QString error = CheckDeflection(axis, position, tube.braunTube); !error.isEmpty())
            return error;
    }
    // Reached once both positions have passed, so that positions and maxima in a finished state
    // belong to the same tube kind.
    tube.horizontalMax = DeflectionTrackRange(DeflectionAxis::Horizontal, tube.braunTube).maximum;
    tube.verticalMax = DeflectionTrackRange(DeflectionAxis::Vertical, tube.braunTube).maximum;
    return {};
}

// Each model's options hold their own copy of the scheme. ColourSchemeOf reads the tube's copy for
// all three, so a change that bypasses this function can make its answer wrong for the other
// models.
void SetColourScheme(ControlState &state, ColourScheme scheme)
{
    state.tube.colours = scheme;
    state.lcd.colours = scheme;
    state.plasma.colours = scheme;
}

ColourScheme ColourSchemeOf(const ControlState &state)
{
    return state.tube.colours;
}

void RunAutoDeflection(ControlState &state, int ticks)
{
    TubeOptions &tube = state.tube;
    // The limits depend on the tube kind, which the loop does not change, so they are fetched
    // once.
    const TrackRange horizontal = DeflectionTrackRange(DeflectionAxis::Horizontal, tube.braunTube);
    const TrackRange vertical = DeflectionTrackRange(DeflectionAxis::Vertical, tube.braunTube);
    // Each tick starts from the positions the last one left, so the result depends on where the
    // tracks stood. Zero or negative ticks change nothing; autoInterval and the autoDeflection
    // switch play no part here.
    for (int tick = 0; tick < ticks; ++tick) {
        const DeflectionPositions next =
            NextAutoDeflection(tube.horizontal, horizontal.minimum, horizontal.maximum, tube.vertical,
                               vertical.minimum, vertical.maximum, state.autoStep);
        tube.horizontal = next.horizontal;
        tube.vertical = next.vertical;
    }
}
