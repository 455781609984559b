/*
 * Drives display windows the way a user does, with clicks, keys and dialogs, and compares the
 * pictures that come out by file, clipboard, direct rendering or the command line program with the
 * frame the window shows. A dialog's handler is given to WhenModal before the action that opens
 * the dialog, because the calling code does not go on until the dialog has closed. Tests that walk
 * through the model states close one window and let events settle before they open the next. Files
 * go to a temporary folder that belongs to the test object.
 */
#include "FileSizeLimit.h"
#include "ModelStateFixture.h"
#include "PictureMenu.h"
#include "WhenModal.h"

#include "DisplaySurface.h"
#include "ModelArea.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Answers a save dialog with a full path, so the folder the dialog opened in does not matter.
void SaveAs(QFileDialog *dialog, const QString &fileName)
{
    // With the dialog's own overwrite question switched off, a question that still appears comes
    // from the code that opened the dialog.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(fileName);
    // The call is virtual, so QFileDialog's own accept() still runs although it is reached through
    // the base class.
    static_cast<QDialog *>(dialog)->accept();  // QFileDialog hides its accept()
}

// Compares the whole text, including the three dots of "Save Picture...", and gives null when no
// action carries it.
QAction *MenuAction(DisplayWindow &window, const QString &text)
{
    for (QAction *action : window.Pictures().Menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class PicturesTest : public ModelStateTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the folder starts empty; the tests
    // that count its entries rely on that.
    QTemporaryDir folder;
};

TEST_F(PicturesTest, ARightClickOpensTheMenuAndItsSaveWritesTheWindowsFrame)
{
    for (const ModelState &state : ModelStates()) {
        DisplayWindow *window = Open(state);
        DisplaySurface *surface = window->Surface();
        // Named after the model, so that the pictures of different models do not overwrite one
        // another.
        const QString fileName = folder.filePath(QLatin1String(state.model) + QStringLiteral(".png"));

        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(200, 150));
        ASSERT_TRUE(window->Pictures().Menu()->isVisible()) << state.model;
        // Taken before the save starts, as the reference the written file has to match.
        const QImage frame = surface->grabFramebuffer();
        WhenModal<QFileDialog>([&](QFileDialog *dialog) { SaveAs(dialog, fileName); });
        MenuAction(*window, QStringLiteral("Save Picture..."))->trigger();
        // Triggering an action from code does not close its menu as a real click would, so the
        // menu is put away here.
        window->Pictures().Menu()->hide();

        const QImage saved(fileName);
        ASSERT_FALSE(saved.isNull()) << state.model;
        // PNG loses nothing, so the difference can be held to exactly zero.
        EXPECT_EQ(LargestDifference(saved, frame), 0) << state.model;
        window->close();
        Settle();
    }
}

// Presses, moves by a small offset and releases, then looks whether the menu came up. Offsets of 2
// pixels on both axes still count as a click, while 3 pixels on one axis already make a drag.
TEST_F(PicturesTest, OnlyARightClickInsideTheDeadZoneOrTheMenuKeyOpensTheMenu)
{
    DisplayWindow *window = Open(ModelStates().front());
    DisplaySurface *surface = window->Surface();
    struct Case {
        QPoint move;
        bool menu;
    };
    for (const Case &c : {Case{{0, 0}, true}, Case{{2, -2}, true}, Case{{-2, 2}, true}, Case{{3, 0}, false},
                          Case{{0, -3}, false}, Case{{40, 0}, false}}) {
        // Far enough from the surface's corner that the negative offsets stay inside it.
        const QPoint press(300, 200);
        QTest::mousePress(surface, Qt::RightButton, {}, press);
        QTest::mouseMove(surface, press + c.move);
        QTest::mouseRelease(surface, Qt::RightButton, {}, press + c.move);
        EXPECT_EQ(window->Pictures().Menu()->isVisible(), c.menu) << c.move.x() << "," << c.move.y();
        // A menu left open would make the next case pass or fail on this one's result.
        window->Pictures().Menu()->hide();
    }
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(surface, key, modifiers);
        EXPECT_TRUE(window->Pictures().Menu()->isVisible()) << "from the keyboard";
        window->Pictures().Menu()->hide();
    }
}

TEST_F(PicturesTest, CtrlSProposesANameInThePicturesFolderAndCopyFillsTheClipboard)
{
    DisplayWindow *window = Open(ModelStates()[1]);
    DisplaySurface *surface = window->Surface();
    QString proposed;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        // value(0) yields an empty string when nothing is proposed, so the checks below fail
        // instead of reading past the list's end.
        proposed = dialog->selectedFiles().value(0);
        // Rejected, so this test writes no file.
        dialog->reject();
    });
    QTest::keyClick(surface, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(QStringLiteral("veloran-lcd-"))) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".png")));

    const QImage frame = surface->grabFramebuffer();
    MenuAction(*window, QStringLiteral("Copy Picture"))->trigger();
    EXPECT_EQ(LargestDifference(QGuiApplication::clipboard()->image(), frame), 0);
}

