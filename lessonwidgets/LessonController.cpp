/*
 * Runs one lesson at a time in the main window: opens, plays, edits, saves and exports it.
 * Buttons, list choices, keys and drops end in the methods here, which change m_player and then
 * call ShowCurrentStep to bring the bar, and where asked the model window, in line with it.
 * Editing goes through Edit, which compares snapshots and pushes a LessonChange; undo and redo
 * come back through Restore. m_player is empty while no lesson is open, and whatever would drop a
 * changed lesson passes ConfirmDiscard first. An empty m_path means that Save has to ask where.
 */
#include "LessonController.h"

#include "AfterFirstPaint.h"
#include "CameraMove.h"
#include "DisplayWindow.h"
#include "FileToWrite.h"
#include "WrittenFiles.h"
#include "Handout.h"
#include "IdleSlot.h"
#include "KeyTracker.h"
#include "Language.h"
#include "LessonBar.h"
#include "LessonFile.h"
#include "LessonHost.h"
#include "LessonKeys.h"
#include "LessonsPage.h"
#include "LessonVideoExport.h"
#include "ModelControls.h"
#include "ModelParts.h"
#include "PanelControls.h"
#include "PlainMessage.h"
#include "QuestionDialog.h"
#include "QuestionPanel.h"
#include "RecentLessons.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Without the dot, as QFileInfo::suffix returns it; SaveAs puts the dot in itself.
const QString FileSuffix = QStringLiteral("veloran");

// The one local .veloran file a drag carries, or empty.
QString DraggedLessonFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    // suffix() is what follows the last dot, so "a.VELORAN" passes and "a.veloran.zip" does not.
    return QFileInfo(path).suffix().compare(FileSuffix, Qt::CaseInsensitive) == 0 ? path : QString();
}


// The same model, controls, view and page: what the step shows, whatever it says or asks.
bool SameState(const LessonStep &one, LessonStep other)
{
    // The copy takes over the words and the question of the other step, so the comparison is
    // decided by whatever else LessonStep's == looks at.
    other.title = one.title;
    other.text = one.text;
    other.question = one.question;
    return one == other;
}

// A window-wide key of the editor's; a text field with the focus keeps its own Ctrl+Z.
QAction *EditorKeys(QWidget &window, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(&window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; no menu or button shows this one.
    window.addAction(action);
    return action;
}

} // namespace

