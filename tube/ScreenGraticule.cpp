/*
 * Draws the scale as GL lines in the screen's y and z, then writes the numbers as labels in a
 * plane turned to face the viewer. All spacings derive from MetresPerSceneUnit, so the scale
 * follows the size of the real tube's screen. The lines are drawn untextured and finished before
 * the captions' state is set up.
 */
#include "ScreenGraticule.h"

#include "DemonstrationTube.h"
#include "Primitives.h"
#include "TubeColours.h"

#include <QString>
#include <string>
#include <vector>

namespace {

// In front of the screen (8) and behind the phosphor dots (8.005).
constexpr float GraticuleX = 8.002f;
constexpr float Half = 4;  // the screen's half width
constexpr double MillimetresPerUnit = MetresPerSceneUnit * 1e3;
// With 10 mm to a scene unit this is 1 unit, and the tick spacing is 0.2.
constexpr float Centimetre = static_cast<float>(10 / MillimetresPerUnit);
constexpr float TickSpacing = static_cast<float>(2 / MillimetresPerUnit);
constexpr float TickHalfLength = 0.06f;
constexpr float LabelSize = 0.3f;

void Line(float y1, float z1, float y2, float z2)
{
    glVertex3f(GraticuleX, y1, z1);
    glVertex3f(GraticuleX, y2, z2);
}

} // namespace

void DrawScreenGraticule(ColourScheme scheme, float pixelScale, GLuint fontTexture)
{
    const SceneColour &colour = TubeColours.graticule.In(scheme);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    SetColour4(colour);
    glLineWidth(pixelScale);
    glBegin(GL_LINES);
    // Adding 0.5 rounds to the nearest count, so a quotient just under 4 does not lose the
    // outermost line. Here it gives 4 lines and 20 ticks on either side of the middle.
    const int lines = static_cast<int>(Half / Centimetre + 0.5f);
    for (int i = -lines; i <= lines; ++i) {
        const float at = static_cast<float>(i) * Centimetre;
        Line(at, -Half, at, Half);
        Line(-Half, at, Half, at);
    }
    const int ticks = static_cast<int>(Half / TickSpacing + 0.5f);
    for (int i = -ticks; i <= ticks; ++i) {
        const float at = static_cast<float>(i) * TickSpacing;
        Line(at, -TickHalfLength, at, TickHalfLength);
        Line(-TickHalfLength, at, TickHalfLength, at);
    }
    glEnd();
    glLineWidth(2 * pixelScale);

    // Millimetres along the axes, read from in front: the screen's right is -z.
    BeginCaptions(scheme);
    const SceneColour ink = LabelColour(scheme, colour);
    std::vector<PlacedLabel> labels;
    // Leaves out the lines on the screen's edges as well as the middle, so the numbers run from
    // -30 to 30.
    for (int i = -lines + 1; i < lines; ++i) {
        if (i == 0)
            continue;
        // Lines lie 10 mm apart, so the index times 10 is the distance; this must change with
        // Centimetre.
        const std::u16string text = QString::number(i * 10).toStdU16String();
        const float at = static_cast<float>(i) * Centimetre;
        // Centred on their line just above the horizontal axis; beside the vertical one.
        labels.push_back({text, at - LabelSize * static_cast<float>(text.size() + 1) / 4, LabelSize * 0.1f});
        labels.push_back({text, TickHalfLength - LabelSize / 2, at + LabelSize * 0.1f});
    }
    labels.push_back({u"mm", Half - 3 * LabelSize, -Half + LabelSize * 0.3f});
    glPushMatrix();
    // Puts the labels at 8.003, in front of the lines but still behind the phosphor dots. The turn
    // maps a label's x to -z, so text runs to the viewer's right.
    glTranslatef(GraticuleX + 0.001f, 0, 0);
    glRotatef(90, 0, 1, 0);
    DrawLabels(labels, fontTexture, 0, LabelSize, ink.red, ink.green, ink.blue);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
}
