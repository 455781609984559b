#pragma once

#include "DisplayKind.h"
#include "HandoutOptions.h"
#include "Lesson.h"
#include "ModelControls.h"

class DisplayWindow;
class IdleSlot;
class KeyTracker;
class LessonBar;
class QPushButton;
class QWidget;

// What the lessons need of the main window: where their page and bar go, and the panel and
// model windows to drive as a user's clicks would.
class LessonHost {
public:
    // The window the lessons' dialogs belong to, whose keys, drops and closing they watch.
    virtual QWidget &HostWindow() = 0;
    virtual QWidget *LessonsPageHolder() const = 0;
    // The bar goes across the bottom of the model area while it is visible; the host takes it
    // as its child there.
    virtual void SetModelAreaBar(LessonBar *bar) = 0;
    // The panel's widget for a named control of the model's table, or none.
    virtual QWidget *ControlWidget(DisplayKind kind, const char *name) const = 0;
    virtual KeyTracker *Keys() const = 0;
    virtual const IdleSlot &RenderSlot() const = 0;
    // The open model window of a kind, or none; and the screen-type button that opens it.
    virtual DisplayWindow *WindowOf(DisplayKind kind) const = 0;
    virtual QPushButton *ScreenTypeButton(DisplayKind kind) const = 0;
    virtual QPushButton *ProjectionButton(bool orthographic) const = 0;
    // What the panel's named controls hold now, finished.
    virtual ControlState ShownControls() const = 0;
    // Brings a page of the model to the front of the panel, as a click on its tab would.
    virtual void ShowPanelPage(DisplayKind kind, PanelPage page) = 0;
    // Picks what the plot of the axis's model draws along x, as the user's pick would.
    virtual void ChoosePlot(PlotAxis axis) = 0;
    // The points recorded on the model's measuring page for one of its experiments (an index
    // into ExperimentsOf), with the plot's chosen x.
    virtual RecordedExperiment MeasuredPoints(DisplayKind model, int experiment) const = 0;

protected:
    ~LessonHost() = default;
};
