#pragma once

#include <QColor>
#include <QWidget>

// A bar from black to its colour with an arrow marking a position from 0 to 100. Signals a
// change only when the position really changes.
class ColorTrackBar : public QWidget {
    Q_OBJECT
public:
    ColorTrackBar(QColor colour, int position, QWidget *parent = nullptr);

    int Position() const { return m_position; }
    void SetPosition(int position);
    QSize sizeHint() const override { return {161, 24}; }

signals:
    void PositionChanged(int position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect BarRect() const;
    int PositionAt(int x) const;

    QColor m_colour;
    int m_position;
};
