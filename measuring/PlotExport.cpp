#include "PlotExport.h"

#include "FileToWrite.h"
#include "PictureFile.h"
#include "PlainMessage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

void SavePlotPicture(QWidget *parent, const QImage &picture)
{
    const QString title = QCoreApplication::translate("PlotExport", "Save Picture");
    const QString fileName = ChooseFileToWrite(
        parent, {title,
                 {QCoreApplication::translate("PlotExport", "PNG image (*.png)"),
                  QCoreApplication::translate("PlotExport", "JPEG image (*.jpg *.jpeg)")},
                 QCoreApplication::translate("PlotExport", "plot.png")});
    if (fileName.isEmpty())
        return;
    if (const QString failure = WritePictureFile(picture, fileName); !failure.isEmpty())
        ShowPlainMessage(parent, QMessageBox::Warning, title,
                         QCoreApplication::translate("PlotExport", "The picture could not be saved as\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(fileName), failure));
}

void CopyPlotPicture(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}
