#include "RenderRequest.h"

#include "ControlRanges.h"
#include "PictureFile.h"
#include "TubeControls.h"
#include "ViewPresets.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QString RenderOption = QStringLiteral("render");
const QString SizeOption = QStringLiteral("size");
const QString OutputOption = QStringLiteral("output");
const QString SetOption = QStringLiteral("set");
const QString ViewOption = QStringLiteral("view");
const QString PerspectiveOption = QStringLiteral("perspective");
const QString PoseOption = QStringLiteral("pose");
const QString FramesOption = QStringLiteral("frames");

constexpr int LargestSide = 16384;  // llvmpipe's largest framebuffer
constexpr int MostFrames = 1000000;

// Everything --set can reach, before it becomes a request.
struct ControlState {
    TubeOptions tube;
    std::optional<bool> braunBtn;  // the two buttons of one group: exactly one is down
    std::optional<bool> tvBtn;
    int autoStep = 1;
    LcdOptions lcd;
    bool lcdFullSize = false;
    PlasmaOptions plasma;
};

struct Control {
    const char *name;
    int minimum, maximum;
    std::function<void(ControlState &, int)> apply;
};

Control Check(const char *name, std::function<bool &(ControlState &)> field)
{
    return {name, 0, 1, [field](ControlState &s, int v) { field(s) = v != 0; }};
}

Control Value(const char *name, TrackRange range, std::function<int &(ControlState &)> field)
{
    return {name, range.minimum, range.maximum, [field](ControlState &s, int v) { field(s) = v; }};
}

std::vector<Control> ControlsOf(DisplayKind kind)
{
    switch (kind) {
    case DisplayKind::Tube:
        return {
            Check("EinschaltenBtn", [](ControlState &s) -> bool & { return s.tube.powerOn; }),
            {"BraunBtn", 0, 1, [](ControlState &s, int v) { s.braunBtn = v != 0; }},
            {"TVBtn", 0, 1, [](ControlState &s, int v) { s.tvBtn = v != 0; }},
            // The television tube narrows both tracks; checked once the tube kind is known.
            Value("horizontalTrack", DeflectionTrackRange(DeflectionAxis::Horizontal, true), [](ControlState &s) -> int & { return s.tube.horizontal; }),
            Value("verticalTrack", DeflectionTrackRange(DeflectionAxis::Vertical, true), [](ControlState &s) -> int & { return s.tube.vertical; }),
            Value("AblenkungRBs", {0, 1}, [](ControlState &s) -> int & { return s.tube.deflectionKind; }),
            Value("AutoAblenkungStep", AutoStepRange, [](ControlState &s) -> int & { return s.autoStep; }),
            Check("ColorElectronsCheck", [](ControlState &s) -> bool & { return s.tube.colorElectrons; }),
            Value("ColorTrackR", ColourRange, [](ControlState &s) -> int & { return s.tube.colorR; }),
            Value("ColorTrackG", ColourRange, [](ControlState &s) -> int & { return s.tube.colorG; }),
            Value("ColorTrackB", ColourRange, [](ControlState &s) -> int & { return s.tube.colorB; }),
            Value("TubeLightProgress", BeamProgressRange, [](ControlState &s) -> int & { return s.tube.beamProgress; }),
            Check("Model3DCheck", [](ControlState &s) -> bool & { return s.tube.model3D; }),
            Check("LochmaskeCheck", [](ControlState &s) -> bool & { return s.tube.shadowMask; }),
            Check("BlackScreen", [](ControlState &s) -> bool & { return s.tube.blackScreen; }),
            Check("showCaptionsRoehre", [](ControlState &s) -> bool & { return s.tube.showCaptions; }),
            Check("KathodeCaption", [](ControlState &s) -> bool & { return s.tube.cathodeCaption; }),
            Check("AnodeCaption", [](ControlState &s) -> bool & { return s.tube.anodeCaption; }),
            Check("AblenkungCaption", [](ControlState &s) -> bool & { return s.tube.deflectionCaption; }),
            Check("LeuchtschirmCaption", [](ControlState &s) -> bool & { return s.tube.screenCaption; }),
        };
    case DisplayKind::Lcd:
        return {
            Check("LCDTurnedOn", [](ControlState &s) -> bool & { return s.lcd.turnedOn; }),
            Value("LCDColorR", ColourRange, [](ControlState &s) -> int & { return s.lcd.colorR; }),
            Value("LCDColorG", ColourRange, [](ControlState &s) -> int & { return s.lcd.colorG; }),
            Value("LCDColorB", ColourRange, [](ControlState &s) -> int & { return s.lcd.colorB; }),
            Value("LCDLightProgress", LightProgressRange, [](ControlState &s) -> int & { return s.lcd.lightProgress; }),
            Check("showCaptionsLCD", [](ControlState &s) -> bool & { return s.lcd.showCaptions; }),
            Check("ShowPixelR", [](ControlState &s) -> bool & { return s.lcd.showPixelR; }),
            Check("ShowPixelG", [](ControlState &s) -> bool & { return s.lcd.showPixelG; }),
            Check("ShowPixelB", [](ControlState &s) -> bool & { return s.lcd.showPixelB; }),
            Check("fullSizedPixels", [](ControlState &s) -> bool & { return s.lcdFullSize; }),
        };
    case DisplayKind::Plasma:
        return {
            Value("PlasmaPixelsX", PlasmaPixelsRange, [](ControlState &s) -> int & { return s.plasma.pixelsX; }),
            Value("PlasmaPixelsY", PlasmaPixelsRange, [](ControlState &s) -> int & { return s.plasma.pixelsY; }),
            Check("HideRibs", [](ControlState &s) -> bool & { return s.plasma.hideRibs; }),
            Check("showCaptionsPlasma", [](ControlState &s) -> bool & { return s.plasma.showCaptions; }),
            Value("PlasmaTranslateLayers", LayerShiftRange, [](ControlState &s) -> int & { return s.plasma.translateLayers; }),
        };
    }
    return {};
}

