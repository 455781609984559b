#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The "Lessons" page: the lessons that come with the program and those opened lately, by their
// titles, and the ways to open a lesson file or start a new one.
class LessonsPage : public QWidget {
    Q_OBJECT
public:
    explicit LessonsPage(QWidget *parent = nullptr);

    // Lists the built-in lessons that load, titled in that language.
    void ListBuiltInLessons(const QString &language);
    // Lists the files that load, titled in that language; the list hides while it is empty.
    void ListRecentLessons(const QStringList &files, const QString &language);
    // Marks the lesson that is open, by the file it came from; none marks nothing.
    void ShowOpen(const QString &file);

    QListWidget *LessonList;
    QListWidget *RecentList;
    QPushButton *OpenFileButton;
    QPushButton *NewLessonButton;

signals:
    void BuiltInChosen(const QString &path);
    void RecentChosen(const QString &path);
    // The program now speaks another language: the lessons' titles want listing again.
    void LanguageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Translate();

    QLabel *m_heading;
    QLabel *m_recentHeading;
    QString m_open;
};
