#pragma once

#include <QtGlobal>

class QString;
class QTextDocument;

// Puts a step's Markdown into the document so that showing it can never read a file or reach
// a network: raw HTML stays text, an image becomes its alt text, a link keeps its words and
// loses its address. The texts come from lesson files, which anyone may send a teacher.
void SetStepMarkdown(QTextDocument &document, const QString &markdown);

// The most characters that open or close emphasis, code or a link (* _ ` [) in one paragraph of
// the Markdown, paragraphs parted by blank lines.
qsizetype MostMarksInOneParagraph(const QString &markdown);
