/*
 * Draws the tube part by part with OpenGL and sets a mark before each, so that picture and part
 * list use the same numbers. LoadSceneResources and ReleaseSceneResources bracket the life of the
 * textures, the outline list and the quadric, and DrawScene needs them loaded. A normal frame
 * draws deflection unit, glass, beams and gun before blending the screen over them. The helpers
 * share GL state: colour, line width and blending carry over from one to the next.
 */
#include "TubeScene.h"

#include "DeflectionUnit.h"
#include "ElectronBeams.h"
#include "MaskCloseUp.h"
#include "OutlinedBox.h"
#include "Primitives.h"
#include "ScreenGraticule.h"
#include "TextureFiles.h"
#include "TubeCaptions.h"
#include "TubeColours.h"
#include "TubeParts.h"

namespace {

// The square at x with corners at +-half, its texture repeated 30 times each way: s grows
// towards -z, t downwards.
void DrawTiledSquare(float x, float half)
{
    // Coordinates beyond 1 need a texture whose wrap mode repeats. Over the screen's 8 units one
    // tile is 0.267 wide, over the mask's 6.6875 it is 0.223.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 30);
    glVertex3f(x, -half, half);
    glTexCoord2f(30, 30);
    glVertex3f(x, -half, -half);
    glTexCoord2f(30, 0);
    glVertex3f(x, half, -half);
    glTexCoord2f(0, 0);
    glVertex3f(x, half, half);
    glEnd();
}

void DrawScreenSquare()
{
    DrawTiledSquare(8, 4);
}

// The cathode takes the colour current on entry, which DrawScene sets just before the call.
void DrawBraunGun(ColourScheme scheme, const PartMarks &marks)
{
    marks.Mark(MarkOf(TubePart::Cathode));
    DrawOutlinedBox(scheme, -7, 0, 0, 1.8f, 1.8f, 1.8f);
    SetColour4(TubeColours.braunAnode.In(scheme));
    marks.Mark(MarkOf(TubePart::Anode));
    DrawOutlinedBox(scheme, -5.5f, 0, 0, 0.3f, 1.8f, 1.8f);
}

} // namespace

TubeScene::TubeScene(std::function<TubeOptions()> readOptions)
    : m_readOptions(std::move(readOptions))
{
}

void TubeScene::LoadSceneResources(const TextureEnvironment &textures)
{
    LoadSceneTextures(textures, {{"raster.tga", &RasterTexture},
                                 {"lochmaske.tga", &ShadowMaskTexture},
                                 {"font.tga", &FontTexture}});
    CompileTubeOutlineList(ColourScheme::Normal);
    m_quadric.reset(gluNewQuadric());
}

void TubeScene::ReleaseSceneResources()
{
    m_quadric.reset();
    ReleaseSceneTextures({&RasterTexture, &ShadowMaskTexture, &FontTexture});
    glDeleteLists(TubeOutlineList, 1);
    TubeOutlineList = 0;
    if (m_graticuleList != 0)
        glDeleteLists(m_graticuleList, 1);
    // Zero makes DrawGraticule build a new list after the next load instead of calling a deleted
    // name.
    m_graticuleList = 0;
}

void TubeScene::CompileTubeOutlineList(ColourScheme scheme)
{
    // Takes a new name each time, so the caller has to delete the previous list first. GL_COMPILE
    // only records: widths and colours are fixed now and take effect at each glCallList.
    TubeOutlineList = glGenLists(1);
    m_outlineScale = m_pixelScale;
    m_outlineScheme = scheme;
    glNewList(TubeOutlineList, GL_COMPILE);
    glLineWidth(m_pixelScale);
    SetColour4(TubeColours.glassOutline.In(scheme));
    glBegin(GL_LINE_LOOP);
    glVertex3f(-8, 1, 0);
    glVertex3f(0, 1, 0);
    glVertex3f(8, 4, 0);
    glVertex3f(8, -4, 0);
    glVertex3f(0, -1, 0);
    glVertex3f(-8, -1, 0);
    glEnd();
    // Left at width 2 on purpose: every outline drawn after the first frame's list call is 2 wide.
    glLineWidth(2 * m_pixelScale);
    SetColour4(TubeColours.screenOutline.In(scheme));
    glBegin(GL_LINE_LOOP);
    glVertex3f(8, 4, 4);
    glVertex3f(8, 4, -4);
    glVertex3f(8, -4, -4);
    glVertex3f(8, -4, 4);
    glEnd();
    glEndList();
}

