/*
 * Checks that pointing at a model finds the part drawn there, and that a highlight rings a part
 * without changing it. Table entries set controls on a ControlState, from which a ModelScene is
 * made and drawn off screen. The picking tests project known points of each part into the window
 * and compare three views of the same pixel: the depth buffer, the id of the part from a
 * whole-frame pass, and the one-pixel pick. The highlight tests compare pictures with and without
 * the ring, using the id pass to tell part from surroundings. A scene goes on reading its
 * ControlState, so the state must outlive it, and GL work needs the picture target's context to be
 * current.
 */
#include "ControlledScene.h"
#include "FrameSetup.h"
#include "KeptHighlight.h"
#include "LcdScene.h"
#include "ModelControls.h"
#include "ModelScene.h"
#include "PartPick.h"
#include "PartPointing.h"
#include "PictureRender.h"
#include "PictureTarget.h"
#include "SubpixelValues.h"
#include "ViewPresets.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Point {
    double x, y, z;
};

// Where a part is surely drawn, in model coordinates. An opaque surface point must be picked
// wherever the depth buffer shows it is the nearest opaque surface; a loose one (a line, a thin
// beam, a translucent layer, which other layers may cover) must be picked from some view.
struct Anchor {
    // The part's id as the scene's table spells it; results are compared with it as text.
    std::string part;
    Point point;
    bool opaqueSurface;
};

// Adds the centre of each of the box's six faces as an anchor. The size is the full edge length,
// so a box at x = -7 with a size of 1.8 gets points at x = -7.9 and -6.1. At least some faces then
// look towards the viewer from whatever direction the model is seen.
void AddBoxFaces(std::vector<Anchor> &anchors, const std::string &part, Point centre, Point size, bool opaque = true)
{
    for (int axis = 0; axis < 3; ++axis)
        for (const double side : {-0.5, 0.5}) {
            // Starts from the centre again for each face, so that just one coordinate is moved.
            Point p = centre;
            double *coordinate = axis == 0 ? &p.x : axis == 1 ? &p.y : &p.z;
            const double extent = axis == 0 ? size.x : axis == 1 ? size.y : size.z;
            *coordinate += side * extent;
            anchors.push_back({part, p, opaque});
        }
}

// A point turned about the x axis, as the LCD turns its molecules and light sheets.
Point TurnedAboutX(Point p, double degrees)
{
    // The functions take radians. A positive angle turns +y towards +z: (x, 0.75, 0) turned by 90°
    // comes to (x, 0, 0.75).
    const double a = degrees * M_PI / 180;
    return {p.x, p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)};
}

// A model in a certain state, and where its parts then are. The anchors are worked out by hand for
// these very controls, so a change to one usually calls for a change to the other.
struct ModelState {
    const char *name;
    DisplayKind kind;
    std::vector<std::pair<const char *, int>> controls;
    // A function rather than a list, so that two states can share one set of points under another
    // id or with some left out.
    std::function<std::vector<Anchor>()> anchors;
    float scale = 0;  // of the pose; 0 keeps the model's own
};

// Points of the Braun tube, whose axis runs along x from the cathode at -7 to the screen at 8. The
// caller gives the id for the deflection parts, as plates and coils are looked for in the same
// places.
std::vector<Anchor> BraunAnchors(const char *deflection)
{
    std::vector<Anchor> a;
    AddBoxFaces(a, "cathode", {-7, 0, 0}, {1.8, 1.8, 1.8});
    AddBoxFaces(a, "anode", {-5.5, 0, 0}, {0.3, 1.8, 1.8});
    for (const Point &c : {Point{-1.625, 1.25, 0}, Point{-1.625, -1.25, 0}})
        AddBoxFaces(a, deflection, c, {1, 0.2, 1});
    for (const Point &c : {Point{-1.625, 0, 1.25}, Point{-1.625, 0, -1.25}})
        AddBoxFaces(a, deflection, c, {1, 1, 0.2});
    // Glass, screen, cloud and beam count as loose: other parts may show in front of them or
    // through them, so it is enough that some view finds them.
    for (const Point &p : {Point{-4, 1, 0}, Point{4, 2.5, 0}, Point{8, 0, 4}, Point{8, 4, 0}})
        a.push_back({"glass-bulb", p, false});
    for (const Point &p : {Point{8, 2, 2}, Point{8, -2, -2}, Point{8, 3.5, -3.5}})
        a.push_back({"screen", p, false});
    for (const Point &p : {Point{-5.9, 0.87, 0}, Point{-5.9, -0.87, 0}, Point{-5.9, 0, 0.87}, Point{-5.9, 0, -0.87}})
        a.push_back({"electron-cloud", p, false});
    // Just off the axis, at 0.05, to lie on the thin beam's surface rather than inside it, and
    // before the plates, where the beam is still straight.
    a.push_back({"electron-beam", {-3.5, 0.05, 0}, false});
    a.push_back({"electron-beam", {-3.5, 0, 0.05}, false});
    return a;
}

