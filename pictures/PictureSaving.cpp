/*
 * Takes a finished picture from the save dialog to disk, and proposes the folder for the next one.
 * SavePictureAs reports each successful write to WrittenFiles, the shared instance that
 * PicturesFolder asks for its folder.
 */
#include "PictureSaving.h"

#include "FileToWrite.h"
#include "PictureFile.h"
#include "PlainMessage.h"
#include "WrittenFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SavePictureAs(QWidget *parent, const QImage &picture, const QString &title, const QString &proposed)
{
    const QString fileName = ChooseFileToWrite(
        parent, {title,
                 {QCoreApplication::translate("PictureMenu", "PNG image (*.png)"),
                  QCoreApplication::translate("PictureMenu", "JPEG image (*.jpg *.jpeg)")},
                 proposed});
    if (fileName.isEmpty())
        return {};
    if (const QString failure = WritePictureFile(picture, fileName); !failure.isEmpty()) {
        // Both values go into one arg call, so a %2 inside the file name is not taken for the
        // place of the reason.
        ShowPlainMessage(parent, QMessageBox::Warning, QCoreApplication::translate("PictureMenu", "Save Picture"),
                         QCoreApplication::translate("PictureMenu", "The picture could not be saved as\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(fileName), failure));
        return {};
    }
    WrittenFiles::Instance().Report(WrittenKind::Picture, fileName);
    return fileName;
}

QString PicturesFolder()
{
    // Qt may return a path that does not exist, so it counts only when it is a folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return WrittenFiles::Instance().FolderFor(WrittenKind::Picture, !pictures.isEmpty() && QFileInfo(pictures).isDir()
                                                                        ? pictures
                                                                        : QDir::homePath());
}
