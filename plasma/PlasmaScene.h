#pragma once

#include <GL/gl.h>

#include <functional>

#include "CellGrid.h"
#include "FramePlan.h"
#include "ModelScene.h"
#include "PlasmaOptions.h"
#include "StandIns.h"

// A grid of cut-open plasma discharge cells, NX along x and NY along z, 6 units apart and
// centred on the origin; +y points from the rear glass to the front glass.
class PlasmaScene : public ModelScene {
public:
    // Whether cells wholly outside the view volume are skipped. Skipping leaves the picture as it
    // is; drawing them all exists to show that. Bounding the cost also skips them, and where the
    // estimate of the full drawing is over its budget draws all but the nearest large cells as
    // stand-ins, so that no frame takes long, whatever the grid and the view.
    enum class Culling { SkipHiddenCells, DrawAllCells, BoundFrameCost };

    explicit PlasmaScene(std::function<PlasmaOptions()> readOptions,
                         Culling culling = Culling::SkipHiddenCells);

    void LoadSceneResources(const TextureEnvironment &textures) override;
    void ReleaseSceneResources() override;
    PartTable Parts() const override;
    // The opaque parts of all cells, then their translucent parts blended in the same order.
    // Relies on depth test GL_LESS and line smoothing on and texturing off at entry. Leaves blending on
    // (source alpha, one minus source alpha), depth writes on, texturing off and, once a cell was
    // drawn, line width 2.
    void DrawScene() override;

    // One cell at the current model-view origin: opaque parts and all outlines.
    void RenderPixel(const PlasmaOptions &options) const;
    // One cell's translucent layers, phosphor and captions. Expects blending with source alpha /
    // one minus source alpha and depth writes off, and leaves them so.
    void RenderPixelTransparent(const PlasmaOptions &options) const;

    GLuint FontTexture = 0;

    // How the last frame was drawn (bounding the cost only).
    const FramePlan &LastPlan() const { return m_plan; }

    // The culled drawing, of only the opaque parts of the rows from firstOpaqueRow on and the
    // translucent layers of those from firstTranslucentRow on: what leaving out rows does to the
    // picture is measured with it. From row 0 it is the whole culled drawing.
    void DrawCulled(const PlasmaOptions &options, int firstOpaqueRow = 0, int firstTranslucentRow = 0);

private:
    using CellRenderer = void (PlasmaScene::*)(const PlasmaOptions &) const;
    void DrawGrid(const PlasmaOptions &options, const ViewVolume &volume, CellRenderer render, int firstRow) const;
    void DrawBounded(const PlasmaOptions &options);
    void DrawCell(const GridCell &cell, const PlasmaOptions &options, CellRenderer render) const;

    std::function<PlasmaOptions()> m_readOptions;
    Culling m_culling;
    FramePlan m_plan;
    StandIns m_standIns;
};
