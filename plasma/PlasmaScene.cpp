#include "PlasmaScene.h"

#include "CellGrid.h"
#include "CellParts.h"
#include "PlasmaCaptions.h"
#include "PlasmaColours.h"
#include "PlasmaParts.h"
#include "PlasmaSubfields.h"
#include "Primitives.h"
#include "SubfieldTimeline.h"
#include "TextureFiles.h"

namespace {

// Solid and Wire share one signature so that DrawRibs can take either as its draw argument.
void Solid(const Box &b)
{
    DrawSolidBox(b.x, b.y, b.z, b.sizeX, b.sizeY, b.sizeZ);
}

void Wire(const Box &b)
{
    DrawWireBox(b.x, b.y, b.z, b.sizeX, b.sizeY, b.sizeZ);
}

// The caller sets the colour: RenderPixel calls this once with Solid in the rib colour and again
// with Wire in the outline colour.
void DrawRibs(void (*draw)(const Box &), bool hideRibs, const PartMarks &marks)
{
    marks.Mark(MarkOf(PlasmaPart::BarrierRibs));
    for (const float x : LongRibX)
        draw(MovedX(LongRibAtOrigin, x));
    // Hiding the ribs removes only those across the channels; the long ones stay. CellPixels in
    // the frame plan counts by the same rule.
    if (hideRibs)
        return;
    for (const float z : CrossRibZ)
        draw(MovedZ(CrossRibAtOrigin, z));
}

// Draws around the current origin, so the caller moves the matrix to the channel first.
void DrawChannel(const SceneColour &phosphor, bool hideRibs, const PartMarks &marks, PlasmaPart part)
{
    SetColour4(phosphor);
    marks.Mark(MarkOf(part));
    for (const Box &wall : PhosphorSideWalls)
        Solid(wall);
    Solid(PhosphorFloor);
    if (hideRibs)
        return;
    for (const Box &wall : PhosphorEndWalls)
        Solid(wall);
}

struct ChannelLight {
    // Has to match the shifts RenderPixelTransparent gives the phosphors: red -2, green 0, blue -2
    // + 4 = 2.
    float x;
    const SchemeColour *light;
    PlasmaPart part;
};
// Red, green, blue: the order of the grey levels.
const ChannelLight ChannelLights[] = {{-2, &PlasmaColours.redLight, PlasmaPart::RedPhosphor},
                                      {0, &PlasmaColours.greenLight, PlasmaPart::GreenPhosphor},
                                      {2, &PlasmaColours.blueLight, PlasmaPart::BluePhosphor}};
// The gas between a channel's phosphor walls, and the discharge's layer of it under the front.
constexpr Box ChannelGas{0, -2.6875f, 0, 1.5f, 1.375f, 5.75f};
constexpr Box DischargeLayer{0, -2.15f, 0, 1.5f, 0.3f, 5.75f};

// The channels whose subfield is sustained now glow: the discharge's ultraviolet under the front,
// and the channel filled with the phosphor's light.
void DrawCellLight(const PlasmaOptions &options, const PartMarks &marks)
{
    const ColourScheme scheme = options.colours;
    bool blendSet = false;
    for (int channel = 0; channel < 3; ++channel) {
        if (!CellGlowsAt(options.greyLevels[channel], options.periodTimeUs))
            continue;
        // The blend function changes only at the first glowing channel, so a cell with none
        // glowing leaves the GL state alone.
        if (!blendSet) {
            SetBlend(PlasmaColours.lightBlend.In(scheme));
            blendSet = true;
        }
        const ChannelLight &c = ChannelLights[channel];
        marks.Mark(MarkOf(c.part));
        SetColour4(c.light->In(scheme));
        Solid(MovedX(ChannelGas, c.x));
        SetColour4(PlasmaColours.discharge.In(scheme));
        Solid(MovedX(DischargeLayer, c.x));
    }
    // The captions and the next cell's glass rely on this ordinary blending; the light's own may
    // be additive.
    if (blendSet)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

// The callback captures this, so the scene has to stay at one address while m_standIns can call
// it. It goes straight to DrawCulled, past DrawScene, so a picture gets neither a plan nor a
// timeline.
PlasmaScene::PlasmaScene(std::function<PlasmaOptions()> readOptions, Culling culling)
    : m_readOptions(std::move(readOptions)), m_culling(culling),
      m_standIns([this](const PlasmaOptions &pile, float lineScale) {
          const float pixelScale = PixelScale();
          // Line widths are computed from the pixel scale: with a scale of 2 and a lineScale of
          // 0.5, outlines become 2 * 1 = 2 wide. The old scale is put back below.
          SetPixelScale(pixelScale * lineScale);
          // Lasts until the end of the callback, so drawing a picture does not disturb the marks
          // of the frame around it.
          const PartMarks::Pause picture(m_marks);
          DrawCulled(pile);
          SetPixelScale(pixelScale);
      })
{
}

void PlasmaScene::LoadSceneResources(const TextureEnvironment &textures)
{
    LoadSceneTextures(textures, {{"font.tga", &FontTexture}});
}

void PlasmaScene::ReleaseSceneResources()
{
    ReleaseSceneTextures({&FontTexture});
    m_standIns.Release();
}

void PlasmaScene::DrawScene()
{
    // The controls cannot change while a frame is drawn, so one reading serves both passes.
    const PlasmaOptions options = m_readOptions();
    // Stays true for the other culling modes, which draw without a plan.
    bool full = true;
    if (m_culling == Culling::BoundFrameCost) {
        // Takes the matrices and viewport from GL, so they must be set before this call.
        // DrawBounded reads the stored plan.
        m_plan = PlanFrame(options, CurrentGridCamera());
        full = m_plan.full;
    }
    if (full)
        DrawCulled(options);
    else
        DrawBounded(options);
    if (options.subfieldTimeline) {
        // Otherwise the timeline would carry the mark of whatever was drawn last.
        m_marks.Mark(PartMarks::Unmarked);
        DrawSubfieldTimeline(options, FontTexture, PixelScale());
    }
}

// Each pass starts at its own row and runs to the last; a first row equal to pixelsY skips that
// pass.
void PlasmaScene::DrawCulled(const PlasmaOptions &options, int firstOpaqueRow, int firstTranslucentRow)
{
    const ViewVolume volume = CurrentViewVolume();
    DrawGrid(options, volume, &PlasmaScene::RenderPixel, firstOpaqueRow);
    glEnable(GL_BLEND);
    // Depth is still tested but not written, so translucent layers do not hide one another.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawGrid(options, volume, &PlasmaScene::RenderPixelTransparent, firstTranslucentRow);
    glDepthMask(GL_TRUE);
}

void PlasmaScene::DrawBounded(const PlasmaOptions &options)
{
    // The stand-ins are opaque: the translucent layers of the cells drawn one by one blend over them.
    m_marks.Mark(MarkOf(PlasmaPart::DistantCells));
    // Their pictures are kept for many frames: they show the cells unlit.
    PlasmaOptions unlit = options;
    unlit.subfieldTimeline = false;
    m_standIns.Draw(m_plan.standIns, unlit);
    // All opaque parts come before the first translucent one, or a later cell's solids would paint
    // over glass already blended in front of them.
    for (const GridCell &cell : m_plan.exactCells)
        DrawCell(cell, options, &PlasmaScene::RenderPixel);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const GridCell &cell : m_plan.exactCells)
        DrawCell(cell, options, &PlasmaScene::RenderPixelTransparent);
    glDepthMask(GL_TRUE);
    // RenderPixel sets this width too, but is not called when the plan has no exact cells, as when
    // all are under SmallCellPixels.
    glLineWidth(2 * PixelScale());
}

// Columns run along x and rows along z. The matrix is restored afterwards, so offsets do not add
// up from cell to cell.
void PlasmaScene::DrawCell(const GridCell &cell, const PlasmaOptions &options, CellRenderer render) const
{
    glPushMatrix();
    glTranslatef(CellOffset(cell.column, options.pixelsX), 0, CellOffset(cell.row, options.pixelsY));
    (this->*render)(options);
    glPopMatrix();
}

void PlasmaScene::DrawGrid(const PlasmaOptions &options, const ViewVolume &volume, CellRenderer render,
                           int firstRow) const
{
    const int columns = options.pixelsX;
    const int rows = options.pixelsY;
    // Without culling, a 9999 x 9999 grid is 10^8 cells a frame, hours of drawing.
    const CellBounds bounds = PlasmaCellBounds(options.translateLayers);
    for (int j = firstRow; j < rows; ++j) {
        const ColumnSpan span = m_culling != Culling::DrawAllCells
                                    ? VisibleColumns(volume, bounds, columns, rows, j)
                                    : ColumnSpan{0, columns - 1};
        // A span whose last column lies before its first draws nothing in this row.
        for (int i = span.first; i <= span.last; ++i)
            DrawCell({j, i}, options, render);
    }
}

// The opaque pass: solid ribs and electrodes, then outlines. The plates, dielectrics and coating
// appear here only as wires; their faces belong to RenderPixelTransparent.
void PlasmaScene::RenderPixel(const PlasmaOptions &options) const
{
    const float shift = LayerShift(options);
    const ColourScheme scheme = options.colours;

    SetColour3(PlasmaColours.rib.In(scheme));
    DrawRibs(Solid, options.hideRibs, m_marks);

    glPushMatrix();
    // Rear layers move down by the shift and front layers up, while the ribs stay: a shift of 1
    // parts the two groups by 2.
    glTranslatef(0, -shift, 0);
    SetColour3(PlasmaColours.electrode.In(scheme));
    m_marks.Mark(MarkOf(PlasmaPart::AddressElectrodes));
    for (const float x : AddressElectrodeX)
        Solid(MovedX(AddressElectrodeAtOrigin, x));
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, shift, 0);
    m_marks.Mark(MarkOf(PlasmaPart::DisplayElectrode));
    Solid(DisplayElectrode);
    glPopMatrix();

