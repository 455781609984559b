#include "RecentLessons.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString RecentKey = QStringLiteral("lessons/recent");
// A path longer than any file system's is no path: the file may have been edited by hand.
constexpr qsizetype LongestPath = 4096;

} // namespace

QStringList RecentLessonFiles()
{
    QStringList files;
    for (const QString &path : QSettings().value(RecentKey).toStringList()) {
        if (files.size() == MostRecentLessons)
            break;
        if (!path.isEmpty() && path.size() <= LongestPath && QDir::isAbsolutePath(path) && !files.contains(path))
            files << path;
    }
    return files;
}

void RememberLessonFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentLessonFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    QSettings settings;
    settings.setValue(RecentKey, files.mid(0, MostRecentLessons));
}