// The lambdas keep the parent pointer, so the parent has to live as long as the dialogs are used.
// The choosers for files give an empty path when there is nothing to open or write, which the
// callers test before going on.
LessonDialogs DefaultLessonDialogs(QWidget *parent)
{
    LessonDialogs dialogs;
    dialogs.refuse = [parent](const QString &message) {
        ShowPlainMessage(parent, QMessageBox::Warning, LessonController::tr("Lesson"), message);
    };
    dialogs.askToSave = [parent](const QString &question) {
        return ShowPlainMessage(parent, QMessageBox::Question, LessonController::tr("Lesson"), question,
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    };
    const QString filter = LessonController::tr("Veloran lessons (*.veloran)");
    dialogs.chooseFileToOpen = [parent, filter] {
        return QFileDialog::getOpenFileName(parent, LessonController::tr("Open Lesson File"),
                                            WrittenFiles::Instance().FolderFor(WrittenKind::Lesson, QString()), filter);
    };
    dialogs.chooseFileToSave = [parent, filter](const QString &suggestion) {
        return ChooseFileToWrite(parent, {LessonController::tr("Save Lesson"), {filter}, suggestion});
    };
    dialogs.chooseHandoutFile = [parent](const QString &suggestion) {
        return ChooseFileToWrite(parent, {LessonController::tr("Export Handout"),
                                          {LessonController::tr("PDF documents (*.pdf)")}, suggestion});
    };
    dialogs.chooseVideoFile = [parent](const QString &suggestion) {
        return ChooseFileToWrite(parent, {LessonController::tr("Export Video"),
                                          {LessonController::tr("MP4 video (*.mp4)"), LessonController::tr("WebM video (*.webm)"),
                                           LessonController::tr("Animated GIF (*.gif)")},
                                          suggestion});
    };
    return dialogs;
}

LessonController::LessonController(LessonHost &host)
    : QObject(&host.HostWindow()), m_host(host), m_window(host.HostWindow()), m_bar(new LessonBar(&m_window)),
      m_page(new LessonsPage(host.LessonsPageHolder())), m_dialogs(DefaultLessonDialogs(&m_window)),
      m_history(new QUndoStack(this)), m_language(ProgramLanguage())
{
    auto *pageLayout = new QVBoxLayout(host.LessonsPageHolder());
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_page);
    m_bar->hide();
    host.SetModelAreaBar(m_bar);
    // Reading the lessons' files would hold up the first picture, which does not show the list.
    AfterFirstPaint(m_window, [this] {
        m_page->ListBuiltInLessons(m_language);
        m_page->ListRecentLessons(RecentLessonFiles(), m_language);
    });
    // The language may change while a lesson is open: its words follow, as the panel's do.
    connect(m_page, &LessonsPage::LanguageChanged, this, [this] {
        // The language is asked for afresh, because m_language is brought up to date by the bar's
        // signal and that may come after the page's.
        m_page->ListBuiltInLessons(ProgramLanguage());
        m_page->ListRecentLessons(RecentLessonFiles(), ProgramLanguage());
    });
    connect(m_bar, &LessonBar::LanguageChanged, this, [this] {
        m_language = ProgramLanguage();
        // Only the words are shown again; the model stays as the class has turned it.
        if (m_player)
            ShowCurrentStep(false);
    });

    // The list already knows that its file is a built-in one, so this skips the search in
    // OpenLessonFile.
    connect(m_page, &LessonsPage::BuiltInChosen, this, [this](const QString &path) { OpenFile(path, true); });
    connect(m_page, &LessonsPage::RecentChosen, this, &LessonController::OpenLessonFile);
    connect(m_page->OpenFileButton, &QPushButton::clicked, this, [this] {
        const QString path = m_dialogs.chooseFileToOpen();
        // The folder becomes the next one proposed only when the file really opened; a refused
        // file or a cancelled question leaves it as it was.
        if (!path.isEmpty() && OpenLessonFile(path))
            WrittenFiles::Instance().UseFolder(WrittenKind::Lesson, QFileInfo(path).absolutePath());
    });
    connect(m_page->NewLessonButton, &QPushButton::clicked, this, &LessonController::NewLesson);

    connect(m_bar->NextButton, &QPushButton::clicked, this, &LessonController::Next);
    connect(m_bar->BackButton, &QPushButton::clicked, this, &LessonController::Back);
    connect(m_bar->CloseButton, &QPushButton::clicked, this, &LessonController::CloseLesson);
    // The fields are filled only while the bar is editing, so SetEditing has to come before
    // ShowCurrentStep. The model is not touched by the switch.
    connect(m_bar->EditButton, &QPushButton::toggled, this, [this](bool editing) {
        m_bar->SetEditing(editing);
        ShowCurrentStep(false);
    });
    connect(m_bar->AddStepButton, &QPushButton::clicked, this, &LessonController::AddStep);
    connect(m_bar->UpdateStepButton, &QPushButton::clicked, this, &LessonController::UpdateStep);
    connect(m_bar->DeleteStepButton, &QPushButton::clicked, this, &LessonController::DeleteStep);
    connect(m_bar->MoveEarlierButton, &QPushButton::clicked, this, &LessonController::MoveEarlier);
    connect(m_bar->MoveLaterButton, &QPushButton::clicked, this, &LessonController::MoveLater);
    connect(m_bar->SaveButton, &QPushButton::clicked, this, &LessonController::Save);
    connect(m_bar->SaveAsButton, &QPushButton::clicked, this, &LessonController::SaveAs);
    connect(m_bar->QuestionButton, &QPushButton::clicked, this, &LessonController::EditQuestion);
    connect(m_bar->HandoutAction, &QAction::triggered, this, &LessonController::ExportHandout);
    connect(m_bar->VideoAction, &QAction::triggered, this, &LessonController::ExportVideo);
    // textEdited comes from the user's typing and not from setText, so filling the field in
    // ShowWords does not count as a change.
    connect(m_bar->LessonTitleField, &QLineEdit::textEdited, this, [this](const QString &text) {
        Edit([&] { m_player->SetLessonTitle(m_language, text); }, TypedField::LessonTitle);
    });
    connect(m_bar->StepTitleField, &QLineEdit::textEdited, this, [this](const QString &text) {
        Edit([&] { m_player->SetStepTitle(m_language, text); }, TypedField::StepTitle);
    });
    // QPlainTextEdit has no textEdited, and textChanged also comes when the program sets the text.
    // The comparison in Edit is what keeps an unchanged lesson out of the history then.
    connect(m_bar->StepTextField, &QPlainTextEdit::textChanged, this, [this] {
        Edit([this] { m_player->SetStepText(m_language, m_bar->StepTextField->toPlainText()); }, TypedField::StepText);
    });

    // A change of text is a step of its own, as the editor's commands are.
    m_history->setUndoLimit(200);
    connect(m_bar->UndoButton, &QPushButton::clicked, this, &LessonController::Undo);
    connect(m_bar->RedoButton, &QPushButton::clicked, this, &LessonController::Redo);
    connect(m_history, &QUndoStack::canUndoChanged, m_bar->UndoButton, &QPushButton::setEnabled);
    connect(m_history, &QUndoStack::canRedoChanged, m_bar->RedoButton, &QPushButton::setEnabled);
    // The stack signals only a change of state, so the buttons' state for the empty stack is set
    // by hand.
    m_bar->UndoButton->setEnabled(false);
    m_bar->RedoButton->setEnabled(false);
    connect(EditorKeys(m_window, QKeySequence::keyBindings(QKeySequence::Undo)), &QAction::triggered, this,
            &LessonController::Undo);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // The platform's own list may hold Ctrl+Shift+Z already; it is added only where it is absent,
    // so the action does not get the same keys twice.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    connect(EditorKeys(m_window, redoKeys), &QAction::triggered, this, &LessonController::Redo);

    // Keys, drops and the main window's close all pass the application's filter.
    m_window.setAcceptDrops(true);
    qApp->installEventFilter(this);
}

