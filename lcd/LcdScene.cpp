#include "LcdScene.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "LcdColours.h"
#include "LcdMeasures.h"
#include "LcdParts.h"
#include "PolarizerLists.h"
#include "Primitives.h"
#include "TextureFiles.h"

namespace {

struct Box {
    float centreX, centreY, centreZ, sizeX, sizeY, sizeZ;
};

SceneColour Opaque(SubpixelColor color)
{
    return {color.red, color.green, color.blue, 1};
}

// Solid boxes in their colour, then the outlines of the same boxes in the same order.
void DrawOutlinedBoxes(std::span<const Box> boxes, const SceneColour &color, ColourScheme scheme,
                       const PartMarks &marks, LcdPart part)
{
    SetColour4(color);
    marks.Mark(MarkOf(part));
    for (const Box &b : boxes)
        DrawSolidBox(b.centreX, b.centreY, b.centreZ, b.sizeX, b.sizeY, b.sizeZ);
    SetColour4(LcdColours.outline.In(scheme));
    for (const Box &b : boxes)
        DrawWireBox(b.centreX, b.centreY, b.centreZ, b.sizeX, b.sizeY, b.sizeZ);
}

// Polarized light: three flat sheets one above the other.
std::array<Box, 3> HorizontalSheets(float centreX)
{
    return {{{centreX, 0.7f, 0, 3.0f, 0.1f, 1.3f},
             {centreX, 0, 0, 3.0f, 0.1f, 1.3f},
             {centreX, -0.7f, 0, 3.0f, 0.1f, 1.3f}}};
}

// Green in the middle, then red in front of it, then blue behind it.
template <typename Draw>
void ForEachShownSubpixel(const LcdOptions &options, Draw draw)
{
    glPushMatrix();
    if (options.showPixelG)
        draw(SubpixelKind::Green);
    // The moves are made even when a subpixel is hidden, so each keeps its place: red at z = 2,
    // blue at 2 - 4 = -2.
    glTranslatef(0, 0, 2);
    if (options.showPixelR)
        draw(SubpixelKind::Red);
    glTranslatef(0, 0, -4);
    if (options.showPixelB)
        draw(SubpixelKind::Blue);
    glPopMatrix();
}

struct Caption {
    const char *text;  // drawn in the user's language
    float x;
    bool endsAtX;          // else it starts there
    float halfHeightSide;  // +1 above the layers, -1 below
    float offsetY;         // beyond the layers' half height
    SchemeColour LcdColourTable::*ink;
};

constexpr std::array<Caption, 7> Captions{{
    {QT_TRANSLATE_NOOP("LcdCaptions", "Light Source"), -7.5f, false, -1, -1, &LcdColourTable::lightCaption},
    {QT_TRANSLATE_NOOP("LcdCaptions", "Polarizing Filter"), -6.2f, false, 1, 0.25f, &LcdColourTable::filterCaption},
    {QT_TRANSLATE_NOOP("LcdCaptions", "Electrode"), -2.5f, false, 1, 1, &LcdColourTable::electrodeCaption},
    {QT_TRANSLATE_NOOP("LcdCaptions", "Liquid Crystal Layer"), -2.5f, false, -1, -1, &LcdColourTable::crystalCaption},
    {QT_TRANSLATE_NOOP("LcdCaptions", "Electrode"), 0, false, 1, 1, &LcdColourTable::electrodeCaption},
    {QT_TRANSLATE_NOOP("LcdCaptions", "Color Filter"), 2.8f, false, -1, -1, &LcdColourTable::lightCaption},
    // Ends just right of the front filter, so that a longer word (the German) grows towards the
    // model and not out of the picture.
    {QT_TRANSLATE_NOOP("LcdCaptions", "Polarizing Filter"), 8.2f, true, 1, 0.25f, &LcdColourTable::filterCaption},
}};

} // namespace

LcdScene::LcdScene(std::function<LcdOptions()> readOptions) : m_readOptions(std::move(readOptions))
{
}

void LcdScene::LoadSceneResources(const TextureEnvironment &textures)
{
    LoadSceneTextures(textures, {{"schlitze.tga", &m_slitTexture}, {"font.tga", &m_fontTexture}});
    BuildPolarizerLists(false);
}

void LcdScene::ReleaseSceneResources()
{
    ReleaseSceneTextures({&m_slitTexture, &m_fontTexture});
    glDeleteLists(m_exitPolarizerList, 1);
    glDeleteLists(m_entryPolarizerList, 1);
    // Zeroed so that a later BuildPolarizerLists deletes name 0, which does nothing, and not a
    // name that may by then belong to another list.
    m_exitPolarizerList = 0;
    m_entryPolarizerList = 0;
}

// Boxes and captions pick up the new height at the next draw, but the polarizers have theirs
// compiled in, so both must change together.
void LcdScene::SetFullSize(bool fullSize)
{
    SubpixelHeight = fullSize ? 6.0f : 2.0f;
    BuildPolarizerLists(fullSize);
}

