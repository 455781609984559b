// Messages quote paths and words from files: every box shows them as typed, never as HTML.
#include "PlainMessage.h"

#include "FolderOpenWatch.h"
#include "TextureFiles.h"
#include "WhenModal.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a screen reader hears of the box's text; the box is closed then.
QString ShownText(const std::function<void()> &show)
{
    QString heard;
    // Set up before show() is called, because a modal box blocks there until it is closed.
    WhenModal<QMessageBox>([&heard](QMessageBox *box) {
        // Qt gives this object name to the label holding a message box's text. If it is not found,
        // heard stays empty and the comparison in the test fails.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            heard = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        box->done(0);
    });
    show();
    return heard;
}

} // namespace

TEST(PlainMessage, TextThatLooksLikeHtmlIsShownAsTypedAndLoadsNothing)
{
    QTemporaryDir folder;
    QImage(4, 4, QImage::Format_RGB32).save(folder.filePath("x.png"));
    // Both places get the path of a real picture, so a box that rendered the text as HTML would
    // have a file to open.
    const QString text = QStringLiteral("cannot read <b>\"%1\"</b>: <img src=\"%1\">").arg(folder.filePath("x.png"));
    const TextureEnvironment textures = DefaultTextureEnvironment();
    const struct {
        const char *what;
        std::function<void()> show;
    } boxes[] = {
        {"a message", [&] { ShowPlainMessage(nullptr, QMessageBox::Warning, QStringLiteral("Lesson"), text); }},
        {"a texture's message", [&] { textures.showMessage("Texture", text.toStdString()); }},
        {"a texture's warning", [&] { textures.showWarning(text.toStdString()); }},
    };
    for (const auto &box : boxes) {
        SCOPED_TRACE(box.what);
        // Made anew for each box and after the picture was saved, so what it reports was opened
        // while that box was shown.
        FolderOpenWatch watch(folder.path());
        EXPECT_EQ(ShownText(box.show).toStdString(), text.toStdString());
        EXPECT_EQ(watch.Opened().join(", ").toStdString(), "");
    }
}