void TubeScene::DrawScene()
{
    const TubeOptions options = m_readOptions();
    if (options.maskCloseUp && !options.braunTube) {
        glColor4f(1, 1, 1, 1);
        DrawMaskCloseUp(options, m_quadric.get(), m_marks);
        return;
    }

    // DrawScreen leaves blending on, and for the colour tube texturing too, so the solid parts
    // need both turned off first.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    m_marks.Mark(MarkOf(options.deflectionKind == 0 ? TubePart::DeflectionPlates : TubePart::DeflectionCoils));
    DrawDeflectionUnit(options.colours, options.deflectionKind, options.horizontal, options.horizontalMax,
                       options.vertical, options.verticalMax);
    DrawGlassOutline(options.model3D, options.colours);
    if (options.powerOn)
        DrawElectronBeams(options, m_quadric.get(), m_marks);
    SetColour4(TubeColours.cathode.In(options.colours));
    if (options.braunTube)
        DrawBraunGun(options.colours, m_marks);
    else
        DrawTelevisionGun(options.colours);
    DrawScreen(options);
    if (options.graticule) {
        m_marks.Mark(MarkOf(options.braunTube ? TubePart::Screen : TubePart::PhosphorScreen));
        DrawGraticule(options.colours);
    }
    if (options.showCaptions) {
        m_marks.Mark(PartMarks::Unmarked);
        DrawCaptions(options);
    }
}

PartTable TubeScene::Parts() const
{
    return DrawnTubeParts(m_readOptions());
}

void TubeScene::DrawGlassOutline(bool model3D, ColourScheme scheme)
{
    if (m_outlineScale != m_pixelScale || m_outlineScheme != scheme) {  // the list holds widths and colours
        glDeleteLists(TubeOutlineList, 1);
        CompileTubeOutlineList(scheme);
    }
    m_marks.Mark(MarkOf(TubePart::GlassBulb));
    glCallList(TubeOutlineList);
    // The same outline turned into the x-z plane makes the glass read as a body.
    if (model3D) {
        glPushMatrix();
        // This takes y to z. The screen's square falls onto itself, and only the profile gains a
        // second view.
        glRotatef(90, 1, 0, 0);
        glCallList(TubeOutlineList);
        glPopMatrix();
    }
}

void TubeScene::DrawGraticule(ColourScheme scheme)
{
    if (m_graticuleList == 0 || m_graticuleScale != m_pixelScale || m_graticuleScheme != scheme) {
        if (m_graticuleList != 0)
            glDeleteLists(m_graticuleList, 1);
        m_graticuleList = glGenLists(1);
        m_graticuleScale = m_pixelScale;
        m_graticuleScheme = scheme;
        glNewList(m_graticuleList, GL_COMPILE);
        DrawScreenGraticule(scheme, m_pixelScale, FontTexture);
        glEndList();
    }
    glCallList(m_graticuleList);
}

