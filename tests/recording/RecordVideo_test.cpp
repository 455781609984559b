#include "DecodedVideo.h"
#include "FileSizeLimit.h"
#include "DisplaySurface.h"
#include "ModelArea.h"
#include "ModelControls.h"
#include "../app/PanelFixture.h"
#include "PictureMenu.h"
#include "PlasmaForm.h"
#include "RecordVideoDialog.h"
#include "SpinEdit.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What a screen reader says of the dialog's check boxes, by their order.
QStringList CheckBoxNames(QWidget *dialog)
{
    QStringList names;
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        names << (accessible->state().disabled ? QStringLiteral("(off) ") : QString()) +
                     (accessible->state().checked ? QStringLiteral("(ticked) ") : QString()) +
                     accessible->text(QAccessible::Name);
    }
    return names;
}

// The controls the dialog's list offers to step, the chosen first as a screen reader reads it.
QStringList ListedControls(QWidget *dialog)
{
    auto *list = dialog->findChild<QComboBox *>();
    QStringList names{QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name)};
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

} // namespace

class RecordVideoTest : public PanelTest {
protected:
    DisplayWindow *OpenPlasma()
    {
        Click(form->SpeedButton3);
        // A value set from code is not a control moved by the user: the first dialog still says
        // none has been moved.
        form->PlasmaPixelsX->setValue(2);
        auto *window = static_cast<DisplayWindow *>(form->PlasmaForm.data());
        Settle(100);
        return window;
    }

    // The picture menu's "Record Video...", opened with a right click as the user does.
    void ChooseRecordVideo(DisplayWindow &window)
    {
        QTest::mouseClick(window.Surface(), Qt::RightButton, {}, QPoint(100, 80));
        ASSERT_TRUE(window.Pictures().Menu()->isVisible());
        QAction *record = nullptr;
        for (QAction *action : window.Pictures().Menu()->actions())
            if (action->text() == QLatin1String("Record Video..."))
                record = action;
        ASSERT_NE(record, nullptr);
        // Triggering the action from code does not close the menu, as a user's click would, so it
        // is hidden before the dialog opens.
        window.Pictures().Menu()->hide();
        record->trigger();
    }

    // Fills the dialog and presses Record; what its check boxes said goes to offered, and what its
    // list of controls said to listed.
    void Fill(const QString &fileName, double seconds, QStringList *offered, QStringList *listed = nullptr,
              const QString &typedIntoTheList = QString())
    {
        WhenModal<RecordVideoDialog>([=](RecordVideoDialog *dialog) {
            if (!typedIntoTheList.isEmpty())
                QTest::keyClicks(dialog->findChild<QComboBox *>(), typedIntoTheList);
            *offered = CheckBoxNames(dialog);
            if (listed)
                *listed = ListedControls(dialog);
            dialog->findChild<QLineEdit *>()->setText(fileName);
            dialog->findChild<QDoubleSpinBox *>()->setValue(seconds);
            dialog->accept();
        });
    }

    QTemporaryDir folder;
};

// The video's first and last frames show the layers at either end of their range.
void ExpectLayersStepped(TSettingsForm &form, DisplayWindow &window, const QString &video)
{
    const DecodedVideo decoded = DecodeVideo(video);
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.frames, 10);
    const QSize windowSize = window.Surface()->PixelSize();
    EXPECT_EQ(decoded.size, EncodedSize(VideoFormat::Mp4, windowSize));
    for (const auto &[layers, frame] : {std::pair{0, decoded.first}, std::pair{200, decoded.last}}) {
        form.PlasmaTranslateLayers->setValue(layers);
        const QImage picture = window.RenderPicture(1);
        const PictureDifference difference = ComparePictures(frame.copy(picture.rect()), picture);
        EXPECT_LE(difference.meanChannel, 1.0) << layers;
        EXPECT_LE(difference.farShare, 0.012) << layers;
    }
}

const QString Turn = QStringLiteral("Turn the model once about its vertical axis");

TEST_F(RecordVideoTest, RecordsTheLastMovedControlThroughItsRangeAsTheWindowWouldShowIt)
{
    DisplayWindow *window = OpenPlasma();
    QStringList offered, listed;
    Fill(folder.filePath(QStringLiteral("none.gif")), 0.1, &offered, &listed);
    ChooseRecordVideo(*window);
    EXPECT_EQ(offered, (QStringList{Turn, QStringLiteral("Step a control through its values:")})) << "none moved yet";

    // The user moves the layers; the automatic changes of other controls do not count.
    form->PlasmaTranslateLayers->triggerAction(QAbstractSlider::SliderPageStepAdd);
    form->PlasmaPixelsY->setValue(2);
    Settle();
    const QString video = folder.filePath(QStringLiteral("layers.mp4"));
    Fill(video, 0.4, &offered, &listed);
    ChooseRecordVideo(*window);
    EXPECT_EQ(offered, (QStringList{Turn, QStringLiteral("(ticked) Step a control through its values:")}));
    EXPECT_EQ(listed.value(0), QStringLiteral("Adjust Layers, from 0 to 200"));
    ExpectLayersStepped(*form, *window, video);
    // The dialog records at a rate whose GIF frames last whole hundredths: 3 frames of 4.
    EXPECT_EQ(GifDelays(folder.filePath(QStringLiteral("none.gif"))), (std::vector<int>{4, 4, 4}));
}

