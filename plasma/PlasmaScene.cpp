#include "PlasmaScene.h"

#include "CellGrid.h"
#include "PlasmaCaptions.h"
#include "Primitives.h"
#include "TextureFiles.h"

namespace {

struct Box {
    float x, y, z, sizeX, sizeY, sizeZ;
};

void Solid(const Box &b)
{
    DrawSolidBox(b.x, b.y, b.z, b.sizeX, b.sizeY, b.sizeZ);
}

void Wire(const Box &b)
{
    DrawWireBox(b.x, b.y, b.z, b.sizeX, b.sizeY, b.sizeZ);
}

// Front stack, before the layers are moved apart.
constexpr Box FrontPlateGlass{0, -1, 0, 6, 1, 6};
constexpr Box FrontDielectricLayer{0, -1.625f, 0, 6, 0.25f, 6};
constexpr Box MagnesiumOxideCoating{0, -1.875f, 0, 6, 0.25f, 6};
constexpr Box DisplayElectrode{0, -1.5615f, 0, 6.25f, 0.124f, 0.6f};
// Fixed middle.
constexpr float LongRibX[] = {-3, -1, 1, 3};
constexpr float CrossRibZ[] = {3, -3};
constexpr Box LongRibAtOrigin{0, -2.75f, 0, 0.25f, 1.499f, 6.25f};
constexpr Box CrossRibAtOrigin{0, -2.75f, 0, 6.25f, 1.499f, 0.25f};
// Phosphor, relative to the centre line of its channel.
constexpr Box PhosphorSideWalls[] = {{0.8124f, -2.875f, 0, 0.124f, 1.25f, 6}, {-0.8124f, -2.875f, 0, 0.124f, 1.25f, 6}};
constexpr Box PhosphorFloor{0, -3.4374f, 0, 1.749f, 0.125f, 6};
constexpr Box PhosphorEndWalls[] = {{0, -2.875f, -2.875f, 1.7499f, 1.25f, 0.125f}, {0, -2.875f, 2.875f, 1.7499f, 1.25f, 0.125f}};
// Rear stack.
constexpr float AddressElectrodeX[] = {-2, 0, 2};
constexpr Box AddressElectrodeAtOrigin{0, -3.6875f, 0, 0.3f, 0.124f, 6.25f};
constexpr Box RearDielectricLayer{0, -3.625f, 0, 6, 0.25f, 6};
constexpr Box RearPlateGlass{0, -4.25f, 0, 6, 1, 6};

Box MovedX(Box b, float x)
{
    b.x = x;
    return b;
}

Box MovedZ(Box b, float z)
{
    b.z = z;
    return b;
}

void DrawRibs(void (*draw)(const Box &), bool hideRibs)
{
    for (const float x : LongRibX)
        draw(MovedX(LongRibAtOrigin, x));
    if (hideRibs)
        return;
    for (const float z : CrossRibZ)
        draw(MovedZ(CrossRibAtOrigin, z));
}

void DrawChannel(float red, float green, float blue, bool hideRibs)
{
    glColor4f(red, green, blue, 0.5f);
    for (const Box &wall : PhosphorSideWalls)
        Solid(wall);
    Solid(PhosphorFloor);
    if (hideRibs)
        return;
    for (const Box &wall : PhosphorEndWalls)
        Solid(wall);
}

float LayerShift(const PlasmaOptions &options)
{
    return static_cast<float>(options.translateLayers) / 100.0f;
}

} // namespace

PlasmaScene::PlasmaScene(std::function<PlasmaOptions()> readOptions, Culling culling)
    : m_readOptions(std::move(readOptions)), m_culling(culling)
{
}

void PlasmaScene::LoadSceneResources(const TextureEnvironment &textures)
{
    LoadSceneTextures(textures, {{"font.tga", &FontTexture}});
}

void PlasmaScene::ReleaseSceneResources()
{
    ReleaseSceneTextures({&FontTexture});
}

void PlasmaScene::DrawScene()
{
    // The controls cannot change while a frame is drawn, so one reading serves both passes.
    const PlasmaOptions options = m_readOptions();
    const ViewVolume volume = CurrentViewVolume();
    DrawGrid(options, volume, &PlasmaScene::RenderPixel);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawGrid(options, volume, &PlasmaScene::RenderPixelTransparent);
    glDepthMask(GL_TRUE);
}

void PlasmaScene::DrawGrid(const PlasmaOptions &options, const ViewVolume &volume, CellRenderer render) const
{
    const int columns = options.pixelsX;
    const int rows = options.pixelsY;
    // Without culling, a 9999 x 9999 grid is 10^8 cells a frame, hours of drawing.
    const CellBounds bounds = PlasmaCellBounds(options.translateLayers);
    for (int j = 0; j < rows; ++j) {
        const ColumnSpan span = m_culling == Culling::SkipHiddenCells
                                    ? VisibleColumns(volume, bounds, columns, rows, j)
                                    : ColumnSpan{0, columns - 1};
        for (int i = span.first; i <= span.last; ++i) {
            glPushMatrix();
            glTranslatef(CellOffset(i, columns), 0, CellOffset(j, rows));
            (this->*render)(options);
            glPopMatrix();
        }
    }
}

void PlasmaScene::RenderPixel(const PlasmaOptions &options) const
{
    const float shift = LayerShift(options);

    glColor3f(0.5f, 0.5f, 0.5f);
    DrawRibs(Solid, options.hideRibs);

    glPushMatrix();
    glTranslatef(0, -shift, 0);
    glColor3f(0.7f, 0.7f, 0.2f);
    for (const float x : AddressElectrodeX)
        Solid(MovedX(AddressElectrodeAtOrigin, x));
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, shift, 0);
    Solid(DisplayElectrode);
    glPopMatrix();

    glLineWidth(2 * m_pixelScale);
    glColor4f(0.25f, 0.25f, 0.25f, 1);

    glPushMatrix();
    glTranslatef(0, -shift, 0);
    Wire(RearPlateGlass);
    Wire(RearDielectricLayer);
    glPopMatrix();

    DrawRibs(Wire, options.hideRibs);

    glPushMatrix();
    glTranslatef(0, shift, 0);
    Wire(MagnesiumOxideCoating);
    Wire(FrontDielectricLayer);
    Wire(FrontPlateGlass);
    glPopMatrix();
}

void PlasmaScene::RenderPixelTransparent(const PlasmaOptions &options) const
{
    const float shift = LayerShift(options);

    glPushMatrix();
    glTranslatef(0, shift, 0);
    glColor4f(0.1f, 0.3f, 0.4f, 0.5f);
    Solid(FrontPlateGlass);
    glColor4f(0.3f, 0.3f, 0.3f, 0.5f);
    Solid(FrontDielectricLayer);
    glColor4f(0.1f, 0.4f, 0.6f, 0.5f);
    Solid(MagnesiumOxideCoating);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, -shift, 0);
    glColor4f(0.3f, 0.3f, 0.3f, 0.5f);
    Solid(RearDielectricLayer);
    glColor4f(0.1f, 0.3f, 0.4f, 0.5f);
    Solid(RearPlateGlass);
    glPopMatrix();

    glPushMatrix();
    DrawChannel(0, 1, 0, options.hideRibs);
    glTranslatef(-2, 0, 0);
    DrawChannel(1, 0, 0, options.hideRibs);
    glTranslatef(4, 0, 0);
    DrawChannel(0, 0, 1, options.hideRibs);
    glPopMatrix();

    if (options.showCaptions)
        DrawPlasmaCaptions(shift, FontTexture);
}
