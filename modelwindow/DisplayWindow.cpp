#include "DisplayWindow.h"

#include "DisplaySurface.h"
#include "FramePacer.h"
#include "FrameSetup.h"
#include "IdleSlot.h"
#include "KeyTracker.h"
#include "ModelWindowAccessible.h"
#include "ModelScene.h"
#include "PartInfoStrip.h"
#include "PartPick.h"
#include "PictureMenu.h"
#include "PictureRender.h"
#include "PictureTarget.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QOpenGLContext>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

// The kind's name in the user's language; the frame rate after it stays as it is.
QByteArray TitlePrefix(DisplayKind kind)
{
    return QCoreApplication::translate("DisplayKind", TraitsOf(kind).titlePrefix).toUtf8();
}

} // namespace

DisplayWindow::DisplayWindow(DisplayKind kind, std::unique_ptr<ModelScene> scene, DisplayEnvironment environment,
                             QWidget *parent)
    : QMdiSubWindow(parent), m_kind(kind), m_titlePrefix(TitlePrefix(kind)), m_scene(std::move(scene)), m_environment(std::move(environment)),
      m_surface(nullptr), m_pose(InitialPose(kind)), m_lastFrameTick(m_environment.tick()),
      m_fps(m_environment.tick())
{
    InstallModelWindowAccessibility();
    const DisplayKindTraits &traits = TraitsOf(kind);
    setAttribute(Qt::WA_DeleteOnClose);
    m_surface = new DisplaySurface(*this, *this, QSize(traits.clientWidth, traits.clientHeight));
    setWidget(m_surface);
    if (traits.minimumWidth > 0)
        setMinimumSize(traits.minimumWidth, traits.minimumHeight);
    ShowTitle();
    // What shows until the first frame: the background the frames will clear to.
    const SceneColour background = BackgroundColour(CurrentColourScheme());
    QPalette backdrop = palette();
    backdrop.setColor(QPalette::Window, QColor::fromRgbF(background.red, background.green, background.blue));
    m_surface->setPalette(backdrop);
}

DisplayWindow::~DisplayWindow()
{
    ReleaseContextResources();
    // The surface and its context die after this part of the window: their last signal must not
    // reach it any more.
    if (QOpenGLContext *context = m_surface->context())
        disconnect(context, nullptr, this, nullptr);
    if (m_environment.idleSlot->Holds(this))
        m_environment.idleSlot->Empty();
}

void DisplayWindow::FormCreate()
{
    // A replaced context (e.g. after the top-level window was re-created) needs everything anew.
    connect(m_surface->context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &DisplayWindow::ReleaseContextResources, Qt::UniqueConnection);
    m_clearedScheme = CurrentColourScheme();
    SetBaseGlState(m_clearedScheme);
    m_scene->LoadSceneResources(m_environment.textures);
    m_created = true;
    // Opening a window makes it the rendering one, once it can draw: a window whose set-up fails
    // leaves the slot to the window that had it. A context made again later takes nothing.
    if (!std::exchange(m_openedOnce, true)) {
        m_environment.idleSlot->Put(this);
        m_environment.keys->ForgetTaps();
    }
}

void DisplayWindow::ReleaseContextResources()
{
    if (!m_created)
        return;
    m_created = false;
    m_surface->makeCurrent();
    m_scene->ReleaseSceneResources();
    m_surface->doneCurrent();
}

void DisplayWindow::FormResize(int width, int height)
{
    if (!m_created)
        return;
    glViewport(0, 0, width, height);
    // The frame that follows the resize draws at the new size even in a frozen window, so that
    // it never shows an empty or stretched picture.
    m_redrawPending = true;
    if (m_strip && m_strip->isVisible())
        m_strip->Place();
}