void LcdScene::BuildPolarizerLists(bool fullSize)
{
    const PolarizerSlab slab = PolarizerSlabFor(fullSize);
    const GLuint replacedExit = m_exitPolarizerList;
    const GLuint replacedEntry = m_entryPolarizerList;
    m_exitPolarizerList = CompilePolarizerList(slab, PolarizerSide::Exit);
    m_entryPolarizerList = CompilePolarizerList(slab, PolarizerSide::Entry);
    // Deleted only now, so that the new lists always get fresh names. Name 0 is ignored.
    glDeleteLists(replacedExit, 1);
    glDeleteLists(replacedEntry, 1);
}

void LcdScene::DrawScene()
{
    const LcdOptions options = m_readOptions();
    // Every opaque part first: the translucent parts neither write depth nor get sorted.
    ForEachShownSubpixel(options, [&](SubpixelKind kind) { RenderSubpixel(kind, options); });
    ForEachShownSubpixel(options, [&](SubpixelKind kind) { RenderSubpixelTransparent(kind, options.colours); });
    if (options.showCaptions) {
        m_marks.Mark(PartMarks::Unmarked);
        DrawCaptions(options.colours);
    }
    ForEachShownSubpixel(options, [&](SubpixelKind kind) {
        if (MeteredSubpixel(options) == kind)
            DrawMeterReading(*MeterReading(options), options.colours);
    });
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void LcdScene::RenderSubpixel(SubpixelKind kind)
{
    RenderSubpixel(kind, m_readOptions());
}

void LcdScene::RenderSubpixel(SubpixelKind kind, const LcdOptions &options)
{
    const float h = SubpixelHeight;
    // For Malus's law the crystal is switched fully on: it turns the light not at all.
    const int value = options.malus ? 0 : ValueOf(options, kind);
    const ColourScheme scheme = options.colours;
    if (options.turnedOn) {
        SetColour3(LcdColours.lamp.In(scheme));
        m_marks.Mark(MarkOf(LcdPart::LightSource));
        DrawSolidBox(-7, 0, 0, 0.1f, h + 1, 3);
    }

    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, m_slitTexture);
    glTranslatef(-4, 0, 0);
    m_marks.Mark(MarkOf(LcdPart::PolarizerRear));
    glCallList(m_entryPolarizerList);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(7, 0, 0);
    m_marks.Mark(MarkOf(LcdPart::PolarizerFront));
    if (options.malus)
        TurnSlits(static_cast<float>(options.analyserTurn));
    glCallList(m_exitPolarizerList);
    if (options.malus)
        TurnSlits(0);
    glPopMatrix();

    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    SetColour3(LcdColours.electrode.In(scheme));
    m_marks.Mark(MarkOf(LcdPart::ElectrodeRear));
    DrawSolidBox(-1, 0, 0, 0.1f, h, 2);
    m_marks.Mark(MarkOf(LcdPart::ElectrodeFront));
    DrawSolidBox(1, 0, 0, 0.1f, h, 2);

    // Each molecule turns one step further than the one before; the last by the whole twist.
    const float step = CrystalStep(value);
    glPushMatrix();
    for (int i = 0; i < 6; ++i) {
        glRotatef(step, 1, 0, 0);
        const Box molecule{0.3f * static_cast<float>(i) - 0.75f, 0, 0, 0.2f, 0.2f, 0.75f};
        DrawOutlinedBoxes({&molecule, 1}, LcdColours.molecule.In(scheme), scheme, m_marks, LcdPart::CrystalMolecules);
    }
    glPopMatrix();

    // The line width is left at 2 for every later outline, in this frame and the next ones.
    SetColour3(LcdColours.outline.In(scheme));
    glLineWidth(2.0f * m_pixelScale);
    const std::pair<float, LcdPart> frames[] = {{-7.0f, LcdPart::LightSource},   {-1.0f, LcdPart::ElectrodeRear},
                                                {1.0f, LcdPart::ElectrodeFront}, {-4.0f, LcdPart::PolarizerRear},
                                                {7.0f, LcdPart::PolarizerFront}};
    for (const auto &[x, part] : frames) {
        m_marks.Mark(MarkOf(part));
        DrawWireBox(x, 0, 0, 0.1f, h, 2);
    }
    m_marks.Mark(MarkOf(LcdPart::LiquidCrystal));
    DrawWireBox(0, 0, 0, 1.9f, h, 2);
    m_marks.Mark(MarkOf(ColourFilterOf(kind)));
    DrawWireBox(4, 0, 0, 0.1f, h, 2);
    glPopMatrix();

    if (MeteredSubpixel(options) == kind)
        DrawMeterProbe(scheme);
    if (options.turnedOn)
        DrawLightStages(kind, options, value);
}

