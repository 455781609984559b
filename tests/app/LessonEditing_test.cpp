// Making a lesson from the program's own views, saving it and playing it back.
#include "LessonFixture.h"

#include "FileSizeLimit.h"
#include "ProgramRun.h"

#include "BraunForm.h"
#include "LCDForm.h"
#include "LessonFile.h"
#include "LessonPlayer.h"
#include "PanelControls.h"
#include "PlasmaForm.h"
#include "ProgramRun.h"
#include "WhenModal.h"
#include "WrittenFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <cerrno>

namespace {

// A value of the control's range other than the one it holds, one the panel can show.
int OtherValue(const NamedControl &control, int current)
{
    const QString name = QString::fromLatin1(control.name);
    if (name == "PlasmaPixelsX" || name == "PlasmaPixelsY")
        return current == 2 ? 3 : 2;  // small grids draw quickly
    // The television tube's narrower deflection range: the track's handler narrows it.
    if (name == "horizontalTrack")
        return DeflectionTrackRange(DeflectionAxis::Horizontal, false).maximum;
    // The horizontal track goes to the top of its narrowed range and this one to the bottom, so
    // between them the two try both ends.
    if (name == "verticalTrack")
        return DeflectionTrackRange(DeflectionAxis::Vertical, false).minimum;
    // The maximum, unless the control is already there. For a switch with the range 0 to 1, a
    // current 0 gives 1 and a current 1 gives 0, so it flips either way.
    return current == control.range.maximum ? control.range.minimum : control.range.maximum;
}

} // namespace

TEST_F(LessonTest, EveryNamedControlHasItsWidgetOnThePanel)
{
    // EXPECT rather than ASSERT, so one run names every control that lacks its widget instead of
    // stopping at the first.
    for (DisplayKind kind : AllDisplayKinds)
        for (const NamedControl &control : ControlsOf(kind))
            EXPECT_NE(PanelControl(*form, kind, control.name), nullptr) << control.name;
    // The lookup goes by model as well as by name: a control that the LCD does not have gives
    // null, even though the tube steps of these tests use one of that name.
    EXPECT_EQ(PanelControl(*form, DisplayKind::Lcd, "EinschaltenBtn"), nullptr);
}