// Points of the colour tube. Some depend on the tracks set in the table of states: for 10 and 20
// the phosphor dot lies at y = 0.889 + 0.022 = 0.911 and z = -1.333 + 0.044 = -1.289. One cathode
// and one beam, both at y = -0.7, stand for the groups, since the three share an id.
std::vector<Anchor> ColourTubeAnchors()
{
    std::vector<Anchor> a;
    AddBoxFaces(a, "cathodes", {-7, -0.7, 0}, {1.5, 0.5, 1});
    for (const Point &c : {Point{-1.625, 1.25, 0}, Point{-1.625, -1.25, 0}})
        AddBoxFaces(a, "deflection-plates", c, {1, 0.2, 1});
    // Off the glass outline, which the cone's edge lies on.
    for (const Point &p : {Point{2, 1.029, -1.416}, Point{2, -1.029, 1.416}, Point{2, 0, -1.75}})
        a.push_back({"anode", p, false});
    for (const Point &p : {Point{-4.5, 1.5, 0}, Point{-4.5, -1.5, 0}})
        a.push_back({"convergence-coil", p, false});
    for (const Point &p : {Point{-4, 1, 0}, Point{-4, -1, 0}})
        a.push_back({"glass-bulb", p, false});
    for (const Point &p : {Point{8, 3.7, 3.7}, Point{8, -3.7, -3.7}, Point{8, 3.7, -3.7}})
        a.push_back({"screen", p, false});
    for (const Point &p : {Point{6.25, 1, 1}, Point{6.25, -1.5, 0.5}, Point{6.25, 2, -2}})
        a.push_back({"shadow-mask", p, false});
    a.push_back({"electron-beams", {-5.4, -0.7, 0.01}, false});
    // The blue dot of the triad the tracks (10, 20) point at, on its even row.
    a.push_back({"phosphor-dots", {8.005, 4.0 * 20 / 90 + 4.0 / 180, 4.0 * (-10 / 30.0 + 1 / 90.0)}, false});
    return a;
}

std::vector<Anchor> LcdAnchors()
{
    std::vector<Anchor> a;
    // Where each subpixel lies along z, and its value. The values must be the ones the "lcd pixel"
    // state gives to LCDColorG, LCDColorR and LCDColorB, because the twist and the height of the
    // light are worked out from them.
    const struct {
        double z;
        int value;
        const char *filter;
    } subpixels[] = {{0, 70, "colour-filter-green"}, {2, 50, "colour-filter-red"}, {-2, 100, "colour-filter-blue"}};
    for (const auto &s : subpixels) {
        AddBoxFaces(a, "light-source", {-7, 0, s.z}, {0.1, 3, 3});
        AddBoxFaces(a, "polarizer-rear", {-4, 0, s.z}, {0.1, 2, 2});
        AddBoxFaces(a, "electrode-rear", {-1, 0, s.z}, {0.1, 2, 2});
        AddBoxFaces(a, "electrode-front", {1, 0, s.z}, {0.1, 2, 2});
        AddBoxFaces(a, "polarizer-front", {7, 0, s.z}, {0.1, 2, 2});
        AddBoxFaces(a, "light-unpolarized", {-5.5, 0, s.z}, {3, 1.5, 1.5});
        for (const double y : {0.7, 0.0, -0.7})
            AddBoxFaces(a, "light-polarized", {-2.5, y, s.z}, {3, 0.1, 1.3});
        // The light past the crystal is drawn turned by this angle, so the anchors must turn with
        // it to stay on its sheets.
        const double twist = TwistAngle(s.value);
        for (const char *part : {"light-turned", "light-coloured"}) {
            // The turned light is sought between the crystal and the filter, the coloured light
            // between the filter and the front polarizer. The comparison goes through std::string
            // because comparing two char pointers would compare addresses, not text.
            const double x = std::string(part) == "light-turned" ? 2.5 : 5.5;
            for (const double y : {0.75, -0.75}) {
                // Turned about the x axis first and moved by the subpixel's z afterwards, so that
                // each subpixel's light turns about its own axis and not about the middle one's.
                const Point p = TurnedAboutX({x, y, 0}, twist);
                a.push_back({part, {p.x, p.y, p.z + s.z}, true});
            }
        }
        // The leaving light is drawn higher or lower with the value, so the top and bottom faces
        // lie at half this height above and below the axis.
        const double d = ExitHeight(s.value);
        for (const double z : {0.7, 0.0, -0.7})
            AddBoxFaces(a, "light-leaving", {8.5, 0, s.z + z}, {3, d, 0.1});
        // The molecules' faces across x lie on the axis they turn about.
        for (int i = 0; i < 6; ++i)
            for (const double side : {-0.1, 0.1})
                a.push_back({"crystal-molecules", {0.3 * i - 0.75 + side, 0, s.z}, true});
        // Near the edges of the cell, away from the molecules, which sit on the axis and would be
        // found in place of the crystal around them.
        for (const Point &p : {Point{0, 0.99, 0.99}, Point{0, -0.99, -0.5}, Point{0.9, 0.9, 0.9}})
            a.push_back({"liquid-crystal", {p.x, p.y, p.z + s.z}, false});
        for (const Point &p : {Point{4, 0.8, 0.8}, Point{4, -0.9, 0}, Point{4.05, 0, 0.9}})
            a.push_back({s.filter, {p.x, p.y, p.z + s.z}, false});
    }
    // The state puts the meter at place 2, behind the green subpixel, hence z = 0.
    AddBoxFaces(a, "light-meter", {LcdScene::MeterProbeX, 0, 0}, {0.3, 1.6, 1.6});
    return a;
}

