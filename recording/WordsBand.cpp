#include "WordsBand.h"

#include "StepText.h"
#include "StepTextStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A point in pixels of a frame this tall: 18 points at 480 rows give the title capitals of about
// 4 % of the height, readable on a projected video.
qreal PixelsPerPoint(int frameHeight)
{
    return frameHeight / 320.0;
}

// The lesson bar's margins, in points.
constexpr qreal SideMarginPoints = 8;
constexpr qreal TopMarginPoints = 4;

QFont FontOf(qreal points, int frameHeight, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * PixelsPerPoint(frameHeight)))));
    font.setBold(bold);
    return font;
}

// The title as its first paragraph, bold at its own size, then the text's paragraphs at the
// document's size, which shrinking changes.
void FillDocument(QTextDocument &document, const StepWords &words, int frameHeight)
{
    QTextDocument text;
    SetStepMarkdown(text, words.markdown);
    QTextCursor cursor(&document);
    if (!words.title.isEmpty()) {
        QTextCharFormat title;
        title.setFont(FontOf(StepTitlePoints, frameHeight, true));
        cursor.insertText(words.title, title);
        if (!text.isEmpty())
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    if (!text.isEmpty())
        cursor.insertFragment(QTextDocumentFragment(&text));
    for (int i = 0; i < words.more.size(); ++i) {
        QTextCharFormat chars;
        chars.setFontWeight(i == 0 ? QFont::Bold : QFont::Normal);
        if (!document.isEmpty())
            cursor.insertBlock(QTextBlockFormat(), chars);
        cursor.insertText(words.more[i], chars);
    }
}

bool Fits(const QTextDocument &document, qreal room)
{
    return document.size().height() <= room;
}

// Where each page of the laid-out document starts and ends, in its own coordinates: a page
// ends before the first line that reaches below the room, and the next starts there.
std::vector<std::pair<qreal, qreal>> PagesOf(const QTextDocument &document, qreal room)
{
    std::vector<std::pair<qreal, qreal>> pages{{0, 0}};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = layout->position().y() + line.y();
            const qreal bottom = top + line.height();
            // A line taller than the whole room stays on a page of its own, cut at its foot.
            if (bottom - pages.back().first > room && pages.back().second > pages.back().first)
                pages.push_back({top, top});
            pages.back().second = std::min(bottom, pages.back().first + room);
        }
    }
    return pages;
}

// The words laid out for the band: at the text's size, smaller where that makes them fit, and
// the pages they then take.
struct BandLayout {
    std::unique_ptr<QTextDocument> document;
    std::vector<std::pair<qreal, qreal>> pages;
    qreal side = 0, top = 0;
};

BandLayout LayOut(const StepWords &words, QSize frame, QPaintDevice *device)
{
    BandLayout band;
    const qreal pixelsPerPoint = PixelsPerPoint(frame.height());
    band.side = SideMarginPoints * pixelsPerPoint;
    band.top = TopMarginPoints * pixelsPerPoint;
    const qreal room = WordsBandHeight(frame) - 2 * band.top;
    band.document = std::make_unique<QTextDocument>();
    QTextDocument &document = *band.document;
    if (device)
        document.documentLayout()->setPaintDevice(device);
    document.setDocumentMargin(0);
    document.setTextWidth(std::max<qreal>(1, frame.width() - 2 * band.side));
    document.setDefaultFont(FontOf(StepTextPoints, frame.height()));
    FillDocument(document, words, frame.height());
    for (qreal points = StepTextPoints; !Fits(document, room) && points > SmallestStepTextPoints;) {
        points = std::max(SmallestStepTextPoints, points - StepTextShrinkPoints);
        document.setDefaultFont(FontOf(points, frame.height()));
    }
    band.pages = PagesOf(document, room);
    return band;
}

} // namespace

int WordsBandHeight(QSize frame)
{
    return frame.height() * 2 / 5;
}

QImage DrawWordsBand(const StepWords &words, QSize frame, ColourScheme colours, int page)
{
    const bool projector = colours == ColourScheme::Projector;
    QImage band(frame.width(), WordsBandHeight(frame), QImage::Format_RGB32);
    band.fill(projector ? Qt::white : Qt::black);
    const BandLayout layout = LayOut(words, frame, &band);
    const auto [from, to] = layout.pages[static_cast<std::size_t>(std::clamp<int>(page, 0, static_cast<int>(layout.pages.size()) - 1))];

    QPainter painter(&band);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(layout.side, layout.top - from);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, projector ? QColor(20, 20, 20) : QColor(235, 235, 235));
    context.clip = QRectF(0, from, layout.document->textWidth(), to - from);
    painter.setClipRect(context.clip);
    layout.document->documentLayout()->draw(&painter, context);
    return band;
}

int WordsBandPages(const StepWords &words, QSize frame)
{
    QImage device(1, 1, QImage::Format_RGB32);  // measured as the band is drawn
    return static_cast<int>(LayOut(words, frame, &device).pages.size());
}