// Every control of every model changed on the panel, taken into steps, saved, loaded again and
// played: the panel then reads back exactly what was taken.
TEST_F(LessonTest, StepsMadeFromThePanelComeBackExactlyAfterSaving)
{
    lessons().NewLesson();
    ASSERT_TRUE(bar().IsEditing());
    // Both lists grow by one entry per model, in the order of AllDisplayKinds. Playback relies on
    // that order: step 0 is compared with taken[0] and poses[0], and so on.
    std::vector<ControlState> taken;
    std::vector<ViewPose> poses;
    for (DisplayKind kind : AllDisplayKinds) {
        QPushButton *button = kind == DisplayKind::Tube ? form->SpeedButton1
                              : kind == DisplayKind::Lcd ? form->SpeedButton2 : form->SpeedButton3;
        Click(button);
        // The television tube first, so that its narrower deflection ranges hold.
        if (kind == DisplayKind::Tube)
            SetPanelControl(form->TVBtn, 1);
        for (const NamedControl &control : ControlsOf(kind)) {
            const QString name = QString::fromLatin1(control.name);
            // TVBtn was pressed before this loop, and OtherValue would flip it back, taking away
            // the narrower ranges from which it picks the track values.
            if (name == "BraunBtn" || name == "TVBtn" || name == "AutoAblenkung")
                continue;  // the sweep would move the tracks while they are read
            // Read just before the change, so that the new value differs from what the panel holds
            // now, after the earlier controls of this loop have been set.
            const int before = control.read(form->ShownControls());
            const int value = OtherValue(control, before);
            SetPanelControl(PanelControl(*form, kind, control.name), value);
            // Checked at once, so that a control that does not take its value fails here by name
            // and not later as a seeming fault of saving or playing.
            EXPECT_EQ(control.read(form->ShownControls()), value) << control.name;
        }
        Click(form->viewPerspective);
        DisplayWindow *window = form->RenderSlot().Holder();
        ASSERT_NE(window, nullptr);
        // Fractions and negative numbers show up a pose that is rounded or loses a sign in the
        // file. All seven values are exact in binary, so the == during playback is a fair
        // comparison.
        window->Pose() = {12.5f, 350, -3, 0.25f, -1, -20, 1.75f};
        // The step takes the panel as it stands at this click. The state and the pose are noted
        // straight after it, with nothing changed in between, so they are what the step must bring
        // back.
        bar().AddStepButton->click();
        taken.push_back(form->ShownControls());
        poses.push_back(window->Pose());
        // Perspective is left again after each step is taken, so the check of viewPerspective
        // during playback does not merely find the setting of the last step made.
        Click(form->viewOrtho);
    }
    ASSERT_EQ(lessons().Player()->StepCount(), 3);
    EXPECT_TRUE(lessons().Player()->IsModified());

    chosenFile = folder.filePath(QStringLiteral("made.veloran"));
    bar().SaveButton->click();
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
    EXPECT_FALSE(lessons().Player()->IsModified());
    EXPECT_EQ(lessons().FilePath(), chosenFile);
    // Read from the disk apart from the controller, so the comparison covers the written file and
    // not just the lesson still held in memory.
    const LessonLoad load = LoadLessonFile(chosenFile);
    ASSERT_EQ(load.error, QString());
    EXPECT_EQ(load.lesson, lessons().Player()->Content());

    // Played from the file, starting from a panel that shows something else.
    ASSERT_TRUE(lessons().CloseLesson());
    Click(form->SpeedButton1);
    ASSERT_TRUE(lessons().OpenLessonFile(chosenFile));
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // Opening the lesson already shows its first step, so three steps need only two calls of
        // Next().
        if (step > 0)
            lessons().Next();
        Settle();
        const DisplayKind kind = AllDisplayKinds[step];
        DisplayWindow *window = form->RenderSlot().Holder();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Kind(), kind);
        EXPECT_TRUE(form->viewPerspective->isChecked());
        const ControlState shown = form->ShownControls();
        // Here no control is skipped: those left unchanged while the steps were made must come
        // back with the values they had then, too.
        for (const NamedControl &control : ControlsOf(kind))
            EXPECT_EQ(control.read(shown), control.read(taken[step])) << control.name;
        // The camera is on its way; a move always ends at its pose.
        EXPECT_TRUE(window->IsFlying() || window->Pose() == poses[step]);
    }
}

TEST_F(LessonTest, WordsAreTypedInPlaceAndChangesAskBeforeTheyAreLost)
{
    // Keyboard focus takes effect only in an active window, and the words below are typed into
    // focused fields.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    lessons().NewLesson();
    EXPECT_EQ(bar().CounterText(), "No steps yet");
    // No model has been chosen yet, so this click must be refused and add nothing. The count of 1
    // after the second click confirms that.
    bar().AddStepButton->click();
    ASSERT_EQ(refusals.size(), 1) << "a step needs a model to show";
    Click(form->SpeedButton3);
    bar().AddStepButton->click();
    ASSERT_EQ(lessons().Player()->StepCount(), 1);

    bar().LessonTitleField->setFocus();
    QTest::keyClicks(bar().LessonTitleField, "Plasma");
    bar().StepTitleField->setFocus();
    QTest::keyClicks(bar().StepTitleField, "Cells");
    bar().StepTextField->setFocus();
    QTest::keyClicks(bar().StepTextField, "Gas *between* ribs");
    // A reference into the lesson itself, read before anything else is pressed: the typed words
    // must have reached the lesson without a separate command to accept them.
    const LessonStep &step = *lessons().Player()->CurrentStep();
    EXPECT_EQ(lessons().Player()->Content().title.in("en"), "Plasma");
    EXPECT_EQ(step.title.in("en"), "Cells");
    EXPECT_EQ(step.text.in("en"), "Gas *between* ribs");

    // Leaving editing shows the words as the class sees them.
    bar().EditButton->click();
    // The asterisks are markup: they stay in the lesson's text, while the bar's plain text comes
    // without them.
    EXPECT_EQ(bar().TitleText(), "Cells");
    EXPECT_EQ(bar().PlainText(), "Gas between ribs");

    // The reply given whenever the program asks about unsaved changes. With Cancel, CloseLesson()
    // returns false and the lesson stays open.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(lessons().CloseLesson());
    EXPECT_TRUE(lessons().IsOpen());
    form->close();
    Settle();
    EXPECT_TRUE(form->isVisible()) << "cancelled, the program stays";
    // One question from CloseLesson() and one from closing the window: both ways out have to ask.
    EXPECT_EQ(questions.size(), 2);

    answer = QMessageBox::Discard;
    EXPECT_TRUE(lessons().CloseLesson());
    EXPECT_FALSE(bar().isVisible());
}

