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
}

bool Fits(const QTextDocument &document, qreal room)
{
    return document.size().height() <= room;
}

// Where the first line that reaches below the room starts.
int FirstPositionBelow(const QTextDocument &document, qreal room)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (layout->position().y() + line.y() + line.height() > room)
                return block.position() + line.textStart();
        }
    }
    return document.characterCount() - 1;
}

// The longest word taken back whole to make room for the ellipsis; a longer one loses characters.
constexpr int LongestWholeWord = 20;

// Cuts after the last line that fits, and then word by word until the ellipsis fits too: a line's
// worth at most.
void CutToFit(QTextDocument &document, qreal room)
{
    QTextCursor cursor(&document);
    cursor.setPosition(FirstPositionBelow(document, room));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const QString ellipsis = QStringLiteral("\u2026");
    for (;;) {
        cursor.movePosition(QTextCursor::End);
        // Trailing spaces and empty paragraphs would leave the ellipsis on a line of its own.
        while (cursor.position() > 0 && document.characterAt(cursor.position() - 1).isSpace())
            cursor.deletePreviousChar();
        cursor.insertText(ellipsis);
        if (Fits(document, room) || cursor.position() <= ellipsis.size())
            return;
        cursor.deletePreviousChar();
        for (int taken = 0; taken < LongestWholeWord && cursor.position() > 0 &&
                            !document.characterAt(cursor.position() - 1).isSpace();
             ++taken)
            cursor.deletePreviousChar();
    }
}

} // namespace

int WordsBandHeight(QSize frame)
{
    return frame.height() * 2 / 5;
}

QImage DrawWordsBand(const StepWords &words, QSize frame, ColourScheme colours)
{
    const bool projector = colours == ColourScheme::Projector;
    QImage band(frame.width(), WordsBandHeight(frame), QImage::Format_RGB32);
    band.fill(projector ? Qt::white : Qt::black);
    const qreal pixelsPerPoint = PixelsPerPoint(frame.height());
    const qreal side = SideMarginPoints * pixelsPerPoint;
    const qreal top = TopMarginPoints * pixelsPerPoint;
    const qreal room = band.height() - 2 * top;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&band);
    document.setDocumentMargin(0);
    document.setTextWidth(std::max<qreal>(1, band.width() - 2 * side));
    document.setDefaultFont(FontOf(StepTextPoints, frame.height()));
    FillDocument(document, words, frame.height());
    for (qreal points = StepTextPoints; !Fits(document, room) && points > SmallestStepTextPoints;) {
        points = std::max(SmallestStepTextPoints, points - StepTextShrinkPoints);
        document.setDefaultFont(FontOf(points, frame.height()));
    }
    if (!Fits(document, room))
        CutToFit(document, room);

    QPainter painter(&band);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(side, top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, projector ? QColor(20, 20, 20) : QColor(235, 235, 235));
    context.clip = QRectF(0, 0, document.textWidth(), room);
    document.documentLayout()->draw(&painter, context);
    return band;
}
