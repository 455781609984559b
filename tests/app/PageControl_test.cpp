/*
 * Tests the tabs of the main window's page control through the accessibility interface, the mouse,
 * the keyboard and the painted captions. The fixture opens a tube window, so some pages are
 * visible and others hidden, and lists them all in pages. After a switch the tests compare
 * ActivePage with the page whose tab is reported as selected, so the control and its accessible
 * state cannot drift apart unnoticed. The caption test opens the other two models as well, to lay
 * out all listed tabs together.
 */
#include "PanelFixture.h"

#include "PageControl.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <cmath>

namespace {

// Goes through the tab's button, not the page widget, because the button carries the role, name
// and selected state under test.
QAccessibleInterface *AccessibleTab(TSettingsForm &form, QWidget *page)
{
    return QAccessible::queryAccessibleInterface(form.PageControl1->TabOf(page));
}

// The page whose tab assistive technology reports as selected, or null when none or several are.
QWidget *SelectedPage(TSettingsForm &form, const std::vector<QWidget *> &pages)
{
    QWidget *selected = nullptr;
    for (QWidget *page : pages)
        if (AccessibleTab(form, page)->state().selected) {
            // A second selected tab makes the result null, so a comparison with an expected page
            // fails for two selected tabs as it does for none.
            if (selected)
                return nullptr;
            selected = page;
        }
    return selected;
}

} // namespace

// Adds an open tube window and the list of pages to the panel fixture. The window has to be
// active, because keyboard focus, and with it QApplication::focusWidget(), depends on that.
class PageTabTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The tube's pages too: Beam Options, Information, Lessons, Options Tube, Select Screen Type.
        Click(form->SpeedButton1);
        // Pages hidden while only the tube is open are listed too, so SelectedPage also notices a
        // hidden tab that claims to be selected.
        pages = {form->StrahlenRoehreTab, form->TabSheet4,   form->LessonsTab, form->StrahlenLCDTab,
                 form->OptionsPlasma,     form->OptionsLCD, form->OptionsTube, form->TabSheet5};
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    std::vector<QWidget *> pages;
};

TEST_F(PageTabTest, AssistiveTechnologySeesAPageTabListWhosePressActionSwitchesThePage)
{
    QAccessibleInterface *tab = AccessibleTab(*form, form->TabSheet4);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->text(QAccessible::Name), "Information");
    ASSERT_TRUE(tab->parent());
    EXPECT_EQ(tab->parent()->role(), QAccessible::PageTabList);
    // The control starts on TabSheet5, the last visible page. The keyboard test's first step
    // relies on this as well.
    EXPECT_EQ(SelectedPage(*form, pages), form->TabSheet5);

    QAccessibleActionInterface *actions = tab->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Acts as a screen reader would, without any mouse or key event.
    actions->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet4);
    EXPECT_EQ(SelectedPage(*form, pages), form->TabSheet4);

    // A mouse click does the same.
    QAbstractButton *beamTab = form->PageControl1->TabOf(form->StrahlenRoehreTab);
    QTest::mouseClick(beamTab, Qt::LeftButton, {}, beamTab->rect().center());
    Settle();
    EXPECT_EQ(form->PageControl1->ActivePage(), form->StrahlenRoehreTab);
    EXPECT_EQ(SelectedPage(*form, pages), form->StrahlenRoehreTab);
    EXPECT_TRUE(AccessibleTab(*form, form->OptionsLCD)->state().invisible);
}

