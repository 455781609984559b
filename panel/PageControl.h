#pragma once

#include <QWidget>
#include <vector>

class PageTab;
class PageTabRow;
class QAbstractButton;
class QButtonGroup;
class QStackedWidget;

// Pages under a row of tabs that wraps onto further rows when the tabs do not fit. A hidden
// tab is a hidden widget, so assistive technology does not list it either. The keys are those of
// Qt's own tab widget: Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp cycle the visible
// pages; arrow keys move between tabs while a tab has the focus.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    // The page is created here and belongs to the control.
    QWidget *AddPage(const QString &caption);
    // A new caption for the page's tab, e.g. in another language; the tabs are laid out again.
    void SetCaption(QWidget *page, const QString &caption);
    void SetTabVisible(QWidget *page, bool visible);
    bool IsTabVisible(QWidget *page) const;
    void SetActivePage(QWidget *page);
    QWidget *ActivePage() const;
    QAbstractButton *TabOf(QWidget *page) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int IndexOf(QWidget *page) const;
    // The next visible tab from index in direction step, wrapping around or stopping at the ends.
    int VisibleTabFrom(int index, int step, bool wrap) const;
    void ActivateTab(int index, bool focusTab);
    void LayOutTabs();

    QButtonGroup *m_tabGroup;
    PageTabRow *m_tabRow;
    QStackedWidget *m_stack;
    std::vector<PageTab *> m_tabs;
    std::vector<QWidget *> m_pages;  // inside the stack's scroll areas, in tab order
};
