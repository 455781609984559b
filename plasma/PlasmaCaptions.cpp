/*
 * Draws a cell's captions and leader lines from fixed tables in the cell's own coordinates.
 * DrawPlasmaCaptions sets the caption blending once, then draws the front, middle and rear groups
 * in turn, moving the front and rear ones with their layers. Texts stay untranslated in the tables
 * and are translated at each drawing, so a change of language needs no rebuilding here.
 */
#include "PlasmaCaptions.h"

#include <QCoreApplication>
#include <span>

#include "PlasmaColours.h"
#include "Primitives.h"

namespace {

struct Caption {
    // QT_TRANSLATE_NOOP only marks a text for extraction; its context must match the one
    // DrawCaptions passes to translate. The gas formula is left unmarked, and translate returns a
    // text without a translation as it is.
    const char *text;  // drawn in the user's language
    float x, y, z, size;
};

constexpr Caption FrontCaptionsBeforeLines[] = {
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Front Plate Glass"), -1.5f, -0.75f, 0, 0.3f},
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Display Electrode"), -1.3f, -1.5f, 0, 0.25f},
};
constexpr Caption FrontCaptionsAfterLines[] = {
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Dielectric Layer"), -1.25f, -1.75f, 0.4f, 0.25f},
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Coating (MgO)"), -1, -2, 0, 0.25f},
};
// The three channels lie 2 units apart in x, so these captions repeat at that spacing, as in
// -2.75, -0.75 and 1.25.
constexpr Caption MiddleCaptions[] = {
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Gas Mixture"), -0.75f, -2.3f, 0, 0.2f},  {"(Xe, Ne, He)", -0.8f, -2.5f, 0, 0.2f},
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Gas Mixture"), -2.75f, -2.3f, 0, 0.2f},  {"(Xe, Ne, He)", -2.8f, -2.5f, 0, 0.2f},
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Gas Mixture"), 1.25f, -2.3f, 0, 0.2f},   {"(Xe, Ne, He)", 1.2f, -2.5f, 0, 0.2f},
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Phosphor"), -0.5f, -3.4f, 0, 0.2f},      {QT_TRANSLATE_NOOP("PlasmaCaptions", "Phosphor"), -2.5f, -3.4f, 0, 0.2f},
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Phosphor"), 1.5f, -3.4f, 0, 0.2f},
};
constexpr Caption RearCaptionsBeforeLines[] = {
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Dielectric Layer"), -0.9f, -3.65f, 0, 0.18f},
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Adress Electrode"), -1.2f, -4.25f, 0, 0.25f},
};
constexpr Caption RearCaptionsAfterLines[] = {
    {QT_TRANSLATE_NOOP("PlasmaCaptions", "Rear Plate Glass"), -1.5f, -4.75f, 0, 0.3f},
};

// Both ends lie in the plane z = 0 of the cell.
struct Segment {
    float x0, y0, x1, y1;
};

// From "Display Electrode" to the display electrode at both ends.
constexpr Segment DisplayElectrodeLeaders[] = {{-1.4f, -1.4f, -2, -1.5615f}, {1.4f, -1.4f, 2, -1.5615f}};
// From "Adress Electrode" to the three address electrodes.
constexpr Segment AddressElectrodeLeaders[] = {
    {-1.2f, -4, -2, -3.6875f}, {0, -3.9f, 0, -3.6875f}, {1.2f, -4, 2, -3.6875f}};

// Glyphs and leader lines alike are blended as captions, in this colour.
void DrawCaptions(std::span<const Caption> captions, GLuint fontTexture, const SceneColour &colour)
{
    for (const Caption &c : captions)
        DrawLabel(QCoreApplication::translate("PlasmaCaptions", c.text).toStdU16String(), fontTexture, c.x, c.y, c.z,
                  c.size, colour.red, colour.green, colour.blue);
}

void DrawLeaders(std::span<const Segment> segments, const SceneColour &colour)
{
    // A bound font texture would otherwise colour the lines too.
    glDisable(GL_TEXTURE_2D);
    SetColour3(colour);
    glBegin(GL_LINES);
    for (const Segment &s : segments) {
        glVertex3f(s.x0, s.y0, 0);
        glVertex3f(s.x1, s.y1, 0);
    }
    glEnd();
}

} // namespace

void DrawPlasmaCaptions(float layerShift, GLuint fontTexture, ColourScheme scheme)
{
    // Glyphs add their light to what is behind them (on white: take it away); the leader lines
    // write depth.
    glDepthMask(GL_TRUE);
    BeginCaptions(scheme);
    const SceneColour colour = LabelColour(scheme, PlasmaColours.captionInk.In(scheme));

    // With a layerShift of 1, a front leader starting at y = -1.4 starts at -0.4, and a rear one
    // at -4 moves to -5. Text and leaders share the matrix, so they stay joined.
    glPushMatrix();
    glTranslatef(0, layerShift, 0);
    DrawCaptions(FrontCaptionsBeforeLines, fontTexture, colour);
    DrawLeaders(DisplayElectrodeLeaders, colour);
    DrawCaptions(FrontCaptionsAfterLines, fontTexture, colour);
    glPopMatrix();

    DrawCaptions(MiddleCaptions, fontTexture, colour);

    glPushMatrix();
    glTranslatef(0, -layerShift, 0);
    DrawCaptions(RearCaptionsBeforeLines, fontTexture, colour);
    DrawLeaders(AddressElectrodeLeaders, colour);
    DrawCaptions(RearCaptionsAfterLines, fontTexture, colour);
    glPopMatrix();

    // These are the fixed values of the translucent pass, not saved ones: the next cell's layers
    // rely on them, and a caller using another blend function would not get it back.
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}