void DisplayWindow::ApplicationEventsIdle()
{
    const bool rendering = m_environment.idleSlot->Holds(this);
    if (!m_created || (!rendering && !m_redrawPending))
        return;  // frozen: the framebuffer keeps the last picture
    m_redrawPending = false;

    const std::uint32_t now = m_environment.tick();
    m_frameDeltaMs = TickDeltaMs(now, m_lastFrameTick);
    m_lastFrameTick = now;

    // On a high-density screen the picture has more pixels than the window has logical ones.
    const QSize pixels = m_surface->PixelSize();
    m_scene->SetPixelScale(static_cast<float>(m_surface->devicePixelRatioF()));
    BeginProjection(m_kind, pixels.width(), pixels.height(), m_environment.isOrthographic());
    if (m_flight && !m_flight->Advance(m_pose, now))
        m_flight.reset();
    // A frozen window's resize frame leaves the taps to the window that draws.
    const HeldKeys keys = rendering ? m_environment.keys->TakeFrameKeys() : m_environment.keys->NavigationKeys();
    ApplyKeyboardNavigation(m_pose, keys, m_frameDeltaMs, m_kind);
    ApplyViewTransform(m_pose);
    ApplyMouseNavigation(m_pose, m_drag, m_frameDeltaMs);
    if (const ColourScheme scheme = CurrentColourScheme(); scheme != m_clearedScheme) {
        SetClearColour(scheme);
        m_clearedScheme = scheme;
    }
    const bool dragging = m_drag.LeftHeld || m_drag.RightHeld || m_drag.MiddleHeld;
    if (const std::optional<QPoint> pixel = m_pointing.PickDue(now, dragging, !(m_pose == m_pickedPose))) {
        m_pickedPose = m_pose;
        const int part = PickPart(*m_scene, m_kind, m_pose, pixel->x(), pixels.height() - 1 - pixel->y());
        // Widgets are not made or shown in the middle of painting the surface under them.
        if (m_pointing.Picked(part, now))
            QMetaObject::invokeMethod(this, &DisplayWindow::ShowSelection, Qt::QueuedConnection);
    }
    // Nothing pointed at: the frame exactly as it always was.
    if (const std::vector<int> highlighted = m_pointing.Highlighted(); highlighted.empty()) {
        BeginModelView(m_kind, m_pose);
        m_scene->DrawScene();
    } else {
        m_highlight.DrawFrame(*m_scene, m_kind, m_pose, pixels, highlighted, now);
    }

    // Ask for the next frame; input is still handled between frames.
    if (rendering)
        m_environment.framePacer->RequestFrame(m_surface);

    if (const auto title = m_fps.CountFrame(m_environment.tick(), m_titlePrefix.constData()))
        setWindowTitle(QString::fromStdString(*title));
}

void DisplayWindow::Fly(PoseFlight flight)
{
    m_flight.emplace(std::move(flight));
    if (m_flight->Seconds() <= 0 && !m_flight->Advance(m_pose, m_environment.tick()))
        m_flight.reset();
}

ColourScheme DisplayWindow::CurrentColourScheme() const
{
    return m_environment.colourScheme ? m_environment.colourScheme() : ColourScheme::Normal;
}

void DisplayWindow::ShowTitle()
{
    if (m_fps.MeasuredFps() > 0) {
        setWindowTitle(QString::fromStdString(FrameRateTitle(m_titlePrefix.constData(), m_fps.MeasuredFps())));
        return;
    }
    setWindowTitle(AccessibleTitle());  // "Plasma" until the first frame rate is known
}

void DisplayWindow::changeEvent(QEvent *event)
{
    // Another language: the title speaks it at once, not only with the next frame rate.
    if (event->type() == QEvent::LanguageChange) {
        m_titlePrefix = TitlePrefix(m_kind);
        ShowTitle();
        ShowSelection();
    }
    QMdiSubWindow::changeEvent(event);
}

void DisplayWindow::WithContextCurrent(const std::function<void()> &work)
{
    if (!m_created)
        return;
    m_surface->makeCurrent();
    work();
    m_surface->doneCurrent();
}

void DisplayWindow::FormMouseDown(Qt::MouseButton button, QPoint position)
{
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
    switch (button) {
    case Qt::LeftButton:
        m_leftClick = true;
        m_leftClickPress = position;
        m_drag.LeftHeld = true;
        m_drag.LeftPressX = position.x();
        m_drag.LeftPressY = position.y();
        break;
    case Qt::RightButton:
        m_rightClick = true;
        m_rightClickPress = position;
        if (TraitsOf(m_kind).altSuppressesRoll &&
            QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier))
            break;
        m_drag.RightHeld = true;
        m_drag.RightPressX = position.x();
        m_drag.RightPressY = position.y();
        break;
    case Qt::MiddleButton:
        m_drag.MiddleHeld = true;
        m_drag.MiddlePressX = position.x();
        m_drag.MiddlePressY = position.y();
        break;
    default: break;
    }
}

void DisplayWindow::FormMouseMove(QPoint position)
{
    m_drag.CursorX = position.x();
    m_drag.CursorY = position.y();
    if (m_rightClick && !WithinClickDeadZone(m_rightClickPress, position))
        m_rightClick = false;
    if (m_leftClick && !WithinClickDeadZone(m_leftClickPress, position))
        m_leftClick = false;
    m_pointing.PointerMoved(DevicePixel(position));
}

void DisplayWindow::FormMouseLeave()
{
    m_pointing.PointerLeft();
}

QPoint DisplayWindow::DevicePixel(QPoint position) const
{
    const qreal ratio = m_surface->devicePixelRatioF();
    return {static_cast<int>(position.x() * ratio), static_cast<int>(position.y() * ratio)};
}

void DisplayWindow::ChooseParts(const std::vector<int> &parts)
{
    m_pointing.Choose(parts);
    ShowSelection();
    DrawOnce();
}

