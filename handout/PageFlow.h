#pragma once

#include <QImage>
#include <QRectF>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// One piece of a block: a laid-out text, or a picture drawn at one device pixel per pixel.
struct FlowPart {
    const QTextDocument *text = nullptr;
    QImage picture;
    double spaceAfter = 0;  // device units
};

// Places blocks one below the other down the pages. A block that does not fit on what is left of
// a page starts the next one; only a block taller than a whole page goes on over the next pages,
// its texts broken between lines.
class PageFlow {
public:
    PageFlow(QPainter &painter, QPagedPaintDevice &device);

    void Place(const std::vector<FlowPart> &block);
    // The picture at the left, the column's texts one below the other beside it, then the texts
    // below both across the page; the block starts the next page as Place's blocks do.
    void PlaceBeside(const QImage &picture, const std::vector<FlowPart> &column, const std::vector<FlowPart> &below,
                     double spaceAfter);
    void StartPage();

private:
    void Draw(const QImage &picture);
    void Draw(const QTextDocument &text);
    void DrawWhole(const QTextDocument &text);
    double Room() const { return m_page.bottom() - m_y; }
    bool AtTop() const { return m_y <= m_page.top(); }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    QRectF m_page;  // the printable area, in device units
    double m_x = 0;  // where the pieces drawn now start: the page's left or the column's
    double m_y = 0;
    int m_pages = 1;
};
