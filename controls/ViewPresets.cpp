/*
 * Looks up the fixed viewing directions by name and turns a pose to one of them. An unknown name
 * makes ViewPresetNamed throw, while FindViewPreset returns null so that a user's typing error can
 * be answered with ViewPresetNames.
 */
#include "ViewPresets.h"

#include <QStringList>
#include <stdexcept>
#include <string_view>

const ViewPreset &ViewPresetNamed(const char *name)
{
    // The string_view makes this compare characters, not pointer addresses.
    for (const ViewPreset &preset : ViewPresets)
        if (std::string_view(preset.name) == name)
            return preset;
    throw std::invalid_argument(name);
}

const ViewPreset *FindViewPreset(const QString &name)
{
    for (const ViewPreset &preset : ViewPresets)
        if (name == QLatin1String(preset.name))
            return &preset;
    return nullptr;
}

QString ViewPresetNames()
{
    QStringList names;
    for (const ViewPreset &preset : ViewPresets)
        names << QLatin1String(preset.name);
    return names.join(QStringLiteral(", "));
}

void TurnToPreset(ViewPose &pose, const ViewPreset &preset)
{
    pose.RotationX = preset.rotationX;
    pose.RotationY = preset.rotationY;
    pose.RotationZ = preset.rotationZ;
}
