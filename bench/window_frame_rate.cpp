// The frame rate a model window's title shows in the real program, with nothing asking the
// program anything: the panel as the program builds it, one model window opened through its
// screen-type button, the title read in-process once a second. Run under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/window_frame_rate tube 10
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/window_frame_rate tube 10 measure
//
// "measure" shows the tube's Measure page, its readouts refreshing, with the graticule on.
// Prints one line per second of the title's count after three seconds of warm-up.
#include "BraunForm.h"
#include "PageControl.h"
#include "LCDForm.h"
#include "PlasmaForm.h"
#include "SettingsForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_frame_rate tube|lcd|plasma SECONDS [measure]\n");
        return 2;
    }
    const char *model = argv[1];
    const int seconds = std::atoi(argv[2]);
    TSettingsForm form;
    TextureEnvironment textures;
    textures.dataFolder = QCoreApplication::applicationDirPath().toStdString() + "/data/";
    form.SetTextureEnvironment(textures);
    form.show();

    QPushButton *button = std::strcmp(model, "lcd") == 0      ? form.SpeedButton2
                          : std::strcmp(model, "plasma") == 0 ? form.SpeedButton3
                                                              : form.SpeedButton1;
    QTimer::singleShot(500, button, &QPushButton::click);
    if (argc > 3 && std::strcmp(argv[3], "measure") == 0)
        QTimer::singleShot(600, &form, [&form] {
            form.PageControl1->SetActivePage(form.MeasureTab);
            form.GraticuleCheck->setChecked(true);
        });
    const auto title = [&form]() -> QString {
        for (const DisplayWindow *window : {static_cast<DisplayWindow *>(form.BraunForm.data()),
                                            static_cast<DisplayWindow *>(form.LCDForm.data()),
                                            static_cast<DisplayWindow *>(form.PlasmaForm.data())})
            if (window)
                return window->windowTitle();
        return {};
    };
    int read = 0;
    QTimer every;
    QObject::connect(&every, &QTimer::timeout, [&] {
        static const QRegularExpression rate(QStringLiteral("(\\d+) FPS$"));
        if (++read > 3) {
            const QRegularExpressionMatch match = rate.match(title());
            std::printf("%s\n", match.hasMatch() ? qPrintable(match.captured(1)) : "no rate in the title");
            std::fflush(stdout);
        }
        if (read == seconds + 3)
            application.quit();
    });
    every.start(1000);
    return application.exec();
}
