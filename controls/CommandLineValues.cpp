/*
 * Turns the text of single options into typed values, refusing bad text with a message that quotes
 * it. Pose, size and frame count are stored after their checks have passed, so a refused text
 * leaves the caller's variable as it was. A setting is merely split here; SetControl looks up its
 * name and checks its value.
 */
#include "CommandLineValues.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int LargestSide = 16384;  // llvmpipe's largest framebuffer
constexpr int MostFrames = 1000000;

} // namespace

QString ApplySetting(DisplayKind kind, const QString &setting, ControlState &state)
{
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    // Zero is refused as well, since "=5" has no name. The first equals sign splits, so a second
    // one becomes part of the value.
    if (equals <= 0)
        return QStringLiteral("--set expects NAME=VALUE, not \"%1\"").arg(setting);
    return SetControl(kind, state, setting.left(equals), setting.mid(equals + 1));
}

int ReadPoseNumbers(const std::array<double, 7> &numbers, ViewPose &pose)
{
    // The negated comparison matters: NaN compares false, so it is caught together with infinity
    // and doubles such as 1e39 that do not fit a float.
    for (int i = 0; i < 7; ++i)
        if (!(std::abs(numbers[i]) <= std::numeric_limits<float>::max()))
            return i;
    float *fields[] = {&pose.RotationX, &pose.RotationY, &pose.RotationZ, &pose.TranslationX,
                       &pose.TranslationY, &pose.TranslationZ, &pose.Scale};
    for (int i = 0; i < 7; ++i)
        *fields[i] = static_cast<float>(numbers[i]);
    return -1;
}

QString ParsePose(const QString &text, ViewPose &pose)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const QString usage = QStringLiteral(
        "--pose takes seven numbers separated by commas: rotation X, Y, Z, translation X, Y, Z, scale "
        "(as the Information page shows them), not \"%1\"").arg(text);
    if (parts.size() != 7)
        return usage;
    std::array<double, 7> numbers;
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok)
            numbers[i] = std::nan("");
    }
    return ReadPoseNumbers(numbers, pose) < 0 ? QString() : usage;
}

QString ParsePictureSize(const QString &text, QSize &size)
{
    static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})$"));
    const QRegularExpressionMatch match = sizePattern.match(text);
    // No match gives 0, which the check below refuses; six digits cannot overflow toInt.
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