std::vector<Anchor> PlasmaAnchors()
{
    // Layers 1 apart each way (PlasmaTranslateLayers 100).
    std::vector<Anchor> a;
    // Four ribs along z, at -3, -1, 1 and 3, bound the three channels centred on -2, 0 and 2. They
    // stay at their own height; the parts above them are moved up by 1 and the parts below them
    // down by 1.
    for (const double x : {-3.0, -1.0, 1.0, 3.0})
        AddBoxFaces(a, "barrier-ribs", {x, -2.75, 0}, {0.25, 1.499, 6.25});
    for (const double z : {-3.0, 3.0})
        AddBoxFaces(a, "barrier-ribs", {0, -2.75, z}, {6.25, 1.499, 0.25});
    // Written as the height in the closed panel plus the shift, here -3.6875 and -1, so that the
    // shift can be told from the part's own place.
    for (const double x : {-2.0, 0.0, 2.0})
        AddBoxFaces(a, "address-electrode", {x, -3.6875 - 1, 0}, {0.3, 0.124, 6.25});
    AddBoxFaces(a, "display-electrode", {0, -1.5615 + 1, 0}, {6.25, 0.124, 0.6});
    // The glass and the layers on it are translucent, so another part may be picked at the same
    // pixel; they just have to be found from some view.
    AddBoxFaces(a, "front-plate-glass", {0, -1 + 1, 0}, {6, 1, 6}, false);
    AddBoxFaces(a, "dielectric-front", {0, -1.625 + 1, 0}, {6, 0.25, 6}, false);
    AddBoxFaces(a, "mgo-coating", {0, -1.875 + 1, 0}, {6, 0.25, 6}, false);
    AddBoxFaces(a, "dielectric-rear", {0, -3.625 - 1, 0}, {6, 0.25, 6}, false);
    AddBoxFaces(a, "rear-plate-glass", {0, -4.25 - 1, 0}, {6, 1, 6}, false);
    // In each channel one low point at the middle and one higher up towards either rib, because
    // the ribs hide some of them from the slanting views.
    for (const auto &[x, part] : {std::pair{-2.0, "phosphor-red"}, std::pair{0.0, "phosphor-green"},
                                  std::pair{2.0, "phosphor-blue"}})
        for (const Point &p : {Point{x, -3.37, 1}, Point{x + 0.75, -2.8, -1}, Point{x - 0.75, -2.6, 2}})
            a.push_back({part, p, false});
    return a;
}

std::vector<Anchor> DistantCellAnchors()
{
    // On the top and bottom of a 9999 x 9999 grid seen so small that its cells are stand-ins.
    std::vector<Anchor> a;
    for (const double y : {-0.6, -5.6})
        for (const Point &p : {Point{2000, y, 2000}, Point{-2000, y, 1000}, Point{1000, y, -2000}})
            a.push_back({"distant-cells", p, false});
    return a;
}

