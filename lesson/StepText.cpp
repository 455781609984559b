#include "StepText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <vector>

namespace {

// Qt's image handler loads an image's path itself when the document has no such resource, as
// soon as anything lays the image out; so images must be gone before the text reaches a
// document that is shown or measured.
void MakeInert(QTextDocument &document)
{
    struct Image {
        int position;
        QString alt;
    };
    std::vector<Image> images;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                // One fragment may hold several images of the same format, one character each.
                for (int i = 0; i < fragment.length(); ++i)
                    images.push_back({fragment.position() + i, format.stringProperty(QTextFormat::ImageAltText)});
            } else if (format.isAnchor()) {
                format.setAnchor(false);
                format.setAnchorHref(QString());
                format.setAnchorNames({});
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
            }
        }
    }
    // From the end, so that the positions before stay where they were.
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        cursor.insertText(it->alt, QTextCharFormat());
    }
}

} // namespace

void SetStepMarkdown(QTextDocument &document, const QString &markdown)
{
    // A document of its own, never laid out, so that no image is ever asked for its size.
    QTextDocument scratch;
    scratch.setMarkdown(markdown, QTextDocument::MarkdownNoHTML);
    MakeInert(scratch);
    document.clear();
    QTextCursor(&document).insertFragment(QTextDocumentFragment(&scratch));
}

qsizetype MostMarksInOneParagraph(const QString &markdown)
{
    qsizetype most = 0;
    qsizetype marks = 0;
    bool lineBlank = true;
    for (const QChar c : markdown) {
        if (c == QLatin1Char('\n')) {
            if (lineBlank)
                marks = 0;
            lineBlank = true;
            continue;
        }
        if (!c.isSpace())
            lineBlank = false;
        if (c == QLatin1Char('*') || c == QLatin1Char('_') || c == QLatin1Char('`') || c == QLatin1Char('['))
            most = std::max(most, ++marks);
    }
    return most;
}