LessonController::~LessonController()
{
    // Each event of the program passes eventFilter, which reads m_player and m_window, so the
    // filter comes off before the members go.
    qApp->removeEventFilter(this);
}

void LessonController::Refuse(const QString &message)
{
    m_dialogs.refuse(message);
}

bool LessonController::OpenLessonFile(const QString &path)
{
    // A lesson that came with the program, named on the command line or dropped, is one of its
    // list's and no recent file of the user's.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Both sides are made absolute, so a relative path from the command line matches too. On a
    // match the list's own spelling of the path is passed on, not the caller's.
    for (const QString &builtIn : BuiltInLessonFiles())
        if (QFileInfo(builtIn).absoluteFilePath() == absolute)
            return OpenFile(builtIn, true);
    return OpenFile(path, false);
}

// Returns whether the lesson opened. The file is loaded before anything is asked or replaced, so a
// file that cannot be read leaves the open lesson, its history and its path untouched.
bool LessonController::OpenFile(const QString &path, bool builtIn)
{
    const LessonLoad load = LoadLessonFile(path);
    // The order matters: with a load error the && stops, and the user is not asked about unsaved
    // changes for nothing.
    const bool opens = load.error.isEmpty() && ConfirmDiscard();
    if (!load.error.isEmpty())
        Refuse(load.error);
    if (opens) {
        // A lesson that came with the program is saved somewhere else.
        Start(LessonPlayer(load.lesson), builtIn ? QString() : path, false);
        // For a user's file Remember sets this once more, as an absolute path.
        m_shownFile = path;
        if (!builtIn)
            Remember(path);
    }
    // A list clicked for a lesson that did not open still shows the one that is.
    m_page->ShowOpen(m_shownFile);
    return opens;
}