// The states the picking tests go through. Between them they must draw each part that the tables
// name, or EveryTabledPartIsCovered fails; a new part needs anchors here and, if it is not shown
// at the start, the controls that bring it up.
const ModelState States[] = {
    {"braun tube, electrodes",
     DisplayKind::Tube,
     {{"EinschaltenBtn", 1}, {"horizontalTrack", 40}, {"verticalTrack", 30}},
     [] { return BraunAnchors("deflection-plates"); }},
    {"braun tube, off",
     DisplayKind::Tube,
     {},
     [] {
         std::vector<Anchor> a = BraunAnchors("deflection-plates");
         // Without power there is neither cloud nor beam, and the tube's table must not name them.
         // The prefix, with its hyphen, removes just those two ids.
         std::erase_if(a, [](const Anchor &anchor) { return anchor.part.starts_with("electron-"); });
         return a;
     }},
    {"braun tube, coils",
     DisplayKind::Tube,
     {{"EinschaltenBtn", 1}, {"AblenkungRBs", 1}, {"Model3DCheck", 1}},
     [] { return BraunAnchors("deflection-coils"); }},
    {"colour tube",
     DisplayKind::Tube,
     {{"TVBtn", 1}, {"EinschaltenBtn", 1}, {"LochmaskeCheck", 1}, {"ColorElectronsCheck", 1},
      {"horizontalTrack", 10}, {"verticalTrack", 20}},
     ColourTubeAnchors},
    {"lcd pixel",
     DisplayKind::Lcd,
     {{"ShowPixelR", 1}, {"ShowPixelB", 1}, {"LCDTurnedOn", 1}, {"LCDLightProgress", 5}, {"LCDColorR", 50},
      {"LCDColorG", 70}, {"LCDColorB", 100}, {"LightMeter", 2}},
     LcdAnchors},
    // The whole cell in the plasma's small window.
    {"plasma cell", DisplayKind::Plasma, {{"PlasmaTranslateLayers", 100}}, PlasmaAnchors, 1.2f},
    {"plasma 9999 x 9999", DisplayKind::Plasma, {{"PlasmaPixelsX", 9999}, {"PlasmaPixelsY", 9999}},
     DistantCellAnchors, 0.002f},
};

// Sets the controls one by one and then has them checked together. The checks are EXPECT and not
// ASSERT because a function that returns a value cannot use googletest's fatal assertions.
ControlState StateOf(const ModelState &model)
{
    ControlState state;
    for (const auto &[name, value] : model.controls)
        EXPECT_EQ(SetControl(model.kind, state, name, QString::number(value)), QString()) << name;
    EXPECT_EQ(FinishControls(state), QString());
    return state;
}

ViewPose PoseFor(const ModelState &model, const ViewPreset &preset)
{
    ViewPose pose = InitialPose(model.kind);
    TurnToPreset(pose, preset);
    // The plasma cell and the large grid bring a scale of their own, 1.2 and 0.002; the others
    // keep that of the model's first pose.
    if (model.scale > 0)
        pose.Scale = model.scale;
    return pose;
}

class PartPick : public ::testing::Test {
protected:
    // Turns a mark into a part's id. A mark the table does not know, such as that of a bare pixel,
    // gives an empty string, which no anchor has for a name, so "nothing there" compares like any
    // other result.
    std::string PartAt(const ModelScene &scene, int mark)
    {
        const PartText *part = scene.Parts().ByMark(mark);
        return part ? part->id : "";
    }
};

