/*
 * Checks that a step's Markdown, once put into a QTextDocument, keeps its words, emphasis and
 * lists but leaves no image or link and opens no file that it names. The tests fill a document
 * through SetStepMarkdown. Inspect then walks its blocks and fragments and counts the formats that
 * remain, while Show lays the document out and paints it, so that resources loaded only for
 * display are asked for too. The counting of marks in a paragraph is tested separately, on plain
 * strings.
 */
#include "StepText.h"

#include "FolderOpenWatch.h"
#include "HostileMarkdown.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// The document laid out and painted, as a view shows it.
void Show(QTextDocument &document)
{
    // The width comes first: the height read for the canvas depends on where lines break at 400
    // pixels. The added pixel makes up for the fraction lost in the conversion to int.
    document.setTextWidth(400);
    QImage canvas(400, int(document.size().height()) + 1, QImage::Format_RGB32);
    QPainter painter(&canvas);
    document.drawContents(&painter);
}

struct Found {
    int images = 0;
    int anchors = 0;
    int bold = 0;
    int listItems = 0;
};

Found Inspect(const QTextDocument &document)
{
    Found found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        found.listItems += block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            found.images += format.isImageFormat();
            found.anchors += format.isAnchor() || !format.anchorHref().isEmpty();
            // Bold and italic share a counter, and a fragment that is both counts once.
            found.bold += format.fontWeight() >= QFont::Bold || format.fontItalic();
        }
    }
    return found;
}

} // namespace

TEST(StepText, ShowingItOpensNoFileItNames)
{
    QTemporaryDir folder;
    const QString markdown = HostileMarkdown(folder.path());
    FolderOpenWatch watch(folder.path(), QLatin1String(BaitFifo));
    watch.Opened();  // the bait's own writing

    QTextDocument document;
    SetStepMarkdown(document, markdown);
    Show(document);
    EXPECT_EQ(watch.Opened().join(", ").toStdString(), "");

    const Found found = Inspect(document);
    EXPECT_EQ(found.images, 0);
    EXPECT_EQ(found.anchors, 0);
    // The words stay: alt texts, the HTML as it was typed, the link's words.
    const QString shown = document.toPlainText();
    for (const char *words : {"the picture", "through a pipe", "<img src=", "link", "page.html"})
        EXPECT_TRUE(shown.contains(QLatin1String(words))) << words << " in " << shown.toStdString();
}

TEST(StepText, EmphasisAndListsStay)
{
    QTextDocument document;
    SetStepMarkdown(document, QStringLiteral("- a **bold** word\n- an *emphasised* one\n\nand after"));
    const Found found = Inspect(document);
    EXPECT_EQ(found.bold, 2);
    EXPECT_EQ(found.listItems, 2);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("a bold word\nan emphasised one\nand after"));
}

TEST(StepText, MarksAreCountedInTheParagraphTheyStandIn)
{
    const struct {
        const char *markdown;
        qsizetype most;
    } cases[] = {
        {"plain words", 0},
        {"*a* _b_ `c` [d](e) **f**", 11},
        {"*a*\n*b*", 4},             // a line break keeps the paragraph
        {"*a*\n\n*b* *c*", 4},       // a blank line ends it
        {"*a*\n  \t\n*b*", 2},       // so does a line of spaces
        {"- *a*\n- *b*\n\n| *c* |", 4},
    };
    // In the last case the four stars of the two list items already make up the 4, so items with
    // no blank line between them count together and their dashes count for nothing.
    for (const auto &c : cases)
        EXPECT_EQ(MostMarksInOneParagraph(QString::fromUtf8(c.markdown)), c.most) << c.markdown;
}

TEST(StepText, ReplacesWhatWasShownBefore)
{
    QTextDocument document;
    SetStepMarkdown(document, QStringLiteral("first"));
    SetStepMarkdown(document, QStringLiteral("second"));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("second"));
}