// Called after opening and after saving, so a lesson saved under a new name becomes the one the
// page marks as open.
void LessonController::Remember(const QString &path)
{
    RememberLessonFile(path);
    m_shownFile = QFileInfo(path).absoluteFilePath();
    // Not while the list's own click is handled: its items are made anew.
    QMetaObject::invokeMethod(
        this, [this] { m_page->ListRecentLessons(RecentLessonFiles(), m_language); }, Qt::QueuedConnection);
}

// A new lesson starts without a path and in editing, so its first Save goes to SaveAs.
void LessonController::NewLesson()
{
    if (!ConfirmDiscard())
        return;
    Start(LessonPlayer(), QString(), true);
    m_shownFile.clear();
    m_page->ShowOpen(m_shownFile);
}

// Replaces the open lesson without asking; callers have passed ConfirmDiscard. The player has to
// be in place before ShowCurrentStep, which uses it unchecked.
void LessonController::Start(LessonPlayer player, const QString &path, bool editing)
{
    m_player.emplace(std::move(player));
    // The old entries hold snapshots of the lesson before; undoing one would put that lesson into
    // the new player.
    m_history->clear();
    m_path = path;
    // While a lesson is open, Page Up and Page Down turn its steps; CloseLesson gives the keys
    // back.
    m_host.Keys()->SetPageKeysRoll(false);
    m_bar->SetEditing(editing);
    m_bar->show();
    ShowCurrentStep(true);
}

// Returns whether no lesson is open afterwards: true when there was none to close, false when the
// user keeps the changed one.
bool LessonController::CloseLesson()
{
    if (!m_player || !ConfirmDiscard())
        return !m_player;
    m_player.reset();
    m_history->clear();
    m_path.clear();
    // From here on, closing the model window must not write its message into the bar of a lesson
    // that is gone.
    disconnect(m_stepWindowClosed);
    m_shownFile.clear();
    m_page->ShowOpen(m_shownFile);
    // Unless the user has chosen others since.
    DisplayWindow *window = m_host.WindowOf(m_stepModel);
    if (window && !m_stepParts.empty() && window->ChosenParts() == m_stepParts)
        window->ChooseParts({});
    // Emptied so that a later lesson, closed before a step of its own was applied, does not clear
    // parts on the strength of these.
    m_stepParts.clear();
    m_bar->hide();
    m_host.Keys()->SetPageKeysRoll(true);
    return true;
}