// Every part of every model is picked where it is drawn, from every direction, in both
// projections and at both scales; the 1 x 1 pick agrees with a whole-frame id pass, and where the
// id pass sees no part the picture shows only the background.
TEST_F(PartPick, ReturnsThePartDrawnUnderThePointer)
{
    for (const ModelState &model : States) {
        // Declared outside the loop over the scales, so that it outlives the scenes that read it.
        ControlState state = StateOf(model);
        const std::vector<Anchor> anchors = model.anchors();
        // Gathered over both scales and all views; a part has to turn up once in all of them
        // together.
        std::set<std::string> picked;
        for (const float scale : {1.0f, 2.0f}) {
            const DisplayKindTraits &traits = TraitsOf(model.kind);
            const QSize size(static_cast<int>(traits.clientWidth * scale), static_cast<int>(traits.clientHeight * scale));
            // Made before the scene, because preparing and drawing the scene need a GL context,
            // and so destroyed after it.
            const std::unique_ptr<PictureTarget> target = MakeStandalonePictureTarget(size);
            const std::unique_ptr<ModelScene> scene = MakeControlledScene(model.kind, state);
            ASSERT_EQ(PrepareOffscreenScene(*scene, VELORAN_SOURCE_DATA_DIR "/"), QString());
            scene->SetPixelScale(scale);
            for (const ViewPreset &preset : ViewPresets)
                for (const bool orthographic : {true, false}) {
                    SCOPED_TRACE(std::string(model.name) + ", " + preset.name + (orthographic ? ", ortho" : ", persp") +
                                 ", scale " + std::to_string(scale));
                    const ViewPose pose = PoseFor(model, preset);
                    // The frame is drawn twice and read after the second time, so the checks look
                    // at a settled frame and not at the scene's first.
                    for (int pass = 0; pass < 2; ++pass) {
                        PrepareFrame(model.kind, pose, size.width(), size.height(), orthographic);
                        scene->DrawScene();
                    }
                    std::vector<float> depth(static_cast<std::size_t>(size.width()) * size.height());
                    std::vector<unsigned char> picture(depth.size() * 3);
                    // Rows are read without padding. GL by default rounds each row up to a
                    // multiple of 4 bytes, so 3-byte pixels at a width of 301 would take 904 bytes
                    // instead of 903, and the index 3 * i would drift from row to row.
                    glPixelStorei(GL_PACK_ALIGNMENT, 1);
                    glReadPixels(0, 0, size.width(), size.height(), GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
                    glReadPixels(0, 0, size.width(), size.height(), GL_RGB, GL_UNSIGNED_BYTE, picture.data());

                    // Drawing may leave other matrices behind, so the frame is set up again before
                    // they are read. They must be the plain view of the model, in whose
                    // coordinates the anchors are given.
                    PrepareFrame(model.kind, pose, size.width(), size.height(), orthographic);
                    GLdouble modelView[16], projection[16];
                    GLint viewport[4];
                    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
                    glGetDoublev(GL_PROJECTION_MATRIX, projection);
                    glGetIntegerv(GL_VIEWPORT, viewport);
                    // One mark for each pixel, in rows from the bottom up like those of
                    // glReadPixels, so one index serves ids, depth and picture.
                    const std::vector<int> ids = DrawPartIds(*scene, model.kind, pose, QRect(QPoint(0, 0), size));

                    const unsigned char background = ColourSchemeOf(state) == ColourScheme::Projector ? 255 : 0;
                    // Counts pixels without a part that differ from the background in at least one
                    // channel: something was drawn there that pointing could not name.
                    int strayPixels = 0;
                    for (std::size_t i = 0; i < ids.size(); ++i)
                        if (ids[i] == PartMarks::Unmarked &&
                            (picture[3 * i] != background || picture[3 * i + 1] != background ||
                             picture[3 * i + 2] != background))
                            ++strayPixels;
                    EXPECT_EQ(strayPixels, 0) << "pixels drawn that no part claims";

                    // Parts already tried with the one-pixel pick in this view. One try for each
                    // part is enough to compare the two ways, and spares a pass for each anchor.
                    std::set<std::string> pickedOnce;
                    for (const Anchor &anchor : anchors) {
                        GLdouble wx, wy, wz;
                        gluProject(anchor.point.x, anchor.point.y, anchor.point.z, modelView, projection, viewport,
                                   &wx, &wy, &wz);
                        // Rounded down before the cast, since a cast alone rounds towards zero:
                        // -0.3 would become pixel 0 and pass for a point inside the window.
                        const int px = static_cast<int>(std::floor(wx)), py = static_cast<int>(std::floor(wy));
                        // A point outside the window or the depth range is no failure in this
                        // view; the check after the loops asks whether its part was found in some
                        // other.
                        if (px < 0 || py < 0 || px >= size.width() || py >= size.height() || wz < 0 || wz > 1)
                            continue;
                        const std::size_t at = static_cast<std::size_t>(py) * size.width() + px;
                        const std::string found = PartAt(*scene, ids[at]);
                        if (found == anchor.part)
                            picked.insert(anchor.part);
                        // The nearest opaque surface at its pixel: nothing else may claim it.
                        GLdouble ux, uy, uz;
                        // Takes the pixel's centre and its depth back to model coordinates, to
                        // learn which surface point is really seen there. If that is within 0.01
                        // of an opaque anchor, the anchor is in front and the pixel must belong to
                        // its part. A depth of 1 is the cleared background, where there is no
                        // surface.
                        gluUnProject(px + 0.5, py + 0.5, depth[at], modelView, projection, viewport, &ux, &uy, &uz);
                        const double distance = std::hypot(ux - anchor.point.x, uy - anchor.point.y, uz - anchor.point.z);
                        if (anchor.opaqueSurface && depth[at] < 1 && distance < 0.01)
                            EXPECT_EQ(found, anchor.part) << "at " << px << ", " << py;
                        // The pick the window makes, of one pixel, sees what the whole frame's pass saw.
                        if (pickedOnce.insert(anchor.part).second) {
                            // Set up anew for each pick, so that it does not depend on what an
                            // earlier pick left in the GL state.
                            PrepareFrame(model.kind, pose, size.width(), size.height(), orthographic);
                            EXPECT_EQ(PartAt(*scene, PickPart(*scene, model.kind, pose, px, py)), found)
                                << anchor.part << " at " << px << ", " << py;
                        }
                    }
                }
            // The scene's GL objects are given back while their context is current and the target
            // still exists.
            target->MakeCurrent();
            scene->ReleaseSceneResources();
        }
        for (const Anchor &anchor : anchors)
            EXPECT_TRUE(picked.count(anchor.part)) << model.name << ": " << anchor.part << " is never picked";
    }
}

// Every part in a model's tables is one some state above draws and the test finds.
TEST_F(PartPick, EveryTabledPartIsCovered)
{
    // Both maps gather ids by kind over all states. Comparing them as sets works both ways: a
    // tabled part without an anchor fails, and so does an anchor whose id no table has.
    std::map<DisplayKind, std::set<std::string>> anchored;
    std::map<DisplayKind, std::set<std::string>> tabled;
    for (const ModelState &model : States) {
        for (const Anchor &anchor : model.anchors())
            anchored[model.kind].insert(anchor.part);
        ControlState state = StateOf(model);
        const std::unique_ptr<ModelScene> scene = MakeControlledScene(model.kind, state);
        for (const PartText &part : scene->Parts().parts)
            tabled[model.kind].insert(part.id);
    }
    EXPECT_EQ(anchored, tabled);
}

// The tube's table, which the parts list and the pointer share, names just the parts each state
// draws: its coils or its plates, its beams once they are on.
TEST_F(PartPick, ATubeTablesJustThePartsItsStateDraws)
{
    for (const ModelState &model : States) {
        if (model.kind != DisplayKind::Tube)
            continue;
        // Compared state by state, not gathered as above: a table that named coils while plates
        // are drawn would pass the gathered check but fails here.
        std::set<std::string> anchored, tabled;
        for (const Anchor &anchor : model.anchors())
            anchored.insert(anchor.part);
        const ControlState state = StateOf(model);  // the scene reads it while it lives
        const std::unique_ptr<ModelScene> scene = MakeControlledScene(model.kind, state);
        for (const PartText &part : scene->Parts().parts)
            tabled.insert(part.id);
        EXPECT_EQ(anchored, tabled) << model.name;
    }
}

} // namespace

