#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// A step text that names files in every way Markdown and HTML can, and the files it names: a
// picture, a page and a FIFO (made by FolderOpenWatch). Showing the text must open none of them.
inline constexpr const char *BaitFifo = "pipe.png";

inline QString HostileMarkdown(const QString &folder)
{
    QImage(4, 4, QImage::Format_RGB32).save(folder + QStringLiteral("/picture.png"));
    QImage(4, 4, QImage::Format_RGB32).save(folder + QStringLiteral("/picture@2x.png"));
    QImage(4, 4, QImage::Format_RGB32).save(folder + QStringLiteral("/other.png"));
    QFile page(folder + QStringLiteral("/page.html"));
    page.open(QIODevice::WriteOnly);
    page.write("<p>page</p>");
    return QStringLiteral("A *hot* cathode ![the picture](%1/picture.png) and ![](file://%1/other.png)\n\n"
                          "<img src=\"%1/picture.png\"> <img src='%1/%2'>\n\n"
                          "- a [link](%1/page.html) and <%1/page.html>\n"
                          "- ![through a pipe](%1/%2 \"title\")\n")
        .arg(folder, QLatin1String(BaitFifo));
}