TEST_F(LessonTest, EditingCommandsReorderAndDropSteps)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    bar().EditButton->click();
    // From The cathode, Power, Mask this goes to Power. Moving it later gives The cathode, Mask,
    // Power, and the bar follows the moved step to place 3.
    lessons().Next();
    bar().MoveLaterButton->click();
    EXPECT_EQ(bar().CounterText(), "Step 3 of 3");
    EXPECT_EQ(bar().StepTitleField->text(), "Power");
    EXPECT_FALSE(bar().MoveLaterButton->isEnabled());
    // Twice earlier takes Power from place 3 to place 1, which gives Power, The cathode, Mask. At
    // either end the button that would lead further is disabled.
    bar().MoveEarlierButton->click();
    bar().MoveEarlierButton->click();
    EXPECT_EQ(bar().CounterText(), "Step 1 of 3");
    EXPECT_FALSE(bar().MoveEarlierButton->isEnabled());
    // Deleting the first step shows the one that moves into its place, so the counter still says 1
    // while the total falls from 3 to 2.
    bar().DeleteStepButton->click();
    EXPECT_EQ(bar().CounterText(), "Step 1 of 2");
    EXPECT_EQ(bar().StepTitleField->text(), "The cathode");

    // Power on, then Update Step: the step takes the panel's state and keeps its words.
    Settle();
    Click(form->EinschaltenBtn);
    bar().UpdateStepButton->click();
    const LessonStep &updated = *lessons().Player()->CurrentStep();
    EXPECT_EQ(updated.title.in("en"), "The cathode");
    // A step keeps its controls as pairs of name and value; 1 is the pressed state that the click
    // has just made.
    EXPECT_TRUE(std::find(updated.set.begin(), updated.set.end(), std::pair<QString, int>("EinschaltenBtn", 1)) !=
                updated.set.end());
}

