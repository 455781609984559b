#pragma once

#include <QScrollArea>

// A page as the page control shows it: as tall and wide as the room under the tabs, and
// scrolling when that room is smaller than what the page holds. A page without a layout holds
// what its controls' places reach.
class PageScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScroll(QWidget *page);

    QWidget *Page() const { return widget(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitPlacedControls();
};