// Returns whether the lesson may be let go; an unchanged or absent lesson needs no question.
bool LessonController::ConfirmDiscard()
{
    if (!m_player || !m_player->IsModified())
        return true;
    switch (m_dialogs.askToSave(tr("The lesson has changes that are not saved. Save them?"))) {
    // Choosing Save is not enough: when the file dialog is cancelled or writing fails, Save
    // returns false and the lesson stays open.
    case QMessageBox::Save: return Save();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

// Needs an open lesson. With applyState the model window is set up as the step has it; without,
// only the bar changes, which suits edits of words, of order or of a step just captured from the
// model. A lesson without steps gives a null step, empty texts and disabled commands.
void LessonController::ShowCurrentStep(bool applyState)
{
    const LessonStep *step = m_player->CurrentStep();
    const Lesson &lesson = m_player->Content();
    m_bar->ShowStep(m_player->CurrentIndex(), m_player->StepCount(), step ? step->title.in(m_language) : QString(),
                    step ? step->text.in(m_language) : QString());
    m_bar->ShowQuestion(step && step->question ? &*step->question : nullptr, m_language);
    // A hidden field lays a long text out as dearly as a shown one.
    if (m_bar->IsEditing())
        m_bar->ShowWords(TextIn(lesson.title, m_language), step ? TextIn(step->title, m_language) : QString(),
                         step ? TextIn(step->text, m_language) : QString());
    const bool hasStep = step != nullptr;
    m_bar->StepTitleField->setEnabled(hasStep);
    m_bar->StepTextField->setEnabled(hasStep);
    m_bar->UpdateStepButton->setEnabled(hasStep);
    m_bar->DeleteStepButton->setEnabled(hasStep);
    m_bar->QuestionButton->setEnabled(hasStep);
    m_bar->MoveEarlierButton->setEnabled(m_player->CurrentIndex() > 0);
    // With three steps and index 2, 2 + 1 < 3 is false, so the last step cannot move later, while
    // 2 > 0 lets it move earlier.
    m_bar->MoveLaterButton->setEnabled(hasStep && m_player->CurrentIndex() + 1 < m_player->StepCount());
    if (applyState && step)
        ApplyStep(*step);
}

// The step's model window as its screen-type button opens it: alone and the one that renders.
// An open window of the kind that already is both stays, with its pose.
DisplayWindow *LessonController::OpenModelWindow(DisplayKind kind)
{
    QPushButton *button = m_host.ScreenTypeButton(kind);
    // Stays true only when no window of another kind is open; the wanted kind itself does not
    // count.
    bool alone = true;
    for (DisplayKind other : AllDisplayKinds)
        alone = alone && (other == kind || !m_host.WindowOf(other));
    DisplayWindow *window = m_host.WindowOf(kind);
    if (window && alone && m_host.RenderSlot().Holds(window))
        return window;
    if (window)
        button->click();  // closes it
    // An open window that is not alone or does not render is clicked twice, closed above and
    // opened anew here; a kind without a window gets this click only.
    button->click();
    // Looked up again, since the pointer from before may be to the window just closed. The result
    // can be null, which ApplyStep allows for.
    return m_host.WindowOf(kind);
}

void LessonController::ApplyStep(const LessonStep &step)
{
    // Loading refused every step that cannot be resolved.
    const StepResolution resolved = ResolveStep(step);
    const StepState &state = resolved.state;
    // Windows the step itself closes are no news.
    disconnect(m_stepWindowClosed);
    // The window is opened first; the controls, the parts and the camera's flight then apply to
    // the one that stays.
    DisplayWindow *window = OpenModelWindow(state.model);

    QPushButton *projection = m_host.ProjectionButton(state.orthographic);
    // The step names the projection it wants, and its button is clicked only when it is not the
    // one already chosen.
    if (!projection->isChecked())
        projection->click();
    // Goes through every control of the model and not just those a step might name, so nothing set
    // during the step before is carried over.
    for (const NamedControl &control : ControlsOf(state.model))
        SetPanelControl(m_host.ControlWidget(state.model, control.name), control.read(state.controls));
    // A step without a page or a plot leaves whichever shows.
    if (step.page)
        m_host.ShowPanelPage(state.model, *step.page);
    if (step.plot)
        m_host.ChoosePlot(*step.plot);

    if (window) {
        window->ChooseParts(state.highlighted);
        m_stepModel = state.model;
        // Read back from the window instead of copied from the step, so that CloseLesson compares
        // the window's answer with the window's answer.
        m_stepParts = window->ChosenParts();
        // The flight starts from the pose the window has now, so a window that stayed open glides
        // on from where the user left it. The lambda holds its own copy of the move, because the
        // flight goes on after this method has returned.
        const CameraMove move(window->Pose(), state.pose, step.seconds);
        window->Fly(PoseFlight([move](double elapsed) { return move.PoseAt(elapsed); }, move.Seconds()));
        // Connected last, once the window for this step is settled; ApplyStep and CloseLesson cut
        // the connection before they go on.
        m_stepWindowClosed = connect(window, &DisplayWindow::Closed, this, &LessonController::StepWindowClosed);
    }
}

// Tells the class what to do when the step's window is closed by hand. Only the bar's words
// change, the player stays at its step, so Next and Back count from there and open a model again
// through ShowCurrentStep(true). While editing, the fields and the step stay as they are.
void LessonController::StepWindowClosed()
{
    disconnect(m_stepWindowClosed);
    if (!m_player || m_bar->IsEditing())
        return;
    const int index = m_player->CurrentIndex();
    // With three steps, index 2 gives 2 + 1 >= 3, the last one, and index 1 does not.
    const bool last = index + 1 >= m_player->StepCount();
    m_bar->ShowStep(index, m_player->StepCount(), tr("The model window was closed"),
                    last ? tr("This step's model is no longer shown. It was the last step: Close Lesson (\u2715, Esc) "
                              "ends the lesson, Back (\u25C0, Page Up) shows the step before with its model.")
                         : tr("This step's model is no longer shown. Next (\u25B6, Page Down) goes on with the next "
                              "step and opens its model again."));
    // The question belongs to a model that can no longer be seen, so it goes too.
    m_bar->ShowQuestion(nullptr, m_language);
}

// Does nothing without a lesson. When the move returns false the step is not shown again, so the
// model keeps the pose the user gave it.
void LessonController::Go(bool (LessonPlayer::*move)())
{
    if (m_player && ((*m_player).*move)())
        ShowCurrentStep(true);
}

void LessonController::Next() { Go(&LessonPlayer::Next); }
void LessonController::Back() { Go(&LessonPlayer::Back); }
void LessonController::First() { Go(&LessonPlayer::First); }
void LessonController::Last() { Go(&LessonPlayer::Last); }

// The model window that renders, with every control of its model, its pose and the projection.
std::optional<LessonStep> LessonController::CaptureStep(QString &problem) const
{
    const DisplayWindow *window = m_host.RenderSlot().Holder();
    if (!window) {
        // An empty result comes with the reason in problem; on success problem is left as it was.
        problem = tr("Open a model first: a step shows the model whose window is drawing.");
        return std::nullopt;
    }
    LessonStep step;
    step.model = window->Kind();
    const ControlState state = m_host.ShownControls();
    // Every control is written down, whatever its value, so the step does not depend on what was
    // set before it.
    for (const NamedControl &control : ControlsOf(step.model))
        step.set.emplace_back(QString::fromLatin1(control.name), control.read(state));
    step.pose = window->Pose();
    // The button asked is the orthographic one, so perspective is its opposite.
    step.perspective = !m_host.ProjectionButton(true)->isChecked();
    const PartTable parts = ModelParts(step.model, state);
    // The window knows chosen parts by mark and the step keeps their ids; a mark that the table
    // for these controls does not know is left out.
    for (int mark : window->ChosenParts())
        if (const PartText *part = parts.ByMark(mark))
            step.highlight << QString::fromLatin1(part->id);
    return step;
}

// Shared by adding and updating, which differ only in the player's method. The step is captured
// before Edit begins, so a refusal leaves neither a change nor an entry in the history.
void LessonController::TakeStep(void (LessonPlayer::*put)(LessonStep))
{
    QString problem;
    if (std::optional<LessonStep> step = CaptureStep(problem)) {
        Edit([&] { ((*m_player).*put)(std::move(*step)); });
        // The model already shows what was just captured, so only the bar needs bringing up to
        // date.
        ShowCurrentStep(false);
    } else {
        Refuse(problem);
    }
}

void LessonController::AddStep() { TakeStep(&LessonPlayer::AddStep); }
void LessonController::UpdateStep() { TakeStep(&LessonPlayer::UpdateStep); }

void LessonController::EditQuestion()
{
    const LessonStep *step = m_player->CurrentStep();
    if (!step)
        return;
    // The step is read before exec and not afterwards, as the dialog handles events while it is
    // open; the answer then goes to the player's current step.
    QuestionDialog dialog(&m_window, step->question, m_language);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Edit([&] { m_player->SetStepQuestion(dialog.Result()); });
    ShowCurrentStep(false);
}

// Fills lesson and name and returns true, or refuses a lesson without steps. The name may be
// empty, and each caller puts a word of its own in its place.
bool LessonController::LessonToExport(Lesson &lesson, QString &name)
{
    lesson = m_player->Content();  // events are handled while it is written
    if (lesson.steps.empty()) {
        Refuse(tr("The lesson has no steps yet: add one before making a handout or a video of it."));
        return false;
    }
    name = lesson.title.in(m_language);
    return true;
}

void LessonController::ExportHandout()
{
    Lesson lesson;
    QString title;
    if (!LessonToExport(lesson, title))
        return;
    // Beside the lesson's file, where a teacher looks for it; a built-in lesson's handout goes
    // where the last one went.
    const QString name = (title.isEmpty() ? tr("Handout") : title) + QStringLiteral(".pdf");
    // With a path, the lesson's folder is joined to the title: Class/a.veloran titled Lenses
    // proposes Class/Lenses.pdf. Without one, which also holds for a lesson not saved yet,
    // WrittenFiles chooses the folder.
    const QString path = m_dialogs.chooseHandoutFile(
        m_path.isEmpty() ? WrittenFiles::Instance().ProposedPath(WrittenKind::Handout, QString(), name)
                         : QDir(QFileInfo(m_path).absolutePath()).filePath(AsFileName(name)));
    if (path.isEmpty())
        return;
    HandoutOptions options;
    options.language = m_language;
    // The class's measurements go onto the worksheets.
    options.recorded = [this](DisplayKind model, int experiment) { return m_host.MeasuredPoints(model, experiment); };
    // Every step's picture is drawn anew, which for a long lesson takes a while: the window
    // answers between steps, and Cancel leaves no file.
    QProgressDialog progress(tr("Making the handout..."), tr("Cancel"), 0, 0, &m_window);
    progress.setWindowTitle(tr("Export Handout"));
    // For a window-modal progress dialog setValue also handles waiting events; that is how a click
    // on Cancel gets through during the writing.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    // The total is known only here, so the range of 0 to 0 from above shows a busy bar until the
    // first call. Returning false asks the writer to stop.
    const QString error = WriteHandout(lesson, options, path, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // Three ends: a written file is reported, a cancelled one passes in silence, and any other
    // error is told to the user.
    if (error.isEmpty())
        WrittenFiles::Instance().Report(WrittenKind::Handout, path);
    else if (!progress.wasCanceled())
        Refuse(tr("The handout could not be written to %1: %2").arg(QDir::toNativeSeparators(path), error));
}

void LessonController::ExportVideo()
{
    Lesson lesson;
    QString title;
    if (!LessonToExport(lesson, title))
        return;
    const QString name = (title.isEmpty() ? tr("Lesson") : title) + QStringLiteral(".mp4");
    // Unlike the handout, the video is not proposed beside the lesson's file; the name ends in
    // .mp4, the first of the offered kinds.
    const QString path = m_dialogs.chooseVideoFile(WrittenFiles::Instance().ProposedPath(WrittenKind::Video, QString(), name));
    if (path.isEmpty())
        return;
    // The colour scheme is the one the controls show at this moment.
    const QString error = ExportLessonVideo(&m_window, lesson, m_language, ColourSchemeOf(m_host.ShownControls()), path);
    if (!error.isEmpty())
        Refuse(tr("The video could not be written to %1: %2").arg(QDir::toNativeSeparators(path), error));
}

void LessonController::DeleteStep()
{
    Edit([this] { m_player->DeleteStep(); });
    // Another step has become the current one, so the model is set up for it; a lesson left empty
    // has no step to apply.
    ShowCurrentStep(true);
}

void LessonController::MoveEarlier()
{
    Edit([this] { m_player->MoveEarlier(); });
    // A move changes the order and the counter but not what a step shows, so the model is left
    // alone.
    ShowCurrentStep(false);
}

void LessonController::MoveLater()
{
    Edit([this] { m_player->MoveLater(); });
    ShowCurrentStep(false);
}

LessonSnapshot LessonController::Snapshot() const
{
    return {m_player->Content(), m_player->CurrentIndex()};
}

// Needs an open lesson. The change runs at once, between two full copies, and one that leaves the
// lesson equal makes no entry. Typing "abc" into a title pushes three commands with the same id,
// which the stack merges into one to undo; commands without a field have the id -1 and are not
// merged.
void LessonController::Edit(const std::function<void()> &change, TypedField field)
{
    LessonSnapshot before = Snapshot();
    change();
    LessonSnapshot after = Snapshot();
    if (after.lesson == before.lesson)
        return;
    // The stack owns the command and calls its redo on the push, which LessonChange lets pass
    // because the change is already done.
    m_history->push(new LessonChange(std::move(before), std::move(after), field,
                                     [this](const LessonSnapshot &snapshot) { Restore(snapshot); }));
}

// The step that shows afterwards is set up anew only where it shows something else.
void LessonController::Restore(const LessonSnapshot &snapshot)
{
    // A copy and not the pointer, since m_player->Restore replaces the lesson the pointer looks
    // into.
    std::optional<LessonStep> shown;
    if (const LessonStep *step = m_player->CurrentStep())
        shown = *step;
    m_player->Restore(snapshot.lesson, snapshot.current);
    const LessonStep *now = m_player->CurrentStep();
    // Undoing a typed title finds the same state on both sides and changes only the bar; undoing
    // an updated pose sets the model up again.
    ShowCurrentStep(now && !(shown && SameState(*shown, *now)));
}

void LessonController::Undo()
{
    // The keys work in the whole window, so while a lesson is only played they must be stopped
    // here.
    if (m_player && m_bar->IsEditing())
        m_history->undo();
}

void LessonController::Redo()
{
    if (m_player && m_bar->IsEditing())
        m_history->redo();
}

bool LessonController::Save()
{
    return m_path.isEmpty() ? SaveAs() : SaveTo(m_path);
}

bool LessonController::SaveAs()
{
    const QString title = m_player->Content().title.in(m_language);
    // The title Lenses proposes Lenses.veloran; a lesson without a title passes an empty name, not
    // a bare suffix.
    const QString path = m_dialogs.chooseFileToSave(WrittenFiles::Instance().ProposedPath(
        WrittenKind::Lesson, QString(), title.isEmpty() ? QString() : title + QLatin1Char('.') + FileSuffix));
    // False also when the user cancels, so ConfirmDiscard does not let the lesson go.
    return !path.isEmpty() && SaveTo(path);
}

bool LessonController::SaveTo(const QString &path)
{
    if (const QString error = SaveLessonFile(m_player->Content(), path); !error.isEmpty()) {
        Refuse(tr("The lesson could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // Path and saved mark change only after the file is written; after a failure the lesson still
    // counts as modified and keeps its old path.
    m_path = path;
    m_player->MarkSaved();
    WrittenFiles::Instance().Report(WrittenKind::Lesson, path);
    Remember(path);
    return true;
}

bool LessonController::HandleKey(QObject *watched, QKeyEvent *event)
{
    // Once per key, at the widget it is meant for, and only in the main window: a dialog's keys
    // are its own.
    QWidget *focus = QApplication::focusWidget();
    // The application's filter meets one key press several times, at the window and at each parent
    // it is passed up to. Only the widget with the focus counts, or the main window when none has
    // it; otherwise one press could turn two steps.
    if (!watched->isWidgetType() || watched != (focus ? focus : static_cast<QObject *>(&m_window)))
        return false;
    if (static_cast<QWidget *>(watched)->window() != &m_window)
        return false;
    const LessonKey key = LessonKeyFor(event->key(), event->modifiers(), KeyFocusOf(focus, m_bar));
    // A negative answer means that the key is no answer key. Choose decides whether the key is
    // used up, and on false it goes on to its widget.
    if (const int answer = AnswerOf(key); answer >= 0)
        return m_bar->Questions->Choose(answer);
    // A key of the lesson is used up even when it changes nothing, such as Next at the last step
    // or Leave when the user cancels.
    switch (key) {
    case LessonKey::Next: Next(); break;
    case LessonKey::Back: Back(); break;
    case LessonKey::First: First(); break;
    case LessonKey::Last: Last(); break;
    case LessonKey::Leave: CloseLesson(); break;
    default: return false;
    }
    return true;
}

bool LessonController::HandleDrop(QEvent *event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both kinds.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (DraggedLessonFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = DraggedLessonFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // After the drop has returned: the window the file came from waits for it, and a
        // message box opened inside would leave that window frozen until the box closes.
        QMetaObject::invokeMethod(this, [this, path] { OpenLessonFile(path); }, Qt::QueuedConnection);
        return true;
    }
    return false;
}

bool LessonController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_player && HandleKey(watched, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::Close:
        // Cancelling the question ignores the event and ends it here, which keeps the window open;
        // after Save or Discard the close goes its usual way.
        if (watched == &m_window && m_player && m_player->IsModified() && !ConfirmDiscard()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    // Only drags that reach the main window itself are looked at; for other files HandleDrop
    // returns false and the window treats them as usual.
    case QEvent::Drop:
        if (watched == &m_window)
            return HandleDrop(event);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