// The teacher picks the control by its panel label, having moved none.
TEST_F(RecordVideoTest, AnyControlARecordingMayStepIsChosenFromTheListByItsLabel)
{
    DisplayWindow *window = OpenPlasma();
    form->PlasmaPixelsY->setValue(2);  // small, as above
    Settle();
    const QString video = folder.filePath(QStringLiteral("chosen.mp4"));
    QStringList offered, listed;
    Fill(video, 0.4, &offered, &listed, QStringLiteral("Adjust"));
    ChooseRecordVideo(*window);
    EXPECT_EQ(offered, (QStringList{Turn, QStringLiteral("(ticked) Step a control through its values:")}));
    EXPECT_EQ(listed.value(0), QStringLiteral("Adjust Layers, from 0 to 200"));
    // Every control a recording may step, and only those.
    int stepped = 0;
    for (const NamedControl &control : ControlsOf(DisplayKind::Plasma))
        stepped += control.steppedInRecordings;
    EXPECT_EQ(listed.size() - 1, stepped) << listed.join(" | ").toStdString();
    for (const QString &name : listed)
        EXPECT_FALSE(name.startsWith(QLatin1String("Plasma"))) << "a label, not a table name: " << name.toStdString();
    ExpectLayersStepped(*form, *window, video);
}

// A name typed into the field is asked about as the file dialog's choice is: No leaves the file
// and the dialog open, Yes records over it.
TEST_F(RecordVideoTest, ATypedNameOfAFileThatIsThereAsksBeforeReplacingIt)
{
    DisplayWindow *window = OpenPlasma();
    const QString video = folder.filePath(QStringLiteral("<b>old.webm"));
    {
        QFile old(video);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last week's video");
    }
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString asked;
        Qt::TextFormat format = Qt::RichText;
        bool stayedOpen = false;
        WhenModal<RecordVideoDialog>([&](RecordVideoDialog *dialog) {
            WhenModal<QMessageBox>([&](QMessageBox *box) {
                asked = box->text();
                format = box->textFormat();
                box->button(answer)->click();
            });
            dialog->findChild<QLineEdit *>()->setText(QDir::toNativeSeparators(video));
            dialog->findChild<QDoubleSpinBox *>()->setValue(0.2);
            dialog->accept();
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->reject();
        });
        ChooseRecordVideo(*window);
        EXPECT_EQ(asked, QDir::toNativeSeparators(video) + QStringLiteral(" already exists.\nDo you want to replace it?"));
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(stayedOpen, answer == QMessageBox::No);
    }
    EXPECT_EQ(DecodeVideo(video).frames, 5);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(RecordVideoTest, CancelLeavesNoFileAndSaysSo)
{
    DisplayWindow *window = OpenPlasma();
    QStringList offered;
    Fill(folder.filePath(QStringLiteral("long.webm")), 60, &offered);
    bool progressShown = false;
    WhenModal<QProgressDialog>([&progressShown](QProgressDialog *progress) {
        progressShown = true;
        progress->cancel();
    });
    QString said;
    Qt::TextFormat format = Qt::RichText;
    WhenModal<QMessageBox>([&](QMessageBox *box) {
        said = box->text();
        format = box->textFormat();
        box->accept();
    });
    ChooseRecordVideo(*window);
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(said, QStringLiteral("The recording was cancelled; no file was written."));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A disk too full for the video: the user is told why, and no file is left.
TEST_F(RecordVideoTest, ADiskTooFullForTheVideoSaysWhy)
{
    DisplayWindow *window = OpenPlasma();
    const QString video = folder.filePath(QStringLiteral("full.mp4"));
    QStringList offered;
    Fill(video, 2, &offered);
    QString said;
    WhenModal<QMessageBox>([&said](QMessageBox *box) {
        said = box->text();
        box->accept();
    });
    {
        const FileSizeLimit limit(1024);
        ChooseRecordVideo(*window);
    }
    EXPECT_TRUE(said.startsWith(QStringLiteral("The video could not be recorded as\n") + QDir::toNativeSeparators(video)))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("File too large"))) << said.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
