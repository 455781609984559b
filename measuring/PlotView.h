#pragma once

#include "PlotData.h"
#include "SceneColours.h"

#include <QImage>
#include <QWidget>

// The plot on a page: reached with Tab, and read by assistive technology as a chart whose
// description says what it shows. Its context menu (a right click, or the menu key) saves or
// copies it as a picture.
class PlotView : public QWidget {
    Q_OBJECT
public:
    explicit PlotView(QWidget *parent);

    void Show(PlotData data);
    void SetColourScheme(ColourScheme colours);
    const PlotData &Data() const { return m_data; }
    // The plot as Save Picture and handouts take it.
    QImage Picture(QSize size) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void Describe();

    PlotData m_data;
    ColourScheme m_colours = ColourScheme::Normal;
};
