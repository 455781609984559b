#pragma once

#include "PanelFixture.h"

#include "LessonBar.h"
#include "LessonController.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QFile>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// The real main window with its lesson controller, whose questions the test answers.
class LessonTest : public PanelTest {
protected:
    void SetUp() override
    {
        QSettings().remove(QStringLiteral("lessons/recent"));  // another test's lessons
        PanelTest::SetUp();
        UseTestDialogs();
    }

    void UseTestDialogs()
    {
        LessonDialogs dialogs;
        dialogs.refuse = [this](const QString &message) { refusals << message; };
        dialogs.askToSave = [this](const QString &question) {
            questions << question;
            return answer;
        };
        dialogs.chooseFileToOpen = [this] { return chosenFile; };
        dialogs.chooseFileToSave = [this](const QString &) { return chosenFile; };
        dialogs.chooseHandoutFile = [this](const QString &) { return chosenFile; };
        dialogs.chooseVideoFile = [this](const QString &) { return chosenFile; };
        lessons().SetDialogs(dialogs);
    }

    void TearDown() override
    {
        // Nothing may ask while the window goes.
        answer = QMessageBox::Discard;
        PanelTest::TearDown();
    }

    LessonController &lessons() { return form->Lessons(); }
    LessonBar &bar() { return *lessons().Bar(); }

    // Writes a lesson file into the test's folder and returns its path.
    QString WriteLesson(const QByteArray &json, const QString &name = QStringLiteral("test.veloran"))
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        return path;
    }

    int CurrentStep() { return lessons().Player() ? lessons().Player()->CurrentIndex() : -1; }

    QTemporaryDir folder;
    QStringList refusals;
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QString chosenFile;
};

// What assistive technology read of a progress dialog: its words and how many steps it counts.
struct ProgressHeard {
    QString label;
    double steps = 0;
};
using HeardProgress = std::shared_ptr<ProgressHeard>;

// Cancels the next progress dialog as soon as it shows, having heard it.
inline HeardProgress CancelProgressHeard()
{
    auto heard = std::make_shared<ProgressHeard>();
    WhenModal<QProgressDialog>([heard](QProgressDialog *dialog) {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(dialog);
        for (int i = 0; box && i < box->childCount(); ++i) {
            QAccessibleInterface *child = box->child(i);
            if (child->role() == QAccessible::StaticText)
                heard->label = child->text(QAccessible::Name);
            if (child->role() == QAccessible::ProgressBar && child->valueInterface())
                heard->steps = child->valueInterface()->maximumValue().toDouble();
        }
        dialog->cancel();
    });
    return heard;
}

// Three tube steps: power off, on, on with the shadow mask, seen from three directions.
inline const QByteArray ThreeTubeSteps = R"({"format": "veloran-lesson", "version": 1,
 "title": {"en": "Three steps", "de": "Drei Schritte"},
 "steps": [
  {"title": {"en": "The cathode", "de": "Die Kathode"}, "text": "A *hot* cathode", "model": "tube",
   "view": "front", "seconds": 0},
  {"title": "Power", "text": "- on\n- glowing", "model": "tube", "set": {"EinschaltenBtn": 1},
   "view": "left", "seconds": 0},
  {"title": "Mask", "text": "The mask", "model": "tube", "set": {"EinschaltenBtn": 1, "TVBtn": 1, "LochmaskeCheck": 1},
   "view": "diagonal", "seconds": 0}]})";
