#include "LessonsPage.h"

#include "LessonFile.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LessonsPage::LessonsPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 6, 3, 6);
    m_heading = new QLabel(this);
    LessonList = new QListWidget(this);
    LessonList->setWordWrap(true);
    m_heading->setBuddy(LessonList);
    OpenFileButton = new QPushButton(this);
    NewLessonButton = new QPushButton(this);
    Translate();
    layout->addWidget(m_heading);
    layout->addWidget(LessonList, 1);
    layout->addWidget(OpenFileButton);
    layout->addWidget(NewLessonButton);

    // One click opens a lesson, as a link would; Enter does too.
    const auto chosen = [this](QListWidgetItem *item) { emit BuiltInChosen(item->data(Qt::UserRole).toString()); };
    connect(LessonList, &QListWidget::itemClicked, this, chosen);
    connect(LessonList, &QListWidget::itemActivated, this, chosen);
}

void LessonsPage::Translate()
{
    m_heading->setText(tr("Lessons that come with Veloran:"));
    LessonList->setAccessibleName(tr("Lessons that come with Veloran"));
    OpenFileButton->setText(tr("Open Lesson File..."));
    NewLessonButton->setText(tr("New Lesson"));
}

void LessonsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        Translate();
        emit LanguageChanged();
    }
    QWidget::changeEvent(event);
}

void LessonsPage::ListBuiltInLessons(const QString &language)
{
    LessonList->clear();
    for (const QString &path : BuiltInLessonFiles()) {
        const LessonLoad load = LoadLessonFile(path);
        if (!load.error.isEmpty())
            continue;
        auto *item = new QListWidgetItem(load.lesson.title.in(language), LessonList);
        item->setData(Qt::UserRole, path);
    }
}