QString RangeText(int minimum, int maximum)
{
    return QStringLiteral("%1 to %2").arg(minimum).arg(maximum);
}

std::optional<int> WholeNumber(const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!integer.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<DisplayKind> ModelNamed(const QString &name)
{
    if (name == QLatin1String("tube"))
        return DisplayKind::Tube;
    if (name == QLatin1String("lcd"))
        return DisplayKind::Lcd;
    if (name == QLatin1String("plasma"))
        return DisplayKind::Plasma;
    return std::nullopt;
}

// One --set NAME=VALUE; returns the error, if any.
QString ApplySetting(const std::vector<Control> &controls, const QString &setting, ControlState &state,
                     const QString &model)
{
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return QStringLiteral("--set expects NAME=VALUE, not \"%1\"").arg(setting);
    const QString name = setting.left(equals);
    const QString text = setting.mid(equals + 1);
    for (const Control &control : controls) {
        if (name != QLatin1String(control.name))
            continue;
        const std::optional<int> value = WholeNumber(text);
        if (!value || *value < control.minimum || *value > control.maximum)
            return QStringLiteral("%1 takes a whole number from %2, not \"%3\"")
                .arg(name, RangeText(control.minimum, control.maximum), text);
        control.apply(state, *value);
        return {};
    }
    QStringList names;
    for (const Control &control : controls)
        names << QLatin1String(control.name);
    return QStringLiteral("the %1 has no control \"%2\"; its controls are %3").arg(model, name, names.join(QStringLiteral(", ")));
}

// The deflection tracks take the tube kind's range, as their change handlers set it.
QString CheckDeflection(DeflectionAxis axis, int position, bool braunTube)
{
    const TrackRange range = DeflectionTrackRange(axis, braunTube);
    if (position >= range.minimum && position <= range.maximum)
        return {};
    return QStringLiteral("%1 takes a whole number from %2 on the %3, not %4")
        .arg(axis == DeflectionAxis::Horizontal ? QStringLiteral("horizontalTrack") : QStringLiteral("verticalTrack"),
             RangeText(range.minimum, range.maximum),
             braunTube ? QStringLiteral("Braun tube") : QStringLiteral("television tube"))
        .arg(position);
}

QString ParsePose(const QString &text, ViewPose &pose)
{
    const QStringList parts = text.split(QLatin1Char(','));
    float *fields[] = {&pose.RotationX, &pose.RotationY, &pose.RotationZ, &pose.TranslationX,
                       &pose.TranslationY, &pose.TranslationZ, &pose.Scale};
    const QString usage = QStringLiteral(
        "--pose takes seven numbers separated by commas: rotation X, Y, Z, translation X, Y, Z, scale "
        "(as the Information page shows them), not \"%1\"").arg(text);
    if (parts.size() != 7)
        return usage;
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        const float value = parts[i].trimmed().toFloat(&ok);
        if (!ok || !std::isfinite(value))
            return usage;
        *fields[i] = value;
    }
    return {};
}

} // namespace

void AddRenderOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {RenderOption, QStringLiteral("Render a picture of MODEL (tube, lcd or plasma) without a window."),
         QStringLiteral("MODEL")},
        {SizeOption, QStringLiteral("The picture's size in pixels, e.g. 1920x1080 (default: the model window's size)."),
         QStringLiteral("WIDTHxHEIGHT")},
        {OutputOption, QStringLiteral("The picture file: PNG, or JPEG when the name ends in .jpg or .jpeg."),
         QStringLiteral("FILE")},
        {SetOption, QStringLiteral("Set a control of the model, by its name, e.g. horizontalTrack=40 (check boxes and "
                                   "buttons take 0 or 1). Repeat for more controls."),
         QStringLiteral("NAME=VALUE")},
        {ViewOption, QStringLiteral("A fixed direction: front, behind, left, right, above, below or diagonal."),
         QStringLiteral("DIRECTION")},
        {PerspectiveOption, QStringLiteral("Perspective instead of orthogonal projection (ticks \"3D Model\" as the button does).")},
        {PoseOption, QStringLiteral("The whole pose: rotation X,Y,Z, translation X,Y,Z and scale, as on the Information page."),
         QStringLiteral("RX,RY,RZ,TX,TY,TZ,S")},
        {FramesOption, QStringLiteral("Run the tube's automatic deflection for N ticks first."), QStringLiteral("N")},
    });
}

bool AsksForRender(const QCommandLineParser &parser)
{
    return parser.isSet(RenderOption);
}

QString StrayRenderOption(const QCommandLineParser &parser)
{
    for (const QString &name : {SizeOption, OutputOption, SetOption, ViewOption, PerspectiveOption, PoseOption,
                                FramesOption}) {
        if (parser.isSet(name))
            return name;
    }
    return {};
}

