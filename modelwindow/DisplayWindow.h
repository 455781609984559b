#pragma once

#include "DisplayKind.h"
#include "DisplaySurface.h"
#include "FrameTiming.h"
#include "KeptHighlight.h"
#include "ModelWindowAccessible.h"
#include "Navigation.h"
#include "PartPointing.h"
#include "PoseFlight.h"
#include "SceneColours.h"
#include "TextureFiles.h"
#include "ViewPose.h"

#include <QImage>
#include <QMdiSubWindow>
#include <functional>
#include <memory>
#include <optional>

class FramePacer;
class IdleSlot;
class KeyTracker;
class ModelScene;
class DisplayWindow;
class PartInfoStrip;
class PictureMenu;
struct PartText;

// What a model window needs from the program around it.
struct DisplayEnvironment {
    IdleSlot *idleSlot = nullptr;
    FramePacer *framePacer = nullptr;
    KeyTracker *keys = nullptr;
    TickSource tick;
    std::function<bool()> isOrthographic;          // the panel's viewOrtho button is down
    std::function<void()> bringMainWindowToFront;  // Alt in the tube window
    std::function<ColourScheme()> colourScheme;    // the background's; normal when not given
    TextureEnvironment textures;
    // Space in the window: plays or pauses the model's own motion, where it has one.
    std::function<void()> playPause;
    // "Record Video..." in the picture menu, when the program offers it.
    std::function<void(DisplayWindow &window)> recordVideo;
};

// A model window: a child of the main window's multi-document area with its own GL context,
// redrawing its scene continuously while its frame is in the idle slot.
class DisplayWindow : public QMdiSubWindow, private SurfaceEvents, public DescribedWindow {
    Q_OBJECT
public:
    DisplayWindow(DisplayKind kind, std::unique_ptr<ModelScene> scene, DisplayEnvironment environment,
                  QWidget *parent = nullptr);
    ~DisplayWindow() override;

    DisplayKind Kind() const { return m_kind; }
    ViewPose &Pose() { return m_pose; }
    const ViewPose &Pose() const { return m_pose; }
    float FrameDeltaMs() const { return m_frameDeltaMs; }
    float MeasuredFps() const { return m_fps.MeasuredFps(); }
    ModelScene &Scene() { return *m_scene; }
    DisplaySurface *Surface() const { return m_surface; }
    // True once the context exists and the scene has its resources.
    bool IsCreated() const { return m_created; }

    // Lets the pose move by itself from the next frame on, replacing any earlier flight; one of
    // no length sets its pose at once.
    void Fly(PoseFlight flight);
    bool IsFlying() const { return m_flight.has_value(); }

    // Runs work with this window's context current, e.g. to rebuild display lists.
    void WithContextCurrent(const std::function<void()> &work);

    // The picture this window shows now, drawn offscreen at magnification times its size in
    // device pixels, line widths scaled alike. Throws std::runtime_error when it cannot be made.
    QImage RenderPicture(int magnification);
    // The context menu's commands (Save, Copy, Save at 2x and 4x, Record Video); made at first use.
    PictureMenu &Pictures();

    // The part a click chose, by its mark, or PartMarks::Unmarked.
    int SelectedPart() const { return m_pointing.Selected(); }
    // Parts chosen for the user, by their marks, highlighted with the first one's explanation
    // shown; and those chosen now, the selected one first.
    void ChooseParts(const std::vector<int> &parts);
    std::vector<int> ChosenParts() const { return m_pointing.Chosen(); }
    // Null until a part is first chosen.
    PartInfoStrip *InfoStrip() const { return m_strip; }
    // Chooses a part as a click on it would, or none with PartMarks::Unmarked.
    void SelectPart(int mark);
    // Once the scene draws other parts (another tube), the chosen parts it no longer draws are
    // let go, and the strip explains the selected one as the new table does.
    void FollowPartsTable();

    QString AccessibleTitle() const override;
    // Assistive technology is told when it changes.
    const QString &Description() const override { return m_description; }
    void SetDescription(const QString &description);

signals:
    void Closed(DisplayWindow *window);
    // Whichever way the part was chosen: a click, Esc, SelectPart.
    void PartSelected(int mark);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate() override;
    void FormResize(int width, int height) override;
    void ApplicationEventsIdle() override;
    void FormMouseDown(Qt::MouseButton button, QPoint position) override;
    void FormMouseMove(QPoint position) override;
    void FormMouseUp(Qt::MouseButton button, QPoint position) override;
    void FormMouseLeave() override;
    QPoint DevicePixel(QPoint position) const;
    void ShowSelection();
    void DrawOnce();
    void ReleaseContextResources();
    ColourScheme CurrentColourScheme() const;
    void ShowTitle();

    const DisplayKind m_kind;
    QByteArray m_titlePrefix;  // "Plasma - " in the user's language
    std::unique_ptr<ModelScene> m_scene;
    DisplayEnvironment m_environment;
    DisplaySurface *m_surface;
    ViewPose m_pose;
    // Both start fresh with each window, so a new window neither jumps by the time since the
    // last window of its kind nor inherits a drag that was still held when that one closed.
    std::uint32_t m_lastFrameTick;
    MouseDragState m_drag;
    std::optional<PoseFlight> m_flight;
    float m_frameDeltaMs = 0;
    FrameRateCounter m_fps;
    bool m_created = false;
    ColourScheme m_clearedScheme = ColourScheme::Normal;  // the clear colour the context holds
    bool m_openedOnce = false;  // has taken the idle slot, as opening does
    bool m_redrawPending = false;  // a frame even while frozen: after a resize or a click
    PictureMenu *m_pictureMenu = nullptr;
    bool m_rightClick = false;  // the right button is down and has not left the dead zone
    QPoint m_rightClickPress;
    bool m_leftClick = false;   // and the left one
    QPoint m_leftClickPress;
    PartPointing m_pointing;
    KeptHighlight m_highlight;
    ViewPose m_pickedPose;  // at the last pick
    PartInfoStrip *m_strip = nullptr;
    const PartText *m_tableShown = nullptr;  // the parts table the selection was last shown from
    int m_announcedPart = PartMarks::Unmarked;  // the selection PartSelected last told
    QString m_description;
};