void LcdScene::DrawLightStages(SubpixelKind kind, const LcdOptions &options, int value)
{
    const int lightProgress = options.lightProgress;
    const ColourScheme scheme = options.colours;
    const SceneColour primary = Opaque(PrimaryColorOf(kind));
    const SceneColour &white = LcdColours.whiteLight.In(scheme);
    if (lightProgress > 0) {
        const Box unpolarized{-5.5f, 0, 0, 3.0f, SubpixelHeight - 0.5f, 1.5f};
        DrawOutlinedBoxes({&unpolarized, 1}, white, scheme, m_marks, LcdPart::UnpolarizedLight);
    }
    if (lightProgress > 1)
        DrawOutlinedBoxes(HorizontalSheets(-2.5f), white, scheme, m_marks, LcdPart::PolarizedLight);
    // The crystal turns the light; the colour filter keeps that turn.
    glPushMatrix();
    if (lightProgress > 2) {
        glRotatef(TwistAngle(value), 1, 0, 0);
        DrawOutlinedBoxes(HorizontalSheets(2.5f), white, scheme, m_marks, LcdPart::TurnedLight);
    }
    if (lightProgress > 3)
        DrawOutlinedBoxes(HorizontalSheets(5.5f), primary, scheme, m_marks, LcdPart::ColouredLight);
    glPopMatrix();
    // Behind a turned front polarizer the light is polarized along its axis.
    const float d = options.malus ? MalusExitHeight(options.analyserTurn) : ExitHeight(value);
    if (lightProgress > 4 && d > 0) {
        const std::array<Box, 3> leaving{{{8.5f, 0, 0.7f, 3.0f, d, 0.1f},
                                          {8.5f, 0, 0, 3.0f, d, 0.1f},
                                          {8.5f, 0, -0.7f, 3.0f, d, 0.1f}}};
        glPushMatrix();
        if (options.malus)
            glRotatef(static_cast<float>(options.analyserTurn), 1, 0, 0);
        DrawOutlinedBoxes(leaving, primary, scheme, m_marks, LcdPart::LeavingLight);
        glPopMatrix();
    }
}

void LcdScene::TurnSlits(float degrees)
{
    // About the filter face's middle: its texture runs 1 across the depth of 2 and R along a
    // height of 2·R, the same scale both ways, so the slits turn as the filter would.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    if (degrees != 0) {
        const float middleT = PolarizerSlabFor(SubpixelHeight > 2.0f).repeats / 2;
        glTranslatef(0.5f, middleT, 0);
        glRotatef(degrees, 0, 0, 1);
        glTranslatef(-0.5f, -middleT, 0);
    }
    glMatrixMode(GL_MODELVIEW);
}

void LcdScene::DrawMeterProbe(ColourScheme scheme)
{
    // Just past the end of the light leaving the panel, facing it.
    const Box probe{MeterProbeX, 0, 0, 0.3f, 1.6f, 1.6f};
    DrawOutlinedBoxes({&probe, 1}, LcdColours.meter.In(scheme), scheme, m_marks, LcdPart::LightMeter);
}

void LcdScene::DrawMeterReading(double share, ColourScheme scheme)
{
    // The reading is the meter's own: pointing at it names the meter.
    m_marks.Mark(MarkOf(LcdPart::LightMeter));
    BeginCaptions(scheme);
    const SceneColour color = LabelColour(scheme, LcdColours.lightCaption.In(scheme));
    const long tenths = std::lround(share * 1000);
    const QString reading = QCoreApplication::translate("LcdCaptions", "%1.%2 %").arg(tenths / 10).arg(tenths % 10);
    glPushMatrix();
    glTranslatef(MeterProbeX - 1.2f, 1.1f, 0);
    DrawLabel(reading.toStdU16String(), m_fontTexture, 0, 0, 0, 0.4f, color.red, color.green, color.blue);
    glPopMatrix();
}

void LcdScene::RenderSubpixelTransparent(SubpixelKind kind, ColourScheme scheme)
{
    const float h = SubpixelHeight;
    const SubpixelColor filter = PrimaryColorOf(kind);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetColour4(LcdColours.liquid.In(scheme));
    m_marks.Mark(MarkOf(LcdPart::LiquidCrystal));
    DrawSolidBox(0, 0, 0, 1.89f, h, 2);
    glColor4f(filter.red, filter.green, filter.blue, 0.25f);
    m_marks.Mark(MarkOf(ColourFilterOf(kind)));
    DrawSolidBox(4, 0, 0, 0.1f, h, 2);
    glDepthMask(GL_TRUE);
}

PartTable LcdScene::Parts() const
{
    return LcdParts();
}

void LcdScene::DrawCaptions(ColourScheme scheme)
{
    // In the green subpixel's middle plane, whichever subpixels are shown.
    BeginCaptions(scheme);
    for (const Caption &caption : Captions) {
        const SceneColour color = LabelColour(scheme, (LcdColours.*caption.ink).In(scheme));
        const std::u16string text = QCoreApplication::translate("LcdCaptions", caption.text).toStdU16String();
        constexpr float Size = 0.4f;
        glPushMatrix();
        glTranslatef(caption.endsAtX ? caption.x - LabelEnd(text, Size) : caption.x,
                     caption.halfHeightSide * SubpixelHeight / 2 + caption.offsetY, 0);
        DrawLabel(text, m_fontTexture, 0, 0, 0, Size, color.red, color.green, color.blue);
        glPopMatrix();
    }
}
