#include "PanelFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "ModelArea.h"
#include "PageControl.h"
#include "PlasmaForm.h"

#include <QApplication>
#include <QTest>

// Ctrl+F4 closes the active model window as its close box does, wherever the focus is in the
// main window; Ctrl+W, which the window frame already knows, does the same.
TEST_F(PanelTest, CloseKeysCloseTheActiveModelWindowAsItsCloseBoxDoes)
{
    struct Case {
        const char *what;
        Qt::Key key;
        bool focusOnPanel;
    };
    for (const Case &close : {Case{"Ctrl+F4 in the model window", Qt::Key_F4, false},
                              Case{"Ctrl+F4 on the panel", Qt::Key_F4, true},
                              Case{"Ctrl+W in the model window", Qt::Key_W, false}}) {
        SCOPED_TRACE(close.what);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Click(form->SpeedButton1);
        Click(form->SpeedButton3, true);  // both open, the plasma window active and rendering
        ASSERT_EQ(form->MdiArea()->currentSubWindow(), form->PlasmaForm);
        if (close.focusOnPanel)
            form->SpeedButton1->setFocus();
        else
            form->PlasmaForm->Surface()->setFocus();
        Settle();
        QTest::keyClick(QApplication::focusWidget(), close.key, Qt::ControlModifier);
        Settle();
        EXPECT_FALSE(form->PlasmaForm);
        EXPECT_FALSE(form->SpeedButton3->isChecked());
        EXPECT_FALSE(form->PageControl1->IsTabVisible(form->OptionsPlasma));
        EXPECT_EQ(form->RenderSlot().Holder(), nullptr);
        ASSERT_TRUE(form->BraunForm) << "only the active window closes";
        Click(form->SpeedButton1);
        ASSERT_FALSE(form->BraunForm);
    }
}