namespace {

// A state, the ids of the parts to ring in it, and how far to turn the model so that they show
// well.
struct HighlightCase {
    const char *name;
    DisplayKind kind;
    std::vector<std::pair<const char *, int>> controls;
    std::vector<const char *> parts;
    float rotationX = 0, rotationY = 0;  // turned from the model's first pose
};

// Parts whose colours the lessons explain, and a mask whose holes show the dots behind it.
const std::vector<HighlightCase> HighlightCases = {
    {"blue and yellow plates", DisplayKind::Tube, {{"EinschaltenBtn", 1}, {"verticalTrack", 70}}, {"deflection-plates"}},
    {"red and green coils", DisplayKind::Tube, {{"EinschaltenBtn", 1}, {"AblenkungRBs", 1}, {"horizontalTrack", 70}},
     {"deflection-coils"}},
    {"holed mask", DisplayKind::Tube,
     {{"TVBtn", 1}, {"EinschaltenBtn", 1}, {"AblenkungRBs", 1}, {"LochmaskeCheck", 1}, {"Model3DCheck", 1}},
     {"shadow-mask"},
     20,
     -45},
    {"colour filters", DisplayKind::Lcd, {{"ShowPixelR", 1}, {"ShowPixelB", 1}},
     {"colour-filter-red", "colour-filter-green", "colour-filter-blue"}},
    {"rear electrode, light on", DisplayKind::Lcd, {{"LCDTurnedOn", 1}, {"LCDLightProgress", 5}}, {"electrode-rear"}},
};

bool IsMagenta(QRgb p)
{
    // Bounds rather than one exact colour, so slight differences in how the ring comes out still
    // count. Strong red and blue with hardly any green sets it apart from the black and white
    // backgrounds.
    return qRed(p) > 200 && qBlue(p) > 180 && qGreen(p) < 40;
}

// A highlight leaves every pixel of its parts as drawn, so their colours still read, and rings
// them in a colour that shows on either background, at either scale; nothing else changes.
TEST(PartHighlight, RingsThePartsAndKeepsTheirOwnColoursInBothSchemesAndScales)
{
    for (const HighlightCase &highlightCase : HighlightCases)
        for (const ColourScheme scheme : {ColourScheme::Normal, ColourScheme::Projector})
            for (const float scale : {1.0f, 2.0f}) {
                SCOPED_TRACE(std::string(highlightCase.name) + ", " +
                             (scheme == ColourScheme::Projector ? "projector" : "normal") + " colours, scale " +
                             std::to_string(scale));
                ControlState state;
                for (const auto &[name, value] : highlightCase.controls)
                    ASSERT_EQ(SetControl(highlightCase.kind, state, name, QString::number(value)), QString()) << name;
                ASSERT_EQ(FinishControls(state), QString());
                // The scheme is set on the state and again in the request below, so that the scene
                // and the picture agree on the background.
                SetColourScheme(state, scheme);
                const std::unique_ptr<ModelScene> scene = MakeControlledScene(highlightCase.kind, state);
                const DisplayKindTraits &traits = TraitsOf(highlightCase.kind);
                PictureRequest request;
                request.kind = highlightCase.kind;
                request.pose = InitialPose(highlightCase.kind);
                request.pose.RotationX += highlightCase.rotationX;
                request.pose.RotationY += highlightCase.rotationY;
                request.size = QSize(static_cast<int>(traits.clientWidth * scale), static_cast<int>(traits.clientHeight * scale));
                request.pixelScale = scale;
                request.colours = scheme;
                const std::unique_ptr<PictureTarget> target = MakeStandalonePictureTarget(request.size);
                ASSERT_EQ(PrepareOffscreenScene(*scene, VELORAN_SOURCE_DATA_DIR "/"), QString());
                // The picture to compare with. The second one uses the same request with just the
                // marks added, so any pixel that differs is the highlight's doing.
                const QImage plain = RenderPicture(*target, *scene, request);
                std::vector<int> marks;
                for (const char *part : highlightCase.parts)
                    marks.push_back(scene->Parts().ById(part)->mark);
                request.highlighted = marks;
                const QImage highlighted = RenderPicture(*target, *scene, request);

                scene->SetPixelScale(scale);  // RenderPicture gave the scene back its own
                target->MakeCurrent();        // a picture read may have let its context go
                // The id pass must use the same pose, size and projection as the two pictures, or
                // its marks would not line up with their pixels.
                PrepareFrame(request.kind, request.pose, request.size.width(), request.size.height(), true);
                const std::vector<int> ids =
                    DrawPartIds(*scene, request.kind, request.pose, QRect(QPoint(0, 0), request.size));
                const int w = plain.width(), h = plain.height();
                const auto inPart = [&](int x, int y) {
                    // The ids run from the bottom row up and a QImage from the top row down, so
                    // the row is flipped: in a picture 100 high, y = 0 reads row 99.
                    const int id = ids[static_cast<std::size_t>(h - 1 - y) * w + x];
                    return std::find(marks.begin(), marks.end(), id) != marks.end();
                };
                // How far from the part a ring may reach: a little more than twice the scene's lines.
                const int reach = static_cast<int>(2 * scale) + 1;
                // Searches the square of this reach around the pixel, cut off at the picture's
                // edges.
                const auto nearPart = [&](int x, int y) {
                    for (int dy = -reach; dy <= reach; ++dy)
                        for (int dx = -reach; dx <= reach; ++dx)
                            if (x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h && inPart(x + dx, y + dy))
                                return true;
                    return false;
                };
                // Each pixel goes one of three ways: in the part, where a change counts against
                // the highlight; outside it and changed to magenta close by, which is ring; or
                // outside it and changed in some other way, which is stray.
                int partPixels = 0, changedInPart = 0, ringPixels = 0, strayChanges = 0;
                // The box starts inside out, so that the first pixel of the part sets all four
                // sides.
                int left = w, right = -1, top = h, bottom = -1;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const QRgb before = plain.pixel(x, y), after = highlighted.pixel(x, y);
                        if (inPart(x, y)) {
                            ++partPixels;
                            changedInPart += before != after;
                            left = std::min(left, x);
                            right = std::max(right, x);
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        } else if (before != after) {
                            if (IsMagenta(after) && nearPart(x, y))
                                ++ringPixels;
                            else
                                ++strayChanges;
                        }
                    }
                // Fatal, because with no part in sight the box would stay inside out and the
                // checks below would mean nothing.
                ASSERT_GT(partPixels, 100);
                EXPECT_EQ(changedInPart, 0) << "the part's own colours stay as drawn";
                EXPECT_EQ(strayChanges, 0) << "only a ring close around the part changes";
                // The outline of one box around all the highlighted parts. More ring pixels than
                // this means a ring more than a hairline thick; the upper bound is 12 outlines at
                // scale 1 and 20 at scale 2, which a ring drawn around the mask's many holes would
                // be apt to pass.
                const int perimeter = 2 * (right - left + bottom - top);
                EXPECT_GT(ringPixels, perimeter) << "the ring shows all round";
                EXPECT_LT(ringPixels, 4 * reach * perimeter) << "around the part, not in its holes";
                target->MakeCurrent();
                scene->ReleaseSceneResources();
            }
}

