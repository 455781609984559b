/*
 * Reads single command-line values: a control setting, a view pose, a picture size and a frame
 * count. ApplySetting and ParseFrameCount lean on ModelControls for control lookup and
 * whole-number syntax, while the pose and size readers parse their own formats.
 */
#include "CommandLineValues.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

constexpr int LargestSide = 16384;  // llvmpipe's largest framebuffer
constexpr int MostFrames = 1000000;

} // namespace

QString ApplySetting(DisplayKind kind, const QString &setting, ControlState &state)
{
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    // -1 means there is no equals sign and 0 means the name before it is empty, as in "=5". Only
    // the first sign splits, so "A=1=2" hands on the value "1=2", which SetControl then refuses.
    if (equals <= 0)
        return QStringLiteral("--set expects NAME=VALUE, not \"%1\"").arg(setting);
    return SetControl(kind, state, setting.left(equals), setting.mid(equals + 1));
}

QString ParsePose(const QString &text, ViewPose &pose)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // The order here is the order of the numbers in the option, so it must match the usage text
    // below.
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
        // toFloat accepts "nan" and "inf" as good numbers, hence the separate finite test.
        if (!ok || !std::isfinite(value))
            return usage;
        *fields[i] = value;
    }
    return {};
}

QString ParsePictureSize(const QString &text, QSize &size)
{
    // Six digits at most keep toInt from overflowing. Text that does not match becomes 0 by 0 and
    // fails the same range test as a typed "0x600".
    static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
    const QRegularExpressionMatch match = sizePattern.match(text);
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        return QStringLiteral("--size takes WIDTHxHEIGHT, each from %1, not \"%2\"").arg(RangeText(1, LargestSide), text);
    size = QSize(width, height);
    return {};
}

QString ParseFrameCount(const QString &text, int &frames)
{
    const std::optional<int> value = WholeNumber(text);
    if (!value || *value < 0 || *value > MostFrames)
        return QStringLiteral("--frames takes a whole number from %1, not \"%2\"").arg(RangeText(0, MostFrames), text);
    frames = *value;
    return {};
}
