#pragma once

#include "DisplayKind.h"
#include "LessonChange.h"
#include "LessonPlayer.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class DisplayWindow;
class LessonBar;
class LessonsPage;
class QKeyEvent;
class QUndoStack;
class LessonHost;
class QWidget;

// How the lessons ask the user; message boxes and file dialogs by default, replaceable in tests.
struct LessonDialogs {
    std::function<void(const QString &message)> refuse;
    // Save, Discard or Cancel.
    std::function<QMessageBox::StandardButton(const QString &question)> askToSave;
    std::function<QString()> chooseFileToOpen;
    std::function<QString(const QString &suggestion)> chooseFileToSave;
    std::function<QString(const QString &suggestion)> chooseHandoutFile;
    std::function<QString(const QString &suggestion)> chooseVideoFile;
};
LessonDialogs DefaultLessonDialogs(QWidget *parent);

// Plays and edits a lesson on the main window: the "Lessons" page, the bar under the model area,
// the step keys, and applying a step to the panel and the model window as the user's clicks would.
class LessonController : public QObject {
    Q_OBJECT
public:
    // Builds its page and bar into the host.
    explicit LessonController(LessonHost &host);
    ~LessonController() override;

    void SetDialogs(LessonDialogs dialogs) { m_dialogs = std::move(dialogs); }

    // Loads and shows the file's first step; a refused file is reported and changes nothing.
    bool OpenLessonFile(const QString &path);
    void NewLesson();
    // Asks first when there are unsaved changes; false when the user keeps the lesson open.
    bool CloseLesson();

    bool IsOpen() const { return m_player.has_value(); }
    const LessonPlayer *Player() const { return m_player ? &*m_player : nullptr; }
    LessonBar *Bar() const { return m_bar; }
    LessonsPage *Page() const { return m_page; }
    const QString &FilePath() const { return m_path; }

    // The step keys' actions, as the bar's buttons do them.
    void Next();
    void Back();
    void First();
    void Last();

    // Editing.
    void AddStep();
    void UpdateStep();
    void DeleteStep();
    void EditQuestion();
    void ExportHandout();
    void ExportVideo();
    void MoveEarlier();
    void MoveLater();
    bool Save();
    bool SaveAs();
    // The editor's changes, taken back and made again; nothing while the lesson only plays.
    void Undo();
    void Redo();
    const QUndoStack &History() const { return *m_history; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool OpenFile(const QString &path, bool builtIn);
    void Start(LessonPlayer player, const QString &path, bool editing);
    // A file of the user's, at the head of the page's recent lessons.
    void Remember(const QString &path);
    void ShowCurrentStep(bool applyState);
    void ApplyStep(const LessonStep &step);
    DisplayWindow *OpenModelWindow(DisplayKind kind);
    // The user closed the window the step shows: the bar says so instead of the step's words.
    void StepWindowClosed();
    void Go(bool (LessonPlayer::*move)());
    std::optional<LessonStep> CaptureStep(QString &problem) const;
    // The state shown now into the lesson, as a new step or into the current one.
    void TakeStep(void (LessonPlayer::*put)(LessonStep));
    bool ConfirmDiscard();
    // The lesson to print or film, named in the language; false when it has no steps to show.
    bool LessonToExport(Lesson &lesson, QString &name);
    // Does the change and keeps it for Undo, when it changed anything.
    void Edit(const std::function<void()> &change, TypedField field = TypedField::None);
    LessonSnapshot Snapshot() const;
    void Restore(const LessonSnapshot &snapshot);
    bool SaveTo(const QString &path);
    bool HandleKey(QObject *watched, QKeyEvent *event);
    bool HandleDrop(QEvent *event);
    void Refuse(const QString &message);

    LessonHost &m_host;
    QWidget &m_window;
    LessonBar *m_bar;
    LessonsPage *m_page;
    LessonDialogs m_dialogs;
    std::optional<LessonPlayer> m_player;
    QUndoStack *m_history;
    // The parts the shown step chose in its model's window, which leave with the lesson.
    DisplayKind m_stepModel = DisplayKind::Tube;
    std::vector<int> m_stepParts;
    QMetaObject::Connection m_stepWindowClosed;
    QString m_path;  // empty for a new lesson or one that came with the program
    QString m_shownFile;  // the file the open lesson came from or went to, as the page lists it
    QString m_language;
};
