#include "PanelFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "PageControl.h"
#include "SpinEdit.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

bool SamePose(const ViewPose &a, const ViewPose &b)
{
    return a.RotationX == b.RotationX && a.RotationY == b.RotationY && a.RotationZ == b.RotationZ &&
           a.TranslationX == b.TranslationX && a.TranslationY == b.TranslationY &&
           a.TranslationZ == b.TranslationZ && a.Scale == b.Scale;
}

} // namespace

// Letters, page keys, plus and minus move the model whatever control has the focus, but not as
// part of one of the program's own Ctrl shortcuts: the model stays where it was.
TEST_F(PanelTest, CtrlShortcutsLeaveTheModelWhereItIs)
{
    // Ctrl+S asks where to save the picture: the dialog is closed again at once.
    QTimer closeDialogs;
    QObject::connect(&closeDialogs, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    closeDialogs.start(100);

    Click(form->SpeedButton1);
    ASSERT_TRUE(form->BraunForm);
    struct Case {
        const char *what;
        Qt::Key key;
        QWidget *focus;
    };
    QWidget *modelWindow = form->BraunForm->Surface();
    QWidget *panel = form->PageControl1;
    for (const Case &shortcut : {Case{"Ctrl+S, save the picture", Qt::Key_S, modelWindow},
                                 Case{"Ctrl+Page Up on the panel, previous page", Qt::Key_PageUp, panel},
                                 Case{"Ctrl+Page Down on the panel, next page", Qt::Key_PageDown, panel},
                                 Case{"Ctrl+Page Up in the model window", Qt::Key_PageUp, modelWindow},
                                 Case{"Ctrl+Page Down in the model window", Qt::Key_PageDown, modelWindow},
                                 Case{"Ctrl+F, maximise or restore", Qt::Key_F, panel},
                                 Case{"Ctrl+Tab, next model window", Qt::Key_Tab, modelWindow},
                                 Case{"Ctrl+A, select all", Qt::Key_A, form->AutoAblenkungStep},
                                 Case{"Ctrl+D", Qt::Key_D, modelWindow},
                                 Case{"Ctrl+Q", Qt::Key_Q, modelWindow},
                                 Case{"Ctrl+E", Qt::Key_E, modelWindow},
                                 Case{"Ctrl+plus, zoom in elsewhere", Qt::Key_Plus, modelWindow},
                                 Case{"Ctrl+minus, zoom out elsewhere", Qt::Key_Minus, modelWindow},
                                 Case{"Ctrl+R", Qt::Key_R, modelWindow}}) {
        SCOPED_TRACE(shortcut.what);
        ASSERT_TRUE(form->BraunForm) << "the tube window closed";
        form->BraunForm->Pose().RotationX = 10;  // so that R would visibly reset it
        shortcut.focus->setFocus();
        Settle();
        const ViewPose before = form->BraunForm->Pose();
        QTest::keyPress(shortcut.focus, shortcut.key, Qt::ControlModifier);
        Settle(150);  // frames run while the keys are held
        QTest::keyRelease(shortcut.focus, shortcut.key, Qt::ControlModifier);
        Settle();
        ASSERT_TRUE(form->BraunForm);
        EXPECT_TRUE(SamePose(form->BraunForm->Pose(), before));
        if (!form->BraunForm->isMaximized())
            form->ToggleActiveModelWindow();
    }

    // Without Ctrl the same keys move the model as ever.
    const ViewPose before = form->BraunForm->Pose();
    QTest::keyPress(modelWindow, Qt::Key_S);
    Settle(150);
    QTest::keyRelease(modelWindow, Qt::Key_S);
    EXPECT_LT(form->BraunForm->Pose().TranslationY, before.TranslationY);
}
