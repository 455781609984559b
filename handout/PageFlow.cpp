#include "PageFlow.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace {

double HeightOf(const FlowPart &part)
{
    return (part.text ? part.text->size().height() : part.picture.height()) + part.spaceAfter;
}

// Where to cut the text so that its head ends within the height: before the paragraph of the first
// line that does not fit, or, for a paragraph that starts the text, before that line; 0 when
// even the first line does not fit.
int CutWithin(const QTextDocument &text, double height)
{
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (layout->position().y() + line.y() + line.height() > height)
                return block.position() > 0 ? block.position() : line.textStart();
        }
    }
    return text.characterCount() - 1;
}

// The second line's first character, so that a page holds at least one line.
int AfterFirstLine(const QTextDocument &text)
{
    const QTextBlock first = text.begin();
    const QTextLayout *layout = first.layout();
    return layout->lineCount() > 1 ? first.position() + layout->lineAt(1).textStart() : first.next().position();
}

// The text's characters from..to as a document of its own, laid out as the text is. A text is cut
// into documents rather than drawn in slices, because a slice's clip leaves the lines outside it
// in the PDF's text, where they would be read and found twice.
std::unique_ptr<QTextDocument> Part(const QTextDocument &text, int from, int to)
{
    std::unique_ptr<QTextDocument> part(text.clone());
    part->documentLayout()->setPaintDevice(text.documentLayout()->paintDevice());
    QTextCursor cursor(part.get());
    cursor.setPosition(to);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setPosition(0);
    cursor.setPosition(from, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    part->setTextWidth(text.textWidth());
    return part;
}

} // namespace

PageFlow::PageFlow(QPainter &painter, QPagedPaintDevice &device)
    : m_painter(painter), m_device(device), m_page(0, 0, device.width(), device.height()), m_x(m_page.left()),
      m_y(m_page.top())
{
}

void PageFlow::StartPage()
{
    m_device.newPage();
    ++m_pages;
    m_y = m_page.top();
}

void PageFlow::Place(const std::vector<FlowPart> &block)
{
    double height = 0;
    for (const FlowPart &part : block)
        height += HeightOf(part);
    // A block taller than a page starts where it is, as long as all but its last part fit there.
    const double allButLast = height - HeightOf(block.back());
    if (height > Room() && !AtTop() && (height <= m_page.height() || allButLast > Room()))
        StartPage();
    for (const FlowPart &part : block) {
        if (part.text)
            Draw(*part.text);
        else
            Draw(part.picture);
        m_y += part.spaceAfter;
    }
}

void PageFlow::PlaceBeside(const QImage &picture, const std::vector<FlowPart> &column, const std::vector<FlowPart> &below,
                           double spaceAfter)
{
    double columnHeight = 0;
    for (const FlowPart &part : column)
        columnHeight += HeightOf(part);
    double height = std::max<double>(picture.height(), columnHeight);
    for (const FlowPart &part : below)
        height += HeightOf(part);
    if (height > Room() && !AtTop())
        StartPage();
    const double top = m_y;
    const int page = m_pages;
    Draw(picture);
    const double pictureBottom = m_y;
    m_y = top;
    m_x = m_page.right() - column.front().text->textWidth();  // the column ends at the page's right
    for (const FlowPart &part : column) {
        Draw(*part.text);
        m_y += part.spaceAfter;
    }
    m_x = m_page.left();
    // Texts that went on over the next page end the column there.
    if (m_pages == page)
        m_y = std::max(m_y, pictureBottom + (below.empty() ? 0 : column.back().spaceAfter));
    for (const FlowPart &part : below) {
        Draw(*part.text);
        m_y += part.spaceAfter;
    }
    m_y += spaceAfter;
}

void PageFlow::Draw(const QImage &picture)
{
    if (picture.height() > Room() && !AtTop())
        StartPage();
    const QRectF frame(m_x, m_y, picture.width(), picture.height());
    m_painter.drawImage(frame, picture);
    // On white paper a picture in projector colours would have no edge.
    m_painter.setPen(QPen(Qt::gray, 1));
    m_painter.drawRect(frame);
    m_y += picture.height();
}

void PageFlow::Draw(const QTextDocument &text)
{
    std::unique_ptr<QTextDocument> rest;
    const QTextDocument *left = &text;
    while (left->size().height() > Room()) {
        int cut = CutWithin(*left, Room());
        if (cut == 0 && !AtTop()) {
            StartPage();
            continue;
        }
        if (cut == 0)
            cut = AfterFirstLine(*left);  // a line taller than a page: cut off at its foot
        // Cut before a paragraph, the head ends with the one before, not with an empty one.
        const bool beforeParagraph = left->findBlock(cut).position() == cut;
        const std::unique_ptr<QTextDocument> head = Part(*left, 0, beforeParagraph ? cut - 1 : cut);
        DrawWhole(*head);
        StartPage();
        rest = Part(*left, cut, left->characterCount() - 1);
        left = rest.get();
    }
    DrawWhole(*left);
}

void PageFlow::DrawWhole(const QTextDocument &text)
{
    m_painter.save();
    m_painter.translate(m_x, m_y);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    text.documentLayout()->draw(&m_painter, context);
    m_painter.restore();
    m_y += text.size().height();
}
