#pragma once

#include <QImage>

class QWidget;

// The size the plot goes out at: large enough to print on a worksheet.
inline constexpr int PlotPictureWidth = 1600;
inline constexpr int PlotPictureHeight = 1200;

// The plot's picture as a PNG or JPEG file the user names; a failed write says why.
void SavePlotPicture(QWidget *parent, const QImage &picture);

// The plot's picture on the clipboard.
void CopyPlotPicture(const QImage &picture);
