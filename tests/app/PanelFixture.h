#pragma once

#include "SettingsForm.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The real main window, shown, with Ctrl, the tick and the message boxes under the test's control.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TSettingsForm>();
        form->SetCtrlQuery([this] { return ctrlHeld; });
        TextureEnvironment textures;
        textures.dataFolder = QCoreApplication::applicationDirPath().toStdString() + "/data/";
        textures.showMessage = [this](const std::string &caption, const std::string &text) {
            messages.push_back(caption + ": " + text);
        };
        textures.showWarning = [this](const std::string &text) { messages.push_back("warning: " + text); };
        form->SetTextureEnvironment(textures);
        form->show();
        Settle();
    }

    void TearDown() override
    {
        form.reset();
        Settle();
    }

    // Lets windows show, frames run and closed windows be freed.
    static void Settle(int milliseconds = 30)
    {
        QElapsedTimer timer;
        timer.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } while (timer.elapsed() < milliseconds);
    }

    void Click(QAbstractButton *button, bool withCtrl = false)
    {
        ctrlHeld = withCtrl;
        button->click();
        ctrlHeld = false;
        Settle();
    }

    std::unique_ptr<TSettingsForm> form;
    bool ctrlHeld = false;
    std::vector<std::string> messages;
};

// Counts the frames of a model window's surface it watches: each frame is one paint.
struct FramesSeen : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// How much dark a control shows inside a margin of that many logical pixels: its caption, and
// any indicator it has.
inline int CaptionInk(QWidget *control, int margin)
{
    const QImage picture = control->grab().toImage();
    const int frame = qRound(margin * picture.devicePixelRatio());
    int ink = 0;
    for (int y = frame; y < picture.height() - frame; ++y)
        for (int x = frame; x < picture.width() - frame; ++x)
            ink += std::max(0, 160 - qGray(picture.pixel(x, y)));
    return ink;
}

// Deleting a translator uninstalls it, so each test starts in the source language.
inline void RemoveTranslations()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
        delete translator;
}
