#include "PageFlow.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

double HeightOf(const FlowPart &part)
{
    return (part.text ? part.text->size().height() : part.picture.height()) + part.spaceAfter;
}

// Where the document may be cut without cutting a line, from the top down.
std::vector<double> LineBottoms(const QTextDocument &text)
{
    std::vector<double> bottoms;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            bottoms.push_back(layout->position().y() + line.y() + line.height());
        }
    }
    std::sort(bottoms.begin(), bottoms.end());
    return bottoms;
}

} // namespace

PageFlow::PageFlow(QPainter &painter, QPagedPaintDevice &device)
    : m_painter(painter), m_device(device), m_page(0, 0, device.width(), device.height()), m_y(m_page.top())
{
}

void PageFlow::StartPage()
{
    m_device.newPage();
    m_y = m_page.top();
}

void PageFlow::Place(const std::vector<FlowPart> &block)
{
    double height = 0;
    for (const FlowPart &part : block)
        height += HeightOf(part);
    if (height > Room() && !AtTop())
        StartPage();
    for (const FlowPart &part : block) {
        if (part.text)
            Draw(*part.text);
        else
            Draw(part.picture);
        m_y += part.spaceAfter;
    }
}

void PageFlow::Draw(const QImage &picture)
{
    if (picture.height() > Room() && !AtTop())
        StartPage();
    m_painter.drawImage(QRectF(m_page.left(), m_y, picture.width(), picture.height()), picture);
    m_y += picture.height();
}

void PageFlow::Draw(const QTextDocument &text)
{
    const std::vector<double> bottoms = LineBottoms(text);
    const double total = text.size().height();
    double from = 0;
    for (;;) {
        double to = total;
        if (total - from > Room()) {
            // The last line that still fits; a single line taller than the page is cut.
            const auto after = std::upper_bound(bottoms.begin(), bottoms.end(), from + Room());
            to = after == bottoms.begin() ? from : *(after - 1);
            if (to <= from) {
                if (!AtTop()) {
                    StartPage();
                    continue;
                }
                to = from + Room();
            }
        }
        m_painter.save();
        m_painter.translate(m_page.left(), m_y - from);
        // Half a unit inside the cut, so that the lines either side of it are left out whole.
        const QRectF slice(0, from + 0.5, text.textWidth(), to - from - 1);
        m_painter.setClipRect(slice);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = slice;
        context.palette.setColor(QPalette::Text, Qt::black);
        text.documentLayout()->draw(&m_painter, context);
        m_painter.restore();
        m_y += to - from;
        if (to >= total)
            return;
        StartPage();
        from = to;
    }
}
