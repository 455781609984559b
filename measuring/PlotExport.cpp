/*
 * Hands a finished plot picture on, either to a file under a translated default name in the
 * pictures folder or to the clipboard.
 */
#include "PlotExport.h"

#include "PictureSaving.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

void SavePlotPicture(QWidget *parent, const QImage &picture)
{
    SavePictureAs(parent, picture, QCoreApplication::translate("PictureMenu", "Save Picture"),
                  QDir(PicturesFolder()).filePath(QCoreApplication::translate("PlotExport", "plot.png")));
}

void CopyPlotPicture(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}
