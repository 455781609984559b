/*
 * Builds the handout's words as separate QTextDocuments, ready to be placed on a page. Each public
 * method starts from Document, which fixes the device, font size and width, and then writes
 * through a cursor. StartParagraph and GapAbove give the paragraphs their spacing. Lesson texts
 * are taken in the given language, while fixed words such as "Answers" go through the program's
 * translation. The caller owns each document.
 */
#include "HandoutText.h"

#include "NumberText.h"
#include "StepText.h"
#include "TypedNumber.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

constexpr double BodyPoints = 10;
constexpr double HeadingPoints = 14;
constexpr double StepHeadingPoints = 12;
constexpr double TitlePoints = 20;
// In the screen's pixels, which the layout scales to the page.
constexpr double ParagraphGap = 6;
// Rows enough for a series of points, each high enough to write in.
constexpr int EmptyRows = 8;
constexpr double EmptyRowHeight = 20;
const QChar TickBox(0x2610);

QTextCharFormat Bold()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

// A new paragraph, or the document's first, empty one.
void StartParagraph(QTextCursor &cursor, const QTextBlockFormat &format = {}, const QTextCharFormat &chars = {})
{
    // A new QTextDocument already has one empty block. Inserting another would leave a blank line
    // at the top, so the first paragraph only formats the existing one.
    if (cursor.document()->isEmpty()) {
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(chars);
        cursor.setCharFormat(chars);
    } else {
        // Both formats are passed even when they are defaults, so that bold type or a margin does
        // not carry over from the paragraph before.
        cursor.insertBlock(format, chars);
    }
}

QTextBlockFormat GapAbove(double points)
{
    QTextBlockFormat format;
    format.setTopMargin(points);
    return format;
}

} // namespace

// The device is kept by reference and must outlive this object.
HandoutText::HandoutText(QPaintDevice &device, double width, QString language)
    : m_device(device), m_width(width), m_language(std::move(language))
{
}

std::unique_ptr<QTextDocument> HandoutText::Document(double pointSize) const
{
    auto document = std::make_unique<QTextDocument>();
    // Measured on the page, not on the screen, so that points are points on paper.
    document->documentLayout()->setPaintDevice(&m_device);
    // Only the size changes; the family stays the default one.
    QFont font = document->defaultFont();
    font.setPointSizeF(pointSize);
    document->setDefaultFont(font);
    // The page's own margins already surround the text. A document margin would narrow it further
    // and set it out of line with the pictures.
    document->setDocumentMargin(0);
    document->setTextWidth(m_width);
    return document;
}

std::unique_ptr<QTextDocument> HandoutText::LessonTitle(const Lesson &lesson) const
{
    std::unique_ptr<QTextDocument> document = Document(TitlePoints);
    QTextCursor cursor(document.get());
    cursor.insertText(lesson.title.in(m_language), Bold());
    return document;
}

std::unique_ptr<QTextDocument> HandoutText::StepHeading(int number, const LessonStep &step, const LessonStep *before) const
{
    std::unique_ptr<QTextDocument> document = Document(StepHeadingPoints);
    QString title = step.title.in(m_language);
    // Titles are compared as printed, in this language. An empty title and a repeated one both
    // give plain "Step 3" instead of "Step 3: Title".
    if (before && before->title.in(m_language) == title)
        title.clear();
    QTextCursor cursor(document.get());
    // Both values go into one arg call, so a title that itself contains "%1" is not filled in
    // again.
    cursor.insertText(title.isEmpty() ? QCoreApplication::translate("Handout", "Step %1").arg(number)
                                      : QCoreApplication::translate("Handout", "Step %1: %2").arg(QString::number(number), title),
                      Bold());
    return document;
}

std::unique_ptr<QTextDocument> HandoutText::StepBody(const LessonStep &step) const
{
    std::unique_ptr<QTextDocument> document = Document(BodyPoints);
    SetStepMarkdown(*document, step.text.in(m_language));
    if (!step.question)
        return document;
    QTextCursor cursor(document.get());
    // A new cursor stands at the start, and the question belongs below the step's text.
    cursor.movePosition(QTextCursor::End);
    StartParagraph(cursor, GapAbove(2 * ParagraphGap), Bold());
    cursor.insertText(step.question->text.in(m_language), Bold());
    // A number question gets a line to write on, with the unit already printed. Any answers it
    // also has still follow as boxes.
    if (const std::optional<NumberAnswer> &number = step.question->number) {
        StartParagraph(cursor, GapAbove(2 * ParagraphGap));  // room to write the number on
        cursor.insertText(QStringLiteral("____________ ") + number->unit, QTextCharFormat());
    }
    // The answers keep the lesson's order and nothing here marks the right one; that is left to
    // AnswersOf.
    for (const Answer &answer : step.question->answers) {
        StartParagraph(cursor, GapAbove(ParagraphGap));
        cursor.insertText(TickBox + QStringLiteral("  ") + answer.text.in(m_language), QTextCharFormat());
    }
    document->setTextWidth(m_width);  // lays the appended paragraphs out as well
    return document;
}

