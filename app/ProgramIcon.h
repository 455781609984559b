#pragma once

#include <QIcon>

// The program's icon (painted by tools/icon) at every size it is drawn in, for the windows.
QIcon ProgramIcon();
