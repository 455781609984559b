/*
 * Takes the user from a proposed file name to a recorded video. The dialog's answers complete the
 * request the caller began, the picture size is checked against the format, and RecordVideo then
 * runs under a progress window that can cancel it. A written file is reported to WrittenFiles;
 * cancelling or failing ends in a message.
 */
#include "RecordVideoCommand.h"

#include "PictureFile.h"
#include "PlainMessage.h"
#include "RecordVideoDialog.h"
#include "WrittenFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>

namespace {

QString VideosFolder()
{
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // The home folder stands in when no videos folder is known or the named one does not exist.
    return !videos.isEmpty() && QFileInfo(videos).isDir() ? videos : QDir::homePath();
}

} // namespace

void RecordVideoInteractively(QWidget *parent, RecordingRequest request, const AnimationOffers &offers,
                              const std::string &dataFolder)
{
    const QString picture = ProposedPictureName(request.kind, QDateTime::currentDateTime(), 1);
    // Only the last suffix is replaced, so dots earlier in the proposed name survive.
    const QString proposed = WrittenFiles::Instance().ProposedPath(
        WrittenKind::Video, VideosFolder(), QFileInfo(picture).completeBaseName() + QStringLiteral(".mp4"));
    RecordVideoDialog dialog(parent, QDir::toNativeSeparators(proposed), offers);
    if (dialog.exec() != QDialog::Accepted)
        return;
    request.output = QDir::fromNativeSeparators(dialog.FileName());
    request.replaceExisting = dialog.ReplacesFile();
    // Relies on the dialog accepting only names whose type VideoFormatFor knows, as the result is
    // used without a test.
    request.format = *VideoFormatFor(request.output);
    // The frame rate comes from the caller's request and must be set before this call.
    request.motion.frames = FrameCount(dialog.Seconds(), request.motion.fps);
    request.motion.turn = dialog.Turn();
    // With no animation chosen, the request keeps what the caller put there.
    if (const std::optional<ControlAnimation> animation = dialog.Animation())
        request.motion.animate = *animation;
    const QString title = RecordVideoDialog::tr("Record Video");
    // Checked before recording starts, so a refused size ends here without calling RecordVideo.
    if (const QString problem = VideoSizeProblem(request.format, request.size); !problem.isEmpty()) {
        ShowPlainMessage(parent, QMessageBox::Warning, title,
                         RecordVideoDialog::tr("The window is too large for this kind of video:\n%1").arg(problem));
        return;
    }

    // Holds just the format and frame count, which RecordingSteps needs to set the progress range.
    VideoJob steps;
    steps.format = request.format;
    steps.frames = request.motion.frames;
    QProgressDialog progress(RecordVideoDialog::tr("Recording %1...")
                                 .arg(QFileInfo(request.output).fileName()),
                             RecordVideoDialog::tr("Cancel"), 0, RecordingSteps(steps),
                             parent);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // In a window-modal progress dialog setValue also processes events, which lets a click on
    // Cancel register before wasCanceled is asked. Returning false tells the recorder to stop.
    const VideoOutcome outcome = RecordVideo(request, dataFolder, [&progress](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // Takes the progress window down before any message appears.
    progress.reset();
    switch (outcome.status) {
    case VideoOutcome::Status::Written:
        WrittenFiles::Instance().Report(WrittenKind::Video, request.output);
        return;
    case VideoOutcome::Status::Cancelled:
        ShowPlainMessage(parent, QMessageBox::Information, title,
                         RecordVideoDialog::tr("The recording was cancelled; no file was written."));
        return;
    // Failure alone leaves the switch and reaches the message below, which carries the recorder's
    // reason.
    case VideoOutcome::Status::Failed: break;
    }
    ShowPlainMessage(parent, QMessageBox::Warning, title,
                     RecordVideoDialog::tr("The video could not be recorded as\n%1\n\n%2")
                         .arg(QDir::toNativeSeparators(request.output), outcome.reason));
}
