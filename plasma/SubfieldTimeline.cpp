/*
 * Draws the strip in two passes over one layout: band, boxes and cursor go out as a single batch
 * of quads, then the weights follow as captions. SubfieldTimelineLayout turns window width and
 * pixel scale into positions, and the layout's own methods turn moments in microseconds into x, so
 * that boxes, sustain parts and cursor agree. The times come from SubfieldTiming, and each
 * channel's grey level decides which of its boxes are lit.
 */
#include "SubfieldTimeline.h"

#include <QString>
#include <string>

#include "PlasmaColours.h"
#include "PlasmaSubfields.h"
#include "Primitives.h"

namespace {

constexpr float Margin = 8;
constexpr float RowHeight = 10;
constexpr float RowGap = 3;
constexpr float LabelSize = 14;

// A corner after another, inside a glBegin(GL_QUADS): the whole strip is one batch.
void Quad(const PixelRect &r)
{
    glVertex2f(r.left, r.bottom);
    glVertex2f(r.left + r.width, r.bottom);
    glVertex2f(r.left + r.width, r.bottom + r.height);
    glVertex2f(r.left, r.bottom + r.height);
}

// The box less a pixel on each side, so that neighbouring boxes stand apart without outlines.
PixelRect Inset(PixelRect r, float pixelScale)
{
    return {r.left + pixelScale, r.bottom, r.width - 2 * pixelScale, r.height};
}

// Alpha stays as it is: dimming changes the colour, not how much of the band shows through.
SceneColour Scaled(SceneColour c, float share)
{
    c.red *= share;
    c.green *= share;
    c.blue *= share;
    return c;
}

} // namespace

PixelRect TimelineLayout::Subfield(int channel, int subfield) const
{
    const SubfieldSpan span = SubfieldTiming(subfield);
    const float left = XAt(span.start);
    return {left, rowBottom[channel], XAt(span.end) - left, rowHeight};
}

// Shares its right edge with Subfield; only the left edge differs, by the time before the sustain
// phase.
PixelRect TimelineLayout::Sustain(int channel, int subfield) const
{
    const SubfieldSpan span = SubfieldTiming(subfield);
    const float left = XAt(span.sustainStart);
    return {left, rowBottom[channel], XAt(span.end) - left, rowHeight};
}

// In a window 816 wide at scale 1, 5000 of the 20 000 microseconds lie at 8 + 0.25 * 800 = 208.
float TimelineLayout::XAt(double timeUs) const
{
    return timeLeft + static_cast<float>(timeUs / PicturePeriodUs) * timeWidth;
}

TimelineLayout SubfieldTimelineLayout(int windowWidth, float pixelScale)
{
    const float s = pixelScale;
    TimelineLayout layout{};
    layout.timeLeft = Margin * s;
    layout.timeWidth = static_cast<float>(windowWidth) - 2 * Margin * s;
    layout.rowHeight = RowHeight * s;
    // GL's y grows upwards, so red gets the largest offset to be on top: at scale 1 the rows start
    // at 34, 21 and 8. The weights then sit at 34 + 10 + 3 = 47, and the band ends at 47 + 14 + 4
    // = 65.
    for (int channel = 0; channel < 3; ++channel)
        layout.rowBottom[channel] = Margin * s + (2 - channel) * (RowHeight + RowGap) * s;
    layout.labelBottom = layout.rowBottom[0] + layout.rowHeight + RowGap * s;
    layout.labelSize = LabelSize * s;
    layout.band = {0, 0, static_cast<float>(windowWidth), layout.labelBottom + layout.labelSize + Margin * s / 2};
    return layout;
}

void DrawSubfieldTimeline(const PlasmaOptions &options, GLuint fontTexture, float pixelScale)
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const TimelineLayout layout = SubfieldTimelineLayout(viewport[2], pixelScale);
    const ColourScheme scheme = options.colours;

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The frame's depth values would otherwise hide parts of the strip; with the test off nothing
    // is written to the depth buffer either.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glBegin(GL_QUADS);
    SetColour4(PlasmaColours.timelineBand.In(scheme));
    Quad(layout.band);
    const SchemeColour *const channelColours[] = {&PlasmaColours.redPhosphor, &PlasmaColours.greenPhosphor,
                                                  &PlasmaColours.bluePhosphor};
    for (int channel = 0; channel < 3; ++channel) {
        SceneColour lit = channelColours[channel]->In(scheme);
        // A lit box must cover the band fully, whatever alpha the phosphor colour has in the
        // scene.
        lit.alpha = 1;
        for (int subfield = 0; subfield < SubfieldCount; ++subfield) {
            const PixelRect box = Inset(layout.Subfield(channel, subfield), pixelScale);
            if (!SubfieldLit(options.greyLevels[channel], subfield)) {
                SetColour4(PlasmaColours.timelineEmpty.In(scheme));
                Quad(box);
                continue;
            }
            SetColour4(Scaled(lit, 0.45f));
            Quad(box);
            SetColour4(lit);
            const PixelRect sustain = layout.Sustain(channel, subfield);
            // The width runs to the inset box's right edge, not the sustain phase's own, which
            // would fill the gap to the next subfield.
            Quad({sustain.left, sustain.bottom, box.left + box.width - sustain.left, sustain.height});
        }
    }
    // The cursor, over all three rows.
    const float x = layout.XAt(TimeInPeriod(options.periodTimeUs));
    SetColour4(PlasmaColours.timelineCursor.In(scheme));
    Quad({x - pixelScale, layout.rowBottom[2] - 2 * pixelScale, 2 * pixelScale,
          layout.rowBottom[0] + layout.rowHeight - layout.rowBottom[2] + 4 * pixelScale});
    glEnd();

    std::vector<PlacedLabel> weights;
    for (int subfield = 0; subfield < SubfieldCount; ++subfield) {
        // Any channel would do: the rows share their x positions, and only left and width are used
        // here.
        const PixelRect box = layout.Subfield(0, subfield);
        const std::u16string text = QString::number(SubfieldWeight(subfield)).toStdU16String();
        // Glyphs start half a size in and advance by half a size.
        const float textWidth = static_cast<float>(text.size() + 2) * layout.labelSize / 2;
        // A two-digit weight at size 14 takes (2 + 2) * 7 = 28 pixels; a text wider than its box
        // sticks out equally on both sides.
        weights.push_back({text, box.left + (box.width - textWidth) / 2, layout.labelBottom});
    }
    BeginCaptions(scheme);
    const SceneColour ink = LabelColour(scheme, PlasmaColours.timelineInk.In(scheme));
    DrawLabels(weights, fontTexture, 0, layout.labelSize, ink.red, ink.green, ink.blue);

    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Switched on outright, not restored to a saved state, so the caller is expected to have had
    // it on.
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