TEST_F(LessonTest, ALessonFileDroppedOnTheMainWindowOpens)
{
    const QString path = WriteLesson(ThreeTubeSteps);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = form->rect().center();
    // The events are made by hand and delivered directly by sendEvent, which returns when they
    // have been handled, so no real drag is needed.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    // Not inside the drop: the window the file came from waits until it returns.
    EXPECT_FALSE(lessons().IsOpen());
    // Handles the waiting events, among them the opening that the drop put off.
    Settle();
    EXPECT_TRUE(lessons().IsOpen());
    EXPECT_EQ(bar().CounterText(), "Step 1 of 3");

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(folder.filePath("picture.png"))});
    QDragEnterEvent refused(at, Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so that it could only end up accepted if the window accepted it
    // expressly.
    refused.ignore();
    QCoreApplication::sendEvent(form.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// Save through the real file dialog: "lesson" typed in a folder that holds lesson.veloran asks
// before it replaces that file, in plain text; No leaves it and asks for another name.
using SaveLessonDialogTest = PanelTest;

TEST_F(SaveLessonDialogTest, ANameTypedWithoutItsEndingAsksBeforeReplacingTheFileOfThatName)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("lesson.veloran"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("last year's lesson");
    }
    // Qt's dialog looks for a folder of the typed name in the working folder, not in its own.
    QTemporaryDir working;
    // A folder with the very name typed below lies in the working folder. The lesson must still be
    // saved as lesson.veloran in the dialog's folder.
    ASSERT_TRUE(QDir(working.path()).mkdir(QStringLiteral("lesson")));
    // The working folder belongs to the whole process, so it is put back after the saves;
    // otherwise later tests would start in a folder that is removed with this test.
    const QString before = QDir::currentPath();
    QDir::setCurrent(working.path());
    LessonController &lessons = form->Lessons();
    lessons.NewLesson();
    Click(form->SpeedButton1);
    lessons.Bar()->AddStepButton->click();
    // A title with a path in it proposes a name in the dialog's folder, not a path elsewhere.
    lessons.Bar()->LessonTitleField->setFocus();
    QTest::keyClicks(lessons.Bar()->LessonTitleField, QStringLiteral("../Tubes/Beams"));
    QString proposed;
    // Asked for before the first save, so that the expected folder is the one the first dialog
    // starts in, whatever the saves change.
    const QString startFolder = WrittenFiles::Instance().FolderFor(WrittenKind::Lesson, QString());

    const auto typeLesson = [&](QFileDialog *dialog) {
        // This runs once for each of the two saves; only the first proposal comes from the title,
        // before any file has been chosen.
        if (proposed.isEmpty())
            proposed = dialog->selectedFiles().value(0);
        dialog->setDirectory(folder.path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Inside a lambda ASSERT leaves only the lambda, not the test.
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, QStringLiteral("lesson"));
        QTest::keyClick(name, Qt::Key_Return);
    };
    // No has to come first: it must leave the old contents in place, which Yes then replaces.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString asked;
        // Starts as the format that is not wanted, so the check for plain text passes only if the
        // box was seen and set that way.
        Qt::TextFormat format = Qt::RichText;
        QString offeredAgain;
        // Each wait is set up before the action that opens its dialog, because a modal dialog
        // holds up the code that opened it. The wait for the message box therefore comes before
        // the typing, and the wait for the returning file dialog before the click on No.
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            WhenModal<QMessageBox>([&](QMessageBox *box) {
                asked = box->text();
                format = box->textFormat();
                // After No the dialog comes back with the name, for another one.
                if (answer == QMessageBox::No)
                    WhenModal<QFileDialog>([&](QFileDialog *again) {
                        offeredAgain = again->selectedFiles().value(0);
                        again->reject();
                    });
                box->button(answer)->click();
            });
            typeLesson(dialog);
        });
        // Returns only when the whole chain of dialogs is closed, so the captured values can be
        // read right after it.
        lessons.Bar()->SaveButton->click();
        EXPECT_EQ(asked, QDir::toNativeSeparators(existing) + QStringLiteral(" already exists.\nDo you want to replace it?"));
        EXPECT_EQ(format, Qt::PlainText);
        if (answer == QMessageBox::No) {
            EXPECT_EQ(offeredAgain, existing);
            EXPECT_TRUE(lessons.Player()->IsModified());
            QFile file(existing);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("last year's lesson"));
        }
    }
    QDir::setCurrent(before);
    // Each slash of the title becomes a hyphen: "../Tubes/Beams" gives "..-Tubes-Beams.veloran", a
    // single file name that cannot lead out of the folder.
    EXPECT_EQ(proposed.toStdString(), QDir(startFolder).filePath(QStringLiteral("..-Tubes-Beams.veloran")).toStdString());
    EXPECT_FALSE(lessons.Player()->IsModified());
    EXPECT_EQ(lessons.FilePath().toStdString(), existing.toStdString());
    const LessonLoad load = LoadLessonFile(existing);
    ASSERT_EQ(load.error, QString());
    EXPECT_EQ(load.lesson, lessons.Player()->Content());
    // The full listing, hidden files too, shows that neither a temporary file nor one named
    // "lesson" without the ending was left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lesson.veloran")});
}

TEST_F(LessonTest, TheBarExportsTheLessonAsAHandout)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    Settle();
    bar().EditButton->click();
    EXPECT_TRUE(bar().ExportButton->isVisible()) << "while it is edited too";
    chosenFile = folder.filePath("handout.pdf");
    bar().HandoutAction->trigger();
    EXPECT_EQ(refusals.join('\n').toStdString(), "");
    // The "-" sends the extracted text to standard output. The test needs pdftotext installed.
    const CommandRun text = RunProgram("pdftotext", {chosenFile, "-"});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    // Runs of white space become single spaces, so a title broken over two lines is still found.
    const QString words = text.out.simplified();
    for (const char *expected : {"Three steps", "The cathode", "Power", "Mask"})
        EXPECT_TRUE(words.contains(QLatin1String(expected))) << expected << " in " << words.toStdString();

    // Where it cannot be written, the teacher is told why and nothing is left.
    chosenFile = folder.filePath("missing/handout.pdf");
    bar().HandoutAction->trigger();
    // The folder "missing" is never made, so writing fails. The first export added no refusal, so
    // exactly one is expected.
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(chosenFile));
}