void TubeScene::DrawTelevisionGun(ColourScheme scheme)
{
    const SceneColour &cathode = TubeColours.cathode.In(scheme);
    glPushMatrix();
    m_marks.Mark(MarkOf(TubePart::Cathodes));
    DrawOutlinedBox(scheme, -7, -0.7f, 0, 1.5f, 0.5f, 1);
    // The other two cathodes are the box above the axis turned by +-60 degrees about x.
    glRotatef(60, 1, 0, 0);
    SetColour4(cathode);
    DrawOutlinedBox(scheme, -7, 0.7f, 0, 1.5f, 0.5f, 1);
    // Rotations add up: -120 after +60 leaves -60. The centres end at (y, z) = (0.35, 0.61) and
    // (0.35, -0.61), which with the box at y = -0.7 makes three cathodes 120 degrees apart.
    glRotatef(-120, 1, 0, 0);
    SetColour4(cathode);
    DrawOutlinedBox(scheme, -7, 0.7f, 0, 1.5f, 0.5f, 1);
    glPopMatrix();

    // Quadrics run along their local +z, which this turns onto the tube axis.
    glPushMatrix();
    glRotatef(90, 0, 1, 0);
    glEnable(GL_BLEND);
    SetBlend(TubeColours.anodeConeBlend.In(scheme));
    SetColour4(TubeColours.anodeCone.In(scheme));
    // The translucent surfaces test depth but do not write it, or the cone would hide whatever is
    // drawn behind it later.
    glDepthMask(GL_FALSE);
    m_marks.Mark(MarkOf(TubePart::AnodeCone));
    // From x = 0 to 4 the radius grows from 1 to 2.5, the funnel's own slope: the outline rises
    // from 1 to 4 over 8, so half way it is at 2.5.
    gluCylinder(m_quadric.get(), 1, 2.5, 4, 10, 1);

    SetColour4(TubeColours.focusRings.In(scheme));
    m_marks.Mark(MarkOf(TubePart::ConvergenceCoil));
    // Local z is the tube's x here, so the coil spans x = -5 to -4, and the later shift by 1 puts
    // the second ring on its other end.
    glTranslatef(0, 0, -5);
    gluCylinder(m_quadric.get(), 1.3, 1.3, 1, 12, 1);
    gluCylinder(m_quadric.get(), 1.5, 1.5, 1, 12, 1);
    gluDisk(m_quadric.get(), 1.3, 1.5, 12, 1);
    glTranslatef(0, 0, 1);
    gluDisk(m_quadric.get(), 1.3, 1.5, 12, 1);
    glPopMatrix();
    glDepthMask(GL_TRUE);
}

void TubeScene::DrawScreen(const TubeOptions &options)
{
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (options.braunTube) {
        // A faint green glow added to whatever lies behind.
        SetBlend(TubeColours.screenGlowBlend.In(options.colours));
        SetColour4(TubeColours.screenGlow.In(options.colours));
        m_marks.Mark(MarkOf(TubePart::Screen));
        DrawScreenSquare();
    } else {
        glEnable(GL_TEXTURE_2D);
        if (!options.blackScreen) {
            glColor4f(1, 1, 1, 1);
            // The texel's colour is added in full and the background kept by 1 - alpha: an opaque
            // texel replaces what is behind, one with alpha 0 adds to it.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glBindTexture(GL_TEXTURE_2D, RasterTexture);
            m_marks.Mark(MarkOf(TubePart::PhosphorScreen));
            DrawScreenSquare();
        } else {
            // The result is the colour plus the background times that colour: 0.2 over 0.5 gives
            // 0.3, so bright things behind still show faintly.
            glBlendFunc(GL_ONE, GL_SRC_COLOR);
            glDisable(GL_TEXTURE_2D);
            SetColour4(TubeColours.blackScreen.In(options.colours));
            m_marks.Mark(MarkOf(TubePart::PhosphorScreen));
            DrawScreenSquare();
            glEnable(GL_TEXTURE_2D);
        }
        if (options.shadowMask) {
            // Only the mask's alpha counts: opaque texels blacken, holes let the screen through.
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            glBindTexture(GL_TEXTURE_2D, ShadowMaskTexture);
            // Through its holes the screen is what shows.
            m_marks.Mark(MarkOf(TubePart::ShadowMask), PartMarks::Holes::ByTextureAlpha);
            // The half size is 0.836 of the screen's with the same 30 tiles, so lines joining
            // matching holes and tiles meet on the axis at x = -2.67: 8.92 to the mask, 10.67 to
            // the screen, the same ratio.
            DrawTiledSquare(6.25f, 3.34375f);
        }
    }
    // Has to be on again before the next clear, since glClear leaves the depth buffer alone while
    // depth writing is off.
    glDepthMask(GL_TRUE);
}

void TubeScene::DrawCaptions(const TubeOptions &options)
{
    BeginCaptions(options.colours);
    const SceneColour colour = LabelColour(options.colours, TubeColours.captionInk.In(options.colours));
    for (const CaptionLabel &label : TubeCaptionLabels(options))
        DrawLabel(label.text, FontTexture, label.x, label.y, 0, label.size, colour.red, colour.green, colour.blue);
}
