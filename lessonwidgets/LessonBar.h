#pragma once

#include <QFrame>
#include <map>
#include <utility>

struct Question;
class QuestionPanel;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;
class WrappingRow;

// The strip across the bottom of the model area while a lesson is open: which step of how many,
// the step's title and text in letters a class can read from the back, Back and Next, and a close
// button; while the lesson is edited, the words become fields and the editing commands show.
class LessonBar : public QFrame {
    Q_OBJECT
public:
    explicit LessonBar(QWidget *parent = nullptr);

    // index counts from 0; title and text as shown, the text in Markdown.
    void ShowStep(int index, int count, const QString &title, const QString &markdown);
    // The step's question, if it asks one; never while the lesson is edited.
    void ShowQuestion(const Question *question, const QString &language);
    // The words in exactly the current language, for the fields.
    void ShowWords(const QString &lessonTitle, const QString &stepTitle, const QString &stepText);
    void SetEditing(bool editing);
    bool IsEditing() const;
    // All of its text, within reason.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The height the bar takes at that width when it may have no more than mostHeight: its text
    // shrinks towards 14 pt to fit, and scrolls only below that.
    int FitWithin(int width, int mostHeight);
    qreal TextPointSize() const;
    bool ShowsQuestion() const;

    QString CounterText() const;
    QString TitleText() const;
    QString PlainText() const;

    QPushButton *BackButton;
    QPushButton *NextButton;
    QPushButton *EditButton;
    QPushButton *CloseButton;
    QuestionPanel *Questions;

    // Editing.
    QLineEdit *LessonTitleField;
    QLineEdit *StepTitleField;
    QPlainTextEdit *StepTextField;
    QPushButton *AddStepButton;
    QPushButton *UpdateStepButton;
    QPushButton *DeleteStepButton;
    QPushButton *MoveEarlierButton;
    QPushButton *MoveLaterButton;
    QPushButton *SaveButton;
    QPushButton *SaveAsButton;
    QPushButton *QuestionButton;
    QPushButton *UndoButton;
    QPushButton *RedoButton;

    // Playing and editing: the lesson as a handout or a video, from the Export button's menu.
    QPushButton *ExportButton;
    QAction *HandoutAction;
    QAction *VideoAction;

signals:
    // The program now speaks another language: the step wants showing again.
    void LanguageChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Announce();
    int HeightAt(int width, qreal points) const;
    int LeastHeight(int width) const;
    int TextHeight(int width, qreal points) const;
    void SetTextPoints(qreal points);
    void KeepOneLine();
    void KeepTextWithinLimit();
    void Translate();
    void ShowQuestionNote();
    void ChooseButtonForms(int inner);

    WrappingRow *m_header;
    int m_fullButtonsWidth = 0;  // the buttons with their words, in one row
    int m_arrowsSave = 0;  // Back and Next as arrows
    int m_shortForms = 0;  // none, arrows, arrows and pencil
    QLabel *m_counter;
    QLabel *m_title;
    QTextEdit *m_text;
    QTextDocument *m_measure;  // the text laid out to a width, for the bar's height
    // The text's heights by width and size; as many as the widths the bar has had.
    mutable std::map<std::pair<int, qreal>, int> m_textHeights;
    QWidget *m_editRow;
    QLabel *m_questionNote;
    QString m_askedQuestion;
    bool m_hasQuestion = false;
};
