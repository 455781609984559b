// Every file the program writes is named in a notice with a way to its folder, and the next file
// of its kind is proposed in the folder the last one went to.
#include "LessonFixture.h"

#include "DisplaySurface.h"
#include "BraunForm.h"
#include "LCDForm.h"
#include "PlasmaForm.h"
#include "Notice.h"
#include "PictureMenu.h"
#include "PageControl.h"
#include "RememberedPlaces.h"
#include "SettingsFormat.h"
#include "WhenModal.h"
#include "WrittenFiles.h"

#include <QAccessible>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QSettings>
#include <QTest>

namespace {

void SaveAs(QFileDialog *dialog, const QString &fileName)
{
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(fileName);
    static_cast<QDialog *>(dialog)->accept();  // QFileDialog hides its accept()
}

QPushButton *ButtonCaptioned(QWidget *within, const QString &caption)
{
    for (QPushButton *button : within->findChildren<QPushButton *>())
        if (button->text().remove(QLatin1Char('&')) == caption && button->isVisible())
            return button;
    return nullptr;
}

} // namespace

class FileNoticeTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        form->SetFolderOpener([this](const QString &shown) { opened << shown; });
    }

    // What a screen reader says of the notice: its text, and its button.
    QString NoticeHeard() const
    {
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(form->LastNotice->Text);
        return notice && !notice->state().invisible ? notice->text(QAccessible::Name) : QString();
    }

    // The notice names the file and its folder, and its button opens that folder.
    void ExpectNoticeOf(const QString &path)
    {
        ASSERT_TRUE(form->LastNotice->isVisible());
        const QFileInfo file(path);
        EXPECT_TRUE(NoticeHeard().contains(file.fileName())) << NoticeHeard().toStdString();
        EXPECT_TRUE(NoticeHeard().contains(QDir::toNativeSeparators(file.absolutePath()))) << NoticeHeard().toStdString();
        opened.clear();
        QTest::mouseClick(form->LastNotice->ActionButton, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList{file.absolutePath()});
        QTest::mouseClick(form->LastNotice->CloseButton, Qt::LeftButton);
        EXPECT_FALSE(form->LastNotice->isVisible());
    }

    // The folder of the file the save dialog that ask opens proposes; the dialog is cancelled.
    static QString FolderProposedWhen(const std::function<void()> &ask)
    {
        QString proposed;
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        ask();
        return QFileInfo(proposed).absolutePath();
    }

    QString Subfolder(const QString &name)
    {
        QDir(folder.path()).mkpath(name);
        return QFileInfo(folder.filePath(name)).absoluteFilePath();
    }

    QStringList opened;
};

TEST_F(FileNoticeTest, ASavedPictureIsNamedAndTheNextOneStartsInItsFolder)
{
    Click(form->SpeedButton2);
    DisplaySurface *surface = form->LCDForm->Surface();
    const QString path = QDir(Subfolder(QStringLiteral("pictures"))).filePath(QStringLiteral("pixel.png"));
    WhenModal<QFileDialog>([&](QFileDialog *dialog) { SaveAs(dialog, path); });
    QTest::keyClick(surface, Qt::Key_S, Qt::ControlModifier);
    Settle();
    ASSERT_TRUE(QFileInfo::exists(path));
    ExpectNoticeOf(path);

    EXPECT_EQ(FolderProposedWhen([&] { QTest::keyClick(surface, Qt::Key_S, Qt::ControlModifier); }),
              QFileInfo(path).absolutePath());
}

TEST_F(FileNoticeTest, AnExportedTableIsNamedAndTheNextOneStartsInItsFolder)
{
    Click(form->SpeedButton1);
    form->PageControl1->SetActivePage(form->MeasureTab);
    // The page's panels are made when it first shows, which a slow run may not have reached yet.
    QPushButton *record = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (record = ButtonCaptioned(form->MeasureTab, QStringLiteral("Record point"))); }));
    QTest::mouseClick(record, Qt::LeftButton);
    QPushButton *exportButton = ButtonCaptioned(form->MeasureTab, QStringLiteral("Export CSV..."));
    ASSERT_TRUE(exportButton && exportButton->isEnabled());
    const QString path = QDir(Subfolder(QStringLiteral("tables"))).filePath(QStringLiteral("beam.csv"));
    WhenModal<QFileDialog>([&](QFileDialog *dialog) { SaveAs(dialog, path); });
    QTest::mouseClick(exportButton, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(QFileInfo::exists(path));
    ExpectNoticeOf(path);

    EXPECT_EQ(FolderProposedWhen([&] { QTest::mouseClick(exportButton, Qt::LeftButton); }),
              QFileInfo(path).absolutePath());
}