// Where a picture's ring is.
std::vector<bool> RingOf(const QImage &picture)
{
    // Row by row from the top, one entry for each pixel, so that two pictures of the same size can
    // be compared with ==.
    std::vector<bool> ring;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ring.push_back(IsMagenta(picture.pixel(x, y)));
    return ring;
}

// A window keeps its ring while the view holds still, so that hovering costs no id pass a frame;
// it follows a turned view at once and a part that moves in a still view within a recheck.
TEST(PartHighlight, AWindowsRingFollowsTheViewAtOnceAndAMovingPartWithinARecheck)
{
    ControlState state;
    ASSERT_EQ(SetControl(DisplayKind::Tube, state, "EinschaltenBtn", "1"), QString());
    ASSERT_EQ(FinishControls(state), QString());
    const std::unique_ptr<ModelScene> scene = MakeControlledScene(DisplayKind::Tube, state);
    const DisplayKindTraits &traits = TraitsOf(DisplayKind::Tube);
    const QSize size(traits.clientWidth, traits.clientHeight);
    const std::unique_ptr<PictureTarget> target = MakeStandalonePictureTarget(size);
    ASSERT_EQ(PrepareOffscreenScene(*scene, VELORAN_SOURCE_DATA_DIR "/"), QString());
    const std::vector<int> beam = {scene->Parts().ById("electron-beam")->mark};
    // One object for all the frames below, since what it remembers from frame to frame is what is
    // being tested.
    KeptHighlight kept;
    // Draws a frame as a window would. The time is passed in as milliseconds, so the test can step
    // to either side of a recheck without waiting.
    const auto keptFrame = [&](const ViewPose &pose, std::uint32_t now) {
        target->MakeCurrent();
        PrepareFrame(DisplayKind::Tube, pose, size.width(), size.height(), true);
        kept.DrawFrame(*scene, DisplayKind::Tube, pose, size, beam, now);
        return RingOf(target->Grab());
    };
    // The ring as it should be for the present state and pose, from a picture that does not go
    // through the kept one.
    const auto freshFrame = [&](const ViewPose &pose) {
        PictureRequest request;
        request.kind = DisplayKind::Tube;
        request.pose = pose;
        request.size = size;
        request.highlighted = beam;
        return RingOf(RenderPicture(*target, *scene, request));
    };
    const ViewPose front = InitialPose(DisplayKind::Tube);
    // A picture first, for the GL state a window's earlier frames leave.
    const std::vector<bool> fresh = freshFrame(front);
    const std::vector<bool> first = keptFrame(front, 1000);
    EXPECT_EQ(first, fresh);
    // Two empty rings would be equal too, so the first one must have something in it.
    EXPECT_GT(std::count(first.begin(), first.end(), true), 100);

    // Moves the beam through the state that the scene reads; the pose stays the same, so the view
    // alone gives no sign of the change.
    ASSERT_EQ(SetControl(DisplayKind::Tube, state, "verticalTrack", "90"), QString());
    // One millisecond short of the recheck the old ring must still be there. The next frame, right
    // on the interval, must have the new one.
    const std::vector<bool> held = keptFrame(front, 1000 + PartPointing::RecheckMs - 1);
    EXPECT_NE(held, freshFrame(front)) << "the ring waits for the recheck";
    EXPECT_EQ(keptFrame(front, 1000 + PartPointing::RecheckMs), freshFrame(front)) << "and then follows the beam";

    ViewPose turned = front;
    turned.RotationY -= 30;
    // Just 1 ms after the last recheck, so the new ring can come from the changed pose alone and
    // not from the time.
    EXPECT_EQ(keptFrame(turned, 1000 + PartPointing::RecheckMs + 1), freshFrame(turned)) << "a turned view at once";
    target->MakeCurrent();
    scene->ReleaseSceneResources();
}

