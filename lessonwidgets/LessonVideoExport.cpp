/*
 * Films a lesson into the chosen file while a modal progress dialog follows the recording. The
 * request is filled in and its size checked before any dialog appears, then RecordLesson runs to
 * its end within this call, reporting back through a callback.
 */
#include "LessonVideoExport.h"

#include "DataFolder.h"
#include "LessonVideo.h"
#include "WrittenFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

QString ExportLessonVideo(QWidget *parent, const Lesson &lesson, const QString &language, ColourScheme colours,
                          const QString &path)
{
    LessonVideoRequest video = LessonVideoOf(lesson, true);
    video.colours = colours;
    video.language = language;
    video.output = path;
    video.replaceExisting = true;  // the save dialog has asked
    // A path that yields no format is filmed as Mp4.
    video.format = VideoFormatFor(path).value_or(VideoFormat::Mp4);
    if (const QString problem = VideoSizeProblem(video.format, video.size); !problem.isEmpty())
        return problem;
    // This job only gives the progress bar its length, from the frame count of the same timeline.
    VideoJob steps;
    steps.format = video.format;
    steps.frames = LessonTimeline(video).Frames();
    const QString title = QCoreApplication::translate("LessonController", "Export Video");
    QProgressDialog progress(QCoreApplication::translate("LessonController", "Recording %1...")
                                 .arg(QFileInfo(path).fileName()),
                             QCoreApplication::translate("LessonController", "Cancel"), 0, RecordingSteps(steps), parent);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    // Zero shows the dialog at once instead of after Qt's usual delay.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    // For a modal dialog setValue also processes events, which lets a click on Cancel arrive; the
    // callback then returns false.
    const VideoOutcome outcome = RecordLesson(video, ProgramDataFolder(), [&progress](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    if (outcome.status == VideoOutcome::Status::Written)
        WrittenFiles::Instance().Report(WrittenKind::Video, path);
    return outcome.status == VideoOutcome::Status::Failed ? outcome.reason : QString();
}