    glLineWidth(2 * PixelScale());
    SetColour4(PlasmaColours.outline.In(scheme));

    glPushMatrix();
    glTranslatef(0, -shift, 0);
    m_marks.Mark(MarkOf(PlasmaPart::RearPlateGlass));
    Wire(RearPlateGlass);
    m_marks.Mark(MarkOf(PlasmaPart::RearDielectricLayer));
    Wire(RearDielectricLayer);
    glPopMatrix();

    DrawRibs(Wire, options.hideRibs, m_marks);

    glPushMatrix();
    glTranslatef(0, shift, 0);
    m_marks.Mark(MarkOf(PlasmaPart::Coating));
    Wire(MagnesiumOxideCoating);
    m_marks.Mark(MarkOf(PlasmaPart::FrontDielectricLayer));
    Wire(FrontDielectricLayer);
    m_marks.Mark(MarkOf(PlasmaPart::FrontPlateGlass));
    Wire(FrontPlateGlass);
    glPopMatrix();
}

PartTable PlasmaScene::Parts() const
{
    return PlasmaParts();
}

void PlasmaScene::RenderPixelTransparent(const PlasmaOptions &options) const
{
    const float shift = LayerShift(options);
    const ColourScheme scheme = options.colours;

    glPushMatrix();
    glTranslatef(0, shift, 0);
    SetColour4(PlasmaColours.plateGlass.In(scheme));
    m_marks.Mark(MarkOf(PlasmaPart::FrontPlateGlass));
    Solid(FrontPlateGlass);
    SetColour4(PlasmaColours.dielectric.In(scheme));
    m_marks.Mark(MarkOf(PlasmaPart::FrontDielectricLayer));
    Solid(FrontDielectricLayer);
    SetColour4(PlasmaColours.coating.In(scheme));
    m_marks.Mark(MarkOf(PlasmaPart::Coating));
    Solid(MagnesiumOxideCoating);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, -shift, 0);
    SetColour4(PlasmaColours.dielectric.In(scheme));
    m_marks.Mark(MarkOf(PlasmaPart::RearDielectricLayer));
    Solid(RearDielectricLayer);
    SetColour4(PlasmaColours.plateGlass.In(scheme));
    m_marks.Mark(MarkOf(PlasmaPart::RearPlateGlass));
    Solid(RearPlateGlass);
    glPopMatrix();

    // The shifts accumulate within this push: green at 0, red at -2, blue at 2. The layer shift
    // does not apply to the channels.
    glPushMatrix();
    DrawChannel(PlasmaColours.greenPhosphor.In(scheme), options.hideRibs, m_marks, PlasmaPart::GreenPhosphor);
    glTranslatef(-2, 0, 0);
    DrawChannel(PlasmaColours.redPhosphor.In(scheme), options.hideRibs, m_marks, PlasmaPart::RedPhosphor);
    glTranslatef(4, 0, 0);
    DrawChannel(PlasmaColours.bluePhosphor.In(scheme), options.hideRibs, m_marks, PlasmaPart::BluePhosphor);
    glPopMatrix();

    // Comes after the phosphors so that the light blends over them.
    if (options.subfieldTimeline)
        DrawCellLight(options, m_marks);

    if (options.showCaptions) {
        m_marks.Mark(PartMarks::Unmarked);
        DrawPlasmaCaptions(shift, FontTexture, scheme);
    }
}
