#pragma once

#include <QObject>
#include <QString>
#include <map>

// A lesson's title as the name of a file in a folder, never a path.
QString AsFileName(QString title);

// The kinds of file the program writes, each with a folder of its own to start from.
enum class WrittenKind { Picture, Video, Handout, Table, Lesson };

// Where the program's files went: the folder each kind last went to (or a lesson came from),
// proposed again for the next one, and a signal for each file written, so the main window can
// tell the user where it is.
class WrittenFiles : public QObject {
    Q_OBJECT
public:
    static WrittenFiles &Instance();

    // The folder files of that kind last went to, else fallback, else the user's own folder for
    // the kind (Pictures, Videos, Documents; the home folder where there is none).
    QString FolderFor(WrittenKind kind, const QString &fallback) const;
    // fileName (a name alone, never a path) in that folder.
    QString ProposedPath(WrittenKind kind, const QString &fallback, const QString &fileName) const;
    void UseFolder(WrittenKind kind, const QString &folder);
    // The file is complete on the disk.
    void Report(WrittenKind kind, const QString &path);

    const std::map<WrittenKind, QString> &Folders() const { return m_folders; }

signals:
    void FileWritten(WrittenKind kind, const QString &path);
    void FolderUsed(WrittenKind kind, const QString &folder);

private:
    std::map<WrittenKind, QString> m_folders;
};
