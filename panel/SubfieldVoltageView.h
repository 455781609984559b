#pragma once

#include <QWidget>

// The voltage across one cell's gas during one subfield, against time: the cell's own scan slot
// of the address phase, then four sustain cycles (the subfield of weight 1). The firing voltage
// is marked on both signs; a written cell (solid) fires on every pulse, one not written (dashed)
// stays below the line: the wall charge is the cell's memory.
class SubfieldVoltageView : public QWidget {
    Q_OBJECT
public:
    explicit SubfieldVoltageView(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Describe();
};
