// What Veloran's start is measured against: a main window with a tab row beside a multi-document
// area, linked with the same libraries and made of nothing of Veloran's, reporting its first paint
// alike.

#include "FirstPaintReport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTabWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto *client = new QWidget(&window);
    auto *layout = new QHBoxLayout(client);
    auto *pages = new QTabWidget(client);
    pages->setFixedWidth(217);
    pages->addTab(new QLabel(QStringLiteral("Positions and Orientation:")), QStringLiteral("Information"));
    pages->addTab(new QLabel(QStringLiteral("Cathode Ray Tube")), QStringLiteral("Select Screen Type"));
    layout->addWidget(pages);
    layout->addWidget(new QMdiArea(client), 1);
    window.setCentralWidget(client);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(738, 477);
    ReportFirstPaintWhenAsked(window);
    window.show();
    return application.exec();
}
