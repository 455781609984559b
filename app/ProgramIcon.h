#pragma once

#include <QIcon>
#include <QImage>
#include <vector>

// The icon's pictures (painted by tools/icon), one for every size the windows draw it in. Plain
// images, so that they can be read on another thread while the program starts.
std::vector<QImage> ProgramIconImages();
// The program's icon for the windows, made of those pictures.
QIcon ProgramIcon(const std::vector<QImage> &images = ProgramIconImages());