// Twenty steps, so that the handout takes long enough to be watched and cancelled.
QByteArray TwentyPlasmaSteps()
{
    // The title's quotation mark opens in one piece and closes in the next, with the number
    // between them. A comma goes before each step but the first, so i = 2 adds ,{"title": "Step
    // 2", and so on.
    QByteArray steps;
    for (int i = 1; i <= 20; ++i)
        steps += (i > 1 ? "," : "") + QByteArray(R"({"title": "Step )") + QByteArray::number(i) +
                 R"(", "text": "Cells", "model": "plasma", "seconds": 0})";
    return R"({"format": "veloran-lesson", "version": 1, "title": "Twenty", "steps": [)" + steps + "]}";
}

TEST_F(LessonTest, AHandoutShowsItsProgressAndCancelLeavesNoFile)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(TwentyPlasmaSteps())));
    Settle();
    chosenFile = folder.filePath("handout.pdf");
    // The poll that finds the dialog is a timer: it runs only if events are handled meanwhile.
    const HeardProgress heard = CancelProgressHeard();
    bar().HandoutAction->trigger();
    EXPECT_EQ(heard->label.toStdString(), "Making the handout...");
    // The progress counts the lesson's steps, one for each of the twenty.
    EXPECT_EQ(heard->steps, 20);
    EXPECT_EQ(refusals.join('\n').toStdString(), "") << "a cancel is not a failure";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test.veloran")});
}

TEST_F(LessonTest, AHandoutTheDiskCannotHoldSaysWhyAndKeepsTheOldOne)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(ThreeTubeSteps)));
    Settle();
    const QString pdf = folder.filePath("handout.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last term's handout");
    }
    // Only the two questions are answered in code; the report of the failure keeps its real
    // message box, whose text and format are checked below.
    LessonDialogs dialogs = DefaultLessonDialogs(form.get());  // the message box the teacher sees
    dialogs.askToSave = [](const QString &) { return QMessageBox::Discard; };
    dialogs.chooseHandoutFile = [&pdf](const QString &) { return pdf; };
    lessons().SetDialogs(dialogs);
    QString message;
    Qt::TextFormat format = Qt::RichText;
    WhenModal<QMessageBox>([&](QMessageBox *box) {
        message = box->text();
        format = box->textFormat();
        box->accept();
    });
    {
        // The limit of 32768 bytes holds only within this block, so reading the old handout and
        // listing the folder happen without it. A write past it fails with EFBIG, the reason
        // expected in the message.
        FileSizeLimit full(32 * 1024);
        bar().HandoutAction->trigger();
    }
    EXPECT_EQ(message.toStdString(), QStringLiteral("The handout could not be written to %1: %2")
                                         .arg(QDir::toNativeSeparators(pdf), qt_error_string(EFBIG))
                                         .toStdString());
    EXPECT_EQ(format, Qt::PlainText);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old contents survive whole, so a failed export must not have begun to overwrite the
    // file.
    EXPECT_EQ(file.readAll(), QByteArray("last term's handout"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("handout.pdf"), QStringLiteral("test.veloran")}));
}

TEST_F(LessonTest, ASaveTheDiskCannotHoldSaysWhereAndWhyAndKeepsTheOldFile)
{
    lessons().NewLesson();
    Click(form->SpeedButton1);
    bar().AddStepButton->click();
    chosenFile = folder.filePath(QStringLiteral("kept.veloran"));
    bar().SaveButton->click();
    ASSERT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
    QFile saved(chosenFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    // Closed before the next save, so the test does not hold the file open while it is being
    // written, and so that it can be opened again from the start afterwards.
    saved.close();

    // A second step makes the lesson differ from its file, so there is a change that the failed
    // save must keep marked as unsaved.
    bar().AddStepButton->click();
    {
        // 64 bytes are too few for a lesson with two steps, so the save is bound to fail part of
        // the way.
        FileSizeLimit full(64);
        bar().SaveButton->click();
    }
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.front().toStdString(), QStringLiteral("The lesson could not be saved to %1: %2")
                                                  .arg(QDir::toNativeSeparators(chosenFile), qt_error_string(EFBIG))
                                                  .toStdString());
    EXPECT_TRUE(lessons().Player()->IsModified()) << "the change is not on the disk";
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
}