void DisplayWindow::ShowSelection()
{
    const PartTable parts = m_scene->Parts();
    m_tableShown = parts.parts.data();
    const PartText *selected = parts.ByMark(m_pointing.Selected());
    // Made at the first choice: a window nobody clicks into holds what it always held.
    if (!m_strip && selected)
        m_strip = new PartInfoStrip(this, m_surface);
    if (m_strip)
        m_strip->Show(parts, selected);
    if (const int mark = m_pointing.Selected(); mark != m_announcedPart) {
        m_announcedPart = mark;
        emit PartSelected(mark);
    }
}

void DisplayWindow::SelectPart(int mark)
{
    if (mark == m_pointing.Selected())
        return;
    m_pointing.Select(mark);
    ShowSelection();
    DrawOnce();
}

void DisplayWindow::FollowPartsTable()
{
    const PartTable parts = m_scene->Parts();
    if (parts.parts.data() == m_tableShown)
        return;
    const std::vector<int> chosen = m_pointing.Chosen();
    std::vector<int> drawn;
    std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(drawn), [&](int mark) { return parts.ByMark(mark); });
    // A click waiting for its frame stays as it is, unless the choice changes.
    if (drawn != chosen) {
        m_pointing.Choose(drawn);
        DrawOnce();
    }
    ShowSelection();
}

QString DisplayWindow::AccessibleTitle() const
{
    QString title = QString::fromUtf8(m_titlePrefix);
    title.chop(3);
    return title;
}

void DisplayWindow::SetDescription(const QString &description)
{
    if (description == m_description)
        return;
    m_description = description;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void DisplayWindow::DrawOnce()
{
    // A frozen window draws one frame for it; a rendering one draws anyway.
    m_redrawPending = true;
    m_surface->update();
}

void DisplayWindow::FormMouseUp(Qt::MouseButton button, QPoint position)
{
    switch (button) {
    case Qt::LeftButton:
        m_drag.LeftHeld = false;
        // A click without a drag chooses the part under it; one on empty space chooses none.
        if (std::exchange(m_leftClick, false)) {
            m_pointing.Clicked(DevicePixel(position),
                               QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
            DrawOnce();
        }
        break;
    case Qt::RightButton:
        m_drag.RightHeld = false;
        if (std::exchange(m_rightClick, false))
            Pictures().Popup(m_surface->mapToGlobal(m_rightClickPress));
        break;
    case Qt::MiddleButton: m_drag.MiddleHeld = false; break;
    default: break;
    }
}

void DisplayWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Save)) {
        Pictures().SavePicture(1);
        return;
    }
    // The keyboard's way to the same menu a right click opens.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        Pictures().Popup(m_surface->mapToGlobal(m_surface->rect().center()));
        return;
    }
    if (event->key() == Qt::Key_Escape && m_pointing.Selected() != PartMarks::Unmarked) {
        m_pointing.ClearSelection();
        ShowSelection();
        DrawOnce();
        return;
    }
    // Held down, Space still toggles once.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && m_environment.playPause) {
        if (!event->isAutoRepeat())
            m_environment.playPause();
        return;
    }
    if (event->key() == Qt::Key_Alt && TraitsOf(m_kind).hasAltKeyHandler && m_environment.bringMainWindowToFront)
        m_environment.bringMainWindowToFront();
    QMdiSubWindow::keyPressEvent(event);
}

void DisplayWindow::closeEvent(QCloseEvent *event)
{
    ReleaseContextResources();
    // Closing any model window stops all rendering until a window is opened again.
    m_environment.idleSlot->Empty();
    emit Closed(this);
    QMdiSubWindow::closeEvent(event);
}

QImage DisplayWindow::RenderPicture(int magnification)
{
    if (!m_created)
        throw std::runtime_error("the window has no picture yet");
    const qreal ratio = m_surface->devicePixelRatioF();
    PictureRequest request;
    request.kind = m_kind;
    request.pose = m_pose;
    request.orthographic = m_environment.isOrthographic();
    request.size = m_surface->PixelSize() * magnification;
    request.pixelScale = static_cast<float>(ratio * magnification);
    request.colours = CurrentColourScheme();
    const std::unique_ptr<PictureTarget> target = MakeSharedPictureTarget(request.size, m_surface->context());
    return ::RenderPicture(*target, *m_scene, request);
}

PictureMenu &DisplayWindow::Pictures()
{
    if (!m_pictureMenu) {
        m_pictureMenu = new PictureMenu(this, m_kind, [this](int magnification) { return RenderPicture(magnification); });
        if (m_environment.recordVideo)
            // A copy: the window may be closed and freed while its video is still recorded.
            m_pictureMenu->AddRecordVideo([this, record = m_environment.recordVideo] { record(*this); });
    }
    return *m_pictureMenu;
}
