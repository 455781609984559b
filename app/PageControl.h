#pragma once

#include <QWidget>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;

// Pages under a row of tabs that wraps onto further rows when the tabs do not fit. A hidden
// tab is a hidden widget, so assistive technology does not list it either.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    // The page is created here and belongs to the control.
    QWidget *AddPage(const QString &caption);
    void SetTabVisible(QWidget *page, bool visible);
    bool IsTabVisible(QWidget *page) const;
    void SetActivePage(QWidget *page);
    QWidget *ActivePage() const;
    QAbstractButton *TabOf(QWidget *page) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int IndexOf(QWidget *page) const;
    void LayOutTabs();

    QButtonGroup *m_tabGroup;
    QStackedWidget *m_stack;
    std::vector<QAbstractButton *> m_tabs;
};
