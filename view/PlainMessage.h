#pragma once

#include <QMessageBox>

class QWidget;

// A message box whose text is shown exactly as written. Messages quote file names, paths and
// words from files, and QMessageBox would render such a text as HTML when it looks like HTML
// (loading any image it names).
QMessageBox::StandardButton ShowPlainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