std::unique_ptr<QTextDocument> HandoutText::AnswersHeading() const
{
    std::unique_ptr<QTextDocument> document = Document(HeadingPoints);
    QTextCursor cursor(document.get());
    // Set directly on the document's first block, as nothing has been written yet.
    cursor.setBlockFormat(GapAbove(3 * ParagraphGap));  // apart from the last step's words
    cursor.insertText(QCoreApplication::translate("Handout", "Answers"), Bold());
    return document;
}

std::unique_ptr<QTextDocument> HandoutText::AnswersOf(int stepNumber, const Question &question) const
{
    std::unique_ptr<QTextDocument> document = Document(BodyPoints);
    QTextCursor cursor(document.get());
    // No gap above and one indent tie the feedback to the answer it belongs to.
    QTextBlockFormat feedbackFormat = GapAbove(0);
    feedbackFormat.setIndent(1);
    QTextCharFormat feedbackChars;
    feedbackChars.setFontItalic(true);
    StartParagraph(cursor, GapAbove(3 * ParagraphGap), Bold());
    cursor.insertText(QCoreApplication::translate("Handout", "Step %1: %2").arg(QString::number(stepNumber), question.text.in(m_language)), Bold());
    if (const std::optional<NumberAnswer> &number = question.number) {
        // Numbers are written by the rules of the lesson's language, not of the system.
        const QLocale locale(m_language);
        StartParagraph(cursor, GapAbove(ParagraphGap));
        cursor.insertText(QCoreApplication::translate("Handout", "Right: %1, within %2")
                              .arg(WrittenNumber(number->value, number->unit, locale),
                                   WrittenNumber(number->tolerance, number->unit, locale)),
                          Bold());
    }
    for (const Answer &answer : question.answers) {
        StartParagraph(cursor, GapAbove(ParagraphGap));
        // Each verdict is a whole phrase with a placeholder, so that a translation can put the
        // answer where its grammar wants it.
        const QString verdict = answer.right ? QCoreApplication::translate("Handout", "Right: %1") : QCoreApplication::translate("Handout", "Wrong: %1");
        cursor.insertText(verdict.arg(answer.text.in(m_language)), answer.right ? Bold() : QTextCharFormat());
        // An answer without feedback gets no paragraph, which would otherwise show as an empty
        // line.
        if (const QString feedback = answer.feedback.in(m_language); !feedback.isEmpty()) {
            StartParagraph(cursor, feedbackFormat, feedbackChars);
            cursor.insertText(feedback, feedbackChars);
        }
    }
    return document;
}

std::unique_ptr<QTextDocument> HandoutText::MeasurementTable(const std::vector<Quantity> &columns,
                                                             const std::vector<MeasuredRow> &rows) const
{
    std::unique_ptr<QTextDocument> document = Document(BodyPoints);
    QTextCursor cursor(document.get());
    cursor.insertText(QCoreApplication::translate("Handout", "Measurements"), Bold());
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    // Qt repeats the header row on each page the table runs on to.
    format.setHeaderRowCount(1);
    format.setTopMargin(ParagraphGap);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The header adds one: 3 points make 4 rows, and no points make 9, eight of them blank.
    const int rowCount = 1 + (rows.empty() ? EmptyRows : static_cast<int>(rows.size()));
    QTextTable *table = cursor.insertTable(rowCount, static_cast<int>(columns.size()), format);
    // A German lesson gets a decimal comma, for example.
    const QChar decimalPoint = QLocale(m_language).decimalPoint().at(0);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    // Filled column by column. Each row must hold at least as many values as there are columns, in
    // the same order, since the value is found by the column's index.
    for (size_t column = 0; column < columns.size(); ++column) {
        const int at = static_cast<int>(column);
        QTextCursor header = table->cellAt(0, at).firstCursorPosition();
        header.insertText(HeaderText(columns[column]), Bold());
        for (int row = 1; row < rowCount; ++row) {
            QTextCursor cell = table->cellAt(row, at).firstCursorPosition();
            if (rows.empty()) {
                QTextBlockFormat empty;
                // An empty cell would be only as high as a line of text, so the height is fixed to
                // leave room for handwriting.
                empty.setLineHeight(EmptyRowHeight, QTextBlockFormat::FixedHeight);
                cell.setBlockFormat(empty);
                continue;
            }
            // Aligned right and with the same number of decimals throughout a column, so that the
            // decimal points stand under each other.
            cell.setBlockFormat(right);
            cell.insertText(FixedText(rows[static_cast<size_t>(row - 1)][column], columns[column].decimals, decimalPoint),
                            QTextCharFormat());
        }
    }
    // Setting the width again lays the document out with the filled table, as in StepBody.
    document->setTextWidth(m_width);
    return document;
}
