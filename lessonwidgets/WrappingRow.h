#pragma once

#include <QLayout>
#include <QList>

// A row of widgets that goes on in a new row where the width runs out, so that no widget is cut
// or laid over another in a narrow bar. The first widget keeps the left of the first row; the
// others stand to the right, as a row of buttons does beside a heading.
class WrappingRow : public QLayout {
public:
    explicit WrappingRow(int spacing);
    ~WrappingRow() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rows across that rectangle (only measures unless place); returns the
    // height taken.
    int Arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
};