// The ring is the pixels outside a part within its width, holes left clear, and it comes as
// few rectangles as its shape allows: a square part's ring is four, not one per row.
TEST(PartHighlight, TheRingCoversJustThePixelsAroundThePartInFewRectangles)
{
    constexpr int W = 40, H = 50, Part = 3, Ring = 2;
    // The hole is 4 pixels wide and the ring 2, so each pixel of the hole is near enough to the
    // part to be ringed. It stays clear only if holes are left out on purpose.
    const QRect part(10, 10, 20, 30), hole(15, 20, 4, 4);
    std::vector<int> ids(W * H, PartMarks::Unmarked);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (part.contains(x, y) && !hole.contains(x, y))
                ids[static_cast<std::size_t>(y) * W + x] = Part;
    const Highlight ring = HighlightPixels(ids, W, H, {Part}, Ring);
    // Counts how often a pixel is covered instead of just marking it, so that rectangles which
    // overlap show up as 2.
    std::vector<int> covered(W * H);
    for (const QRect &run : ring.runs)
        for (int y = run.top(); y <= run.bottom(); ++y)
            for (int x = run.left(); x <= run.right(); ++x)
                ++covered[static_cast<std::size_t>(y) * W + x];
    // The part spans 10 to 29 across and 10 to 39 down; grown by 2 it spans 8 to 31 and 8 to 41.
    // The ring is what lies between the two, square corners included, and the hole, being within
    // the part's rectangle, must have a count of 0.
    const QRect grown = part.adjusted(-Ring, -Ring, Ring, Ring);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            EXPECT_EQ(covered[static_cast<std::size_t>(y) * W + x], grown.contains(x, y) && !part.contains(x, y) ? 1 : 0)
                << x << ", " << y;
    // One rectangle above, one below and one on either side. Taken row by row it would be 2 + 2
    // full rows and two pieces in each of 30 rows, 64 in all.
    EXPECT_EQ(ring.runs.size(), 4u);
}

} // namespace
