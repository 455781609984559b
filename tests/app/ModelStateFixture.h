#pragma once

#include "ModelStates.h"
#include "PanelFixture.h"

#include "DisplayWindow.h"
#include "ModelArea.h"

// The main window with a model window opened through the panel in one of the states above.
class ModelStateTest : public PanelTest {
protected:
    DisplayWindow *Open(const ModelState &state)
    {
        Click(form.get()->*state.button);
        // With the window open, as a teacher sets it: the tube's tracks take the tube kind's
        // range only while a tube window is open.
        state.setPanel(*form);
        DisplayWindow *window = nullptr;
        for (QMdiSubWindow *sub : form->MdiArea()->subWindowList())
            window = qobject_cast<DisplayWindow *>(sub);
        window->Pose() = state.pose;
        Settle(100);
        return window;
    }
};