TEST_F(FileNoticeTest, AHandoutGoesBesideItsLessonOrWhereTheLastOneWent)
{
    QString suggested;
    LessonDialogs dialogs;
    dialogs.refuse = [this](const QString &message) { refusals << message; };
    dialogs.askToSave = [](const QString &) { return QMessageBox::Discard; };
    dialogs.chooseHandoutFile = [&](const QString &suggestion) {
        suggested = suggestion;
        return chosenFile;
    };
    lessons().SetDialogs(dialogs);

    const QString lesson = WriteLesson(ThreeTubeSteps, QStringLiteral("own.veloran"));
    ASSERT_TRUE(lessons().OpenLessonFile(lesson));
    bar().EditButton->click();
    chosenFile = QDir(Subfolder(QStringLiteral("handouts"))).filePath(QStringLiteral("steps.pdf"));
    bar().HandoutAction->trigger();
    Settle();
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), QFileInfo(lesson).absolutePath()) << suggested.toStdString();
    ASSERT_TRUE(QFileInfo::exists(chosenFile));
    ExpectNoticeOf(chosenFile);

    // A lesson without a file of its own: where the last handout went.
    ASSERT_TRUE(lessons().CloseLesson());
    lessons().NewLesson();
    ASSERT_TRUE(form->BraunForm);
    QTest::mouseClick(bar().AddStepButton, Qt::LeftButton);
    suggested.clear();
    chosenFile.clear();
    bar().HandoutAction->trigger();
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), Subfolder(QStringLiteral("handouts"))) << suggested.toStdString();
}

TEST_F(FileNoticeTest, FoldersAreRememberedBetweenRunsAndRelativeOnesIgnored)
{
    QTemporaryDir settingsFolder;
    const QString file = settingsFolder.filePath(QStringLiteral("Veloran.conf"));
    const QString videos = Subfolder(QStringLiteral("videos"));
    {
        QSettings settings(file, SettingsFileFormat());
        WrittenFiles lastRun;
        RememberFolders(settings, lastRun);
        lastRun.Report(WrittenKind::Video, QDir(videos).filePath(QStringLiteral("tube.mp4")));
    }
    {
        QSettings settings(file, SettingsFileFormat());
        // A folder that is there, named relative to wherever the program starts.
        settings.setValue(QStringLiteral("folders/pictures"), QStringLiteral("."));
        settings.sync();
    }
    QSettings settings(file, SettingsFileFormat());
    WrittenFiles thisRun;
    RememberFolders(settings, thisRun);
    EXPECT_EQ(thisRun.FolderFor(WrittenKind::Video, QStringLiteral("none")), videos);
    EXPECT_EQ(thisRun.FolderFor(WrittenKind::Picture, QStringLiteral("none")), QStringLiteral("none"));
    // A folder deleted since is no place to start.
    QDir(videos).removeRecursively();
    EXPECT_EQ(thisRun.FolderFor(WrittenKind::Video, QStringLiteral("none")), QStringLiteral("none"));
}

// Before any file of a kind was written, its dialog starts in a folder of the user's, never in
// wherever the program happened to be started (for a menu's launcher, often the program's own).
TEST_F(FileNoticeTest, TheFirstFileOfAKindIsProposedInAFolderOfTheUsers)
{
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Subfolder(QStringLiteral("started here"))));
    const WrittenFiles firstRun;
    QStringList faults;
    for (const WrittenKind kind : {WrittenKind::Picture, WrittenKind::Video, WrittenKind::Handout, WrittenKind::Table,
                                   WrittenKind::Lesson}) {
        const QFileInfo proposed(firstRun.ProposedPath(kind, QString(), QStringLiteral("Braun tube.pdf")));
        const QFileInfo folder(proposed.absolutePath());
        if (proposed.isRelative() || !folder.isDir() || !folder.isWritable() || folder.absoluteFilePath() == QDir::currentPath())
            faults << QStringLiteral("%1: %2").arg(static_cast<int>(kind)).arg(proposed.filePath());
    }
    QDir::setCurrent(started);
    EXPECT_EQ(faults.join('\n').toStdString(), "");
}

TEST_F(FileNoticeTest, ARecordingGoesOnVisiblyWhenItsWindowClosesAndSaysWhereItWent)
{
    Click(form->SpeedButton3);
    const QString path = QDir(Subfolder(QStringLiteral("videos"))).filePath(QStringLiteral("cells.mp4"));
    bool progressShown = false;
    bool progressStayed = false;
    WhenModal<QDialog>([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>()->setText(path);
        dialog->findChild<QDoubleSpinBox *>()->setValue(20);  // long enough for its progress to show
        WhenModal<QProgressDialog>([&](QProgressDialog *progress) {
            progressShown = true;
            // Closed as a user would while it records.
            form->PlasmaForm->close();
            QTest::qWait(50);
            progressStayed = progress->isVisible() && progress->window() == progress && progress->parentWidget() == form.get();
        });
        dialog->accept();
    });
    QAction *record = nullptr;
    for (QAction *action : form->PlasmaForm->Pictures().Menu()->actions())
        if (action->text() == QStringLiteral("Record Video..."))
            record = action;
    ASSERT_TRUE(record);
    record->trigger();
    Settle();
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(progressStayed);
    EXPECT_FALSE(form->PlasmaForm);
    ASSERT_TRUE(QFileInfo::exists(path));
    ExpectNoticeOf(path);
}