// The steps form one chain: each starts on the page the previous one reached, so inserting or
// removing a step changes what the later ones must expect. With the tube open, the visible order
// is StrahlenRoehreTab, TabSheet4, LessonsTab, OptionsTube, TabSheet5.
TEST_F(PageTabTest, KeysCycleTheVisiblePagesAndArrowsMoveBetweenTabs)
{
    struct Step {
        const char *what;
        // True puts the focus on the active tab, where plain arrows and End must work. False puts
        // it on a control inside the page, from where the Ctrl shortcuts must still get through.
        bool focusOnTab;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget *TSettingsForm::*expected;
    };
    const Step steps[] = {
        {"Ctrl+Tab wraps from the last page", false, Qt::Key_Tab, Qt::ControlModifier, &TSettingsForm::StrahlenRoehreTab},
        {"Ctrl+Tab", false, Qt::Key_Tab, Qt::ControlModifier, &TSettingsForm::TabSheet4},
        {"Ctrl+Tab", false, Qt::Key_Tab, Qt::ControlModifier, &TSettingsForm::LessonsTab},
        {"Ctrl+Tab skips hidden pages", false, Qt::Key_Tab, Qt::ControlModifier, &TSettingsForm::OptionsTube},
        {"Ctrl+Shift+Tab", false, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, &TSettingsForm::LessonsTab},
        {"Ctrl+Shift+Tab", false, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, &TSettingsForm::TabSheet4},
        {"Ctrl+PgUp", false, Qt::Key_PageUp, Qt::ControlModifier, &TSettingsForm::StrahlenRoehreTab},
        {"Ctrl+PgUp wraps from the first page", false, Qt::Key_PageUp, Qt::ControlModifier, &TSettingsForm::TabSheet5},
        {"Ctrl+PgDown", false, Qt::Key_PageDown, Qt::ControlModifier, &TSettingsForm::StrahlenRoehreTab},
        {"Right on a tab", true, Qt::Key_Right, Qt::NoModifier, &TSettingsForm::TabSheet4},
        {"Down on a tab", true, Qt::Key_Down, Qt::NoModifier, &TSettingsForm::LessonsTab},
        {"Down on a tab skips hidden pages", true, Qt::Key_Down, Qt::NoModifier, &TSettingsForm::OptionsTube},
        {"Left on a tab", true, Qt::Key_Left, Qt::NoModifier, &TSettingsForm::LessonsTab},
        {"End on a tab", true, Qt::Key_End, Qt::NoModifier, &TSettingsForm::TabSheet5},
        {"Right on the last tab stays", true, Qt::Key_Right, Qt::NoModifier, &TSettingsForm::TabSheet5},
    };
    // A control of the page has the focus unless the step puts it on the active tab.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        QWidget *active = form->PageControl1->ActivePage();
        QWidget *control = nullptr;
        // Picks the first visible child that takes focus by Tab. A page without one falls back to
        // its tab below.
        for (QWidget *child : active->findChildren<QWidget *>())
            if (!control && child->isVisible() && child->focusPolicy() & Qt::TabFocus)
                control = child;
        if (step.focusOnTab || !control)
            form->PageControl1->TabOf(active)->setFocus();
        else
            control->setFocus();
        Settle(10);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        // The key goes to the widget that really has the focus, as a user's key press would.
        QTest::keyClick(focus, step.key, step.modifiers);
        Settle(10);
        EXPECT_EQ(form->PageControl1->ActivePage(), form.get()->*step.expected);
        EXPECT_EQ(SelectedPage(*form, pages), form.get()->*step.expected);
        // Keys pressed on a tab must take the focus along to the new tab, or the next arrow key
        // would start from the wrong place.
        if (step.focusOnTab)
            EXPECT_EQ(QApplication::focusWidget(), form->PageControl1->TabOf(form.get()->*step.expected));
    }
}

TEST_F(PageTabTest, EveryCaptionFitsItsTabAtAnyFontSize)
{
    // Every kind's pages at once.
    Click(form->SpeedButton2, true);
    Click(form->SpeedButton3, true);
    form->Button1->setFocus();  // no focus frame on any tab
    for (const int pointSize : {8, 10, 12, 16}) {
        SCOPED_TRACE(pointSize);
        QFont font = form->PageControl1->font();
        font.setPointSize(pointSize);
        form->PageControl1->setFont(font);
        Settle();
        // Starts empty for each font size, since a new font moves the tabs.
        std::vector<QRect> placed;
        for (QWidget *page : pages) {
            QAbstractButton *tab = form->PageControl1->TabOf(page);
            ASSERT_FALSE(tab->isHidden());
            const QString caption = tab->text();
            SCOPED_TRACE(caption.toStdString());
            const QRect area = tab->geometry();
            EXPECT_TRUE(QRect(QPoint(), form->PageControl1->size()).contains(tab->mapTo(form->PageControl1, QPoint())));
            EXPECT_LE(tab->mapTo(form->PageControl1, QPoint(area.width(), 0)).x(), form->PageControl1->width());
            // A clipped caption shows less of itself than the same tab given ample room.
            const int ink = CaptionInk(tab, 3);
            // Three times the width and height is the ample room; the old geometry is put back
            // before the overlap check, which compares the real places.
            tab->resize(area.size() * 3);
            const int roomyInk = CaptionInk(tab, 3);
            tab->setGeometry(area);
            // Without this check a tab that paints no caption would pass, since 0 is near 0.
            EXPECT_GT(roomyInk, 0);
            // Between device pixels, at a fractional ratio, glyphs land differently in each place.
            const double ratio = tab->devicePixelRatioF();
            // With a roomy ink of 10000 the allowed difference is 150 at ratio 1 or 2, and 500 at
            // ratio 1.5.
            EXPECT_NEAR(ink, roomyInk, roomyInk * (ratio == std::floor(ratio) ? 0.015 : 0.05));
            for (const QRect &other : placed)
                EXPECT_FALSE(other.intersects(area));
            // Comparing each tab only with those placed before it still covers every pair once.
            placed.push_back(area);
        }
    }
}