RenderParse ParseRenderRequest(const QCommandLineParser &parser)
{
    RenderParse result;
    RenderRequest &request = result.request;
    const auto fail = [&result](const QString &error) {
        result.error = error;
        return result;
    };

    const QString modelName = parser.value(RenderOption);
    const std::optional<DisplayKind> kind = ModelNamed(modelName);
    if (!kind)
        return fail(QStringLiteral("--render takes tube, lcd or plasma, not \"%1\"").arg(modelName));
    request.kind = *kind;
    request.pose = InitialPose(*kind);
    const DisplayKindTraits &traits = TraitsOf(*kind);
    request.size = QSize(traits.clientWidth, traits.clientHeight);

    if (parser.isSet(SizeOption)) {
        static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
        const QString text = parser.value(SizeOption);
        const QRegularExpressionMatch match = sizePattern.match(text);
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
            return fail(QStringLiteral("--size takes WIDTHxHEIGHT, each from %1, not \"%2\"")
                            .arg(RangeText(1, LargestSide), text));
        request.size = QSize(width, height);
    }

    request.output = parser.value(OutputOption);
    if (request.output.isEmpty())
        return fail(QStringLiteral("--output FILE is needed: where the picture goes"));

    if (parser.isSet(ViewOption) && parser.isSet(PoseOption))
        return fail(QStringLiteral("--view and --pose both set the rotations; give one of them"));
    if (parser.isSet(PoseOption)) {
        if (const QString error = ParsePose(parser.value(PoseOption), request.pose); !error.isEmpty())
            return fail(error);
    }
    if (parser.isSet(ViewOption)) {
        const QString direction = parser.value(ViewOption);
        const ViewPreset *chosen = nullptr;
        QStringList names;
        for (const ViewPreset &preset : ViewPresets) {
            names << QLatin1String(preset.name);
            if (direction == QLatin1String(preset.name))
                chosen = &preset;
        }
        if (!chosen)
            return fail(QStringLiteral("--view takes %1, not \"%2\"").arg(names.join(QStringLiteral(", ")), direction));
        request.pose.RotationX = chosen->rotationX;
        request.pose.RotationY = chosen->rotationY;
        request.pose.RotationZ = chosen->rotationZ;
    }

    ControlState state;
    // The projection buttons tick "3D Model"; a --set afterwards may untick it again.
    request.orthographic = !parser.isSet(PerspectiveOption);
    state.tube.model3D = !request.orthographic;
    const std::vector<Control> controls = ControlsOf(*kind);
    for (const QString &setting : parser.values(SetOption))
        if (const QString error = ApplySetting(controls, setting, state, QLatin1String(ModelName(*kind)));
            !error.isEmpty())
            return fail(error);

    int frames = 0;
    if (parser.isSet(FramesOption)) {
        if (*kind != DisplayKind::Tube)
            return fail(QStringLiteral("--frames runs the tube's automatic deflection; the %1 has none").arg(modelName));
        const std::optional<int> value = WholeNumber(parser.value(FramesOption));
        if (!value || *value < 0 || *value > MostFrames)
            return fail(QStringLiteral("--frames takes a whole number from %1, not \"%2\"")
                            .arg(RangeText(0, MostFrames), parser.value(FramesOption)));
        frames = *value;
    }

    TubeOptions &tube = state.tube;
    if (state.braunBtn && state.tvBtn && *state.braunBtn == *state.tvBtn)
        return fail(QStringLiteral("BraunBtn and TVBtn: exactly one of the two is down, so one is 1 and the other 0"));
    tube.braunTube = state.tvBtn ? !*state.tvBtn : state.braunBtn.value_or(true);
    for (DeflectionAxis axis : {DeflectionAxis::Horizontal, DeflectionAxis::Vertical}) {
        const int position = axis == DeflectionAxis::Horizontal ? tube.horizontal : tube.vertical;
        if (const QString error = CheckDeflection(axis, position, tube.braunTube); !error.isEmpty())
            return fail(error);
    }
    const TrackRange horizontal = DeflectionTrackRange(DeflectionAxis::Horizontal, tube.braunTube);
    const TrackRange vertical = DeflectionTrackRange(DeflectionAxis::Vertical, tube.braunTube);
    tube.horizontalMax = horizontal.maximum;
    tube.verticalMax = vertical.maximum;
    for (int tick = 0; tick < frames; ++tick) {
        const DeflectionPositions next =
            NextAutoDeflection(tube.horizontal, horizontal.minimum, horizontal.maximum, tube.vertical,
                               vertical.minimum, vertical.maximum, state.autoStep);
        tube.horizontal = next.horizontal;
        tube.vertical = next.vertical;
    }

    request.tube = tube;
    request.lcd = state.lcd;
    request.lcdFullSize = state.lcdFullSize;
    request.plasma = state.plasma;
    return result;
}
