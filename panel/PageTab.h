#pragma once

#include <QAbstractButton>

// One tab of a PageControl: a latching button drawn as a tab, whose caption wraps onto more
// lines when the row is too narrow for it. Assistive technology sees a page tab that is selected
// while its page shows; pressing it switches the page.
class PageTab : public QAbstractButton {
    Q_OBJECT
public:
    PageTab(const QString &caption, QWidget *parent);

    // The size that shows the whole caption in at most maxWidth pixels.
    QSize SizeFor(int maxWidth) const;
    QSize sizeHint() const override { return SizeFor(QWIDGETSIZE_MAX); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QMargins Padding() const;
    int TextFlags(int textWidth) const;

    // Laying out the caption is the costly part, and the row asks again for every tab whenever
    // one of them changes: the last answer, with what it was worked out from.
    struct SizeForCache {
        int maxWidth = -1;
        QString text;
        QFont font;
        int dpi = 0;
        QSize size;
    };
    mutable SizeForCache m_lastSizeFor;
};

// The row of tabs; assistive technology sees a page tab list.
class PageTabRow : public QWidget {
    Q_OBJECT
public:
    explicit PageTabRow(QWidget *parent) : QWidget(parent) {}

signals:
    void TabSizeChanged();

protected:
    bool event(QEvent *event) override;
};

// Makes assistive technology report PageTab and PageTabRow as page tabs in a page tab list.
void InstallPageTabAccessibility();