// Three dialogs follow one another: the file dialog, the question about replacing the file, and
// the message that saving failed. The handlers are nested in that order, and each inner one is
// armed just before the step that brings up its box.
TEST_F(PicturesTest, AFailedSaveSaysSoAndLeavesTheChosenFileAsItWas)
{
    DisplayWindow *window = Open(ModelStates().back());
    const QString fileName = folder.filePath(QStringLiteral("cells.png"));
    {
        // The inner scope closes the file, so the old contents are on disk before the save begins.
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("yesterday's picture");
    }
    QString asked;
    QString message;
    // Starts with the value that is not expected, so the check for plain text passes only if the
    // message box's handler has run.
    Qt::TextFormat format = Qt::RichText;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        WhenModal<QMessageBox>([&](QMessageBox *question) {
            asked = question->text();
            WhenModal<QMessageBox>([&](QMessageBox *box) {
                message = box->text();
                format = box->textFormat();
                box->accept();
            });
            question->button(QMessageBox::Yes)->click();
        });
        SaveAs(dialog, fileName);
    });
    {
        // Lives just for the block around the save, so the limit does not reach the checks that
        // follow.
        FileSizeLimit diskFull(1024);
        window->Pictures().SavePicture(4);
    }
    EXPECT_EQ(asked, QDir::toNativeSeparators(fileName) + QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(message.contains(QStringLiteral("cells.png"))) << message.toStdString();
    // Plain text shows a file name containing markup characters letter by letter.
    EXPECT_EQ(format, Qt::PlainText);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("yesterday's picture"));
    // The one entry is cells.png itself; hidden files are counted too, so a leftover temporary
    // file with a leading dot would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Renders the same state at two scales, shrinks both to one coarse size and compares them pixel by
// pixel. Two limits apply: one on the mean difference, which catches a change over the whole
// picture, and one on the share of strongly differing pixels, which catches a local one.
TEST_F(PicturesTest, TwiceTheSizeHalvedLooksLikeTheWindowSize)
{
    for (const ModelState &state : ModelStates()) {
        DisplayWindow *window = Open(state);
        const QImage single = window->RenderPicture(1);
        const QImage twice = window->RenderPicture(2);
        ASSERT_EQ(twice.size(), single.size() * 2) << state.model;
        // Compared at a quarter of the window's size: the 1x picture's fine texture detail and
        // one-pixel outlines alias where the 2x one averages them; a wrong pose, projection or
        // missing part still shows at once.
        const QSize coarse = single.size() / 4;
        // One common format for both pictures, without transparency, so the colour channels
        // compare directly.
        const QImage a = single.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
        const QImage b = twice.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
        long long total = 0;
        int far = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                // The largest of the three channel differences stands for the pixel: (100, 100,
                // 100) against (110, 90, 160) gives 60, which also counts as far apart.
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
                total += d;
                far += d > 48;
            }
        // Kept as a double so that the divisions below do not round down to whole numbers.
        const double pixels = double(a.width()) * a.height();
        std::printf("%s: 2x halved against 1x at quarter size: mean difference %.2f levels, %.2f%% of pixels "
                    "more than 48 apart\n", state.model, total / pixels, 100 * far / pixels);
        // The plasma turned by 3 degrees gives about 16 levels and 17 %; a right one stays below 4.
        EXPECT_LT(total / pixels, 6.0) << state.model;
        // A share, not a percentage: the 17 % mentioned above would be 0.17 here, against a limit
        // of 0.03.
        EXPECT_LT(far / pixels, 0.03) << state.model;
        window->close();
        Settle();
    }
}

// Runs the program as a separate process with the state's arguments and pose, and expects the very
// pixels the window shows.
TEST_F(PicturesTest, TheCommandLineRendersTheWindowsPictureOfTheSameState)
{
    for (const ModelState &state : ModelStates()) {
        DisplayWindow *window = Open(state);
        window->showNormal();  // the model's normal client size, the command line's default
        // Gives the window time to take its new size and draw before the frame is grabbed.
        Settle(100);
        const QImage frame = window->Surface()->grabFramebuffer();
        const QString fileName = folder.filePath(QLatin1String(state.model) + QStringLiteral("-cli.png"));
        QProcess veloran;
        // The program is looked for in the folder of the test's own executable.
        veloran.start(QCoreApplication::applicationDirPath() + QStringLiteral("/veloran"),
                      QStringList{QStringLiteral("--render"), QLatin1String(state.model), QStringLiteral("--output"),
                                  fileName} +
                          state.renderArguments + PoseArguments(state.pose));
        // Waits up to a minute; the result is also false if the program could not be started.
        ASSERT_TRUE(veloran.waitForFinished(60000)) << state.model;
        EXPECT_EQ(veloran.exitCode(), 0) << veloran.readAllStandardError().toStdString();
        EXPECT_EQ(LargestDifference(QImage(fileName), frame), 0) << state.model;
        window->close();
        Settle();
    }
}

// A name typed without an ending takes the ending of the kind of picture chosen in the dialog.
TEST_F(PicturesTest, ANameWithoutAnEndingIsSavedAsTheChosenKind)
{
    DisplayWindow *window = Open(ModelStates().front());
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        // These are the object names inside Qt's own file dialog; a dialog drawn by the platform
        // would not have these children.
        auto *kind = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(kind && name);
        QTest::keyClick(kind, Qt::Key_Down);  // JPEG, as the user picks it
        name->clear();
        QTest::keyClicks(name, QStringLiteral("photo"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    window->Pictures().SavePicture(1);
    // Comparing the whole list also shows that no second file named plain "photo" was left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("photo.jpg")});
    // The reader checks the file's contents, so a PNG merely named photo.jpg would not pass.
    EXPECT_EQ(QImageReader(folder.filePath(QStringLiteral("photo.jpg"))).format(), QByteArray("jpeg"));
}
