/*
 * Shows the built-in lessons by title and emits BuiltInChosen with the file path of the one
 * picked. The path travels in the list item's user data, from ListBuiltInLessons to the click
 * handler.
 */
#include "LessonsPage.h"

#include "LessonFile.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LessonsPage::LessonsPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 6, 3, 6);
    auto *heading = new QLabel(tr("Lessons that come with Veloran:"), this);
    LessonList = new QListWidget(this);
    LessonList->setWordWrap(true);
    LessonList->setAccessibleName(tr("Lessons that come with Veloran"));
    heading->setBuddy(LessonList);
    OpenFileButton = new QPushButton(tr("Open Lesson File..."), this);
    NewLessonButton = new QPushButton(tr("New Lesson"), this);
    layout->addWidget(heading);
    // The stretch gives spare height to the list, so the buttons stay at the bottom.
    layout->addWidget(LessonList, 1);
    layout->addWidget(OpenFileButton);
    layout->addWidget(NewLessonButton);

    // One click opens a lesson, as a link would; Enter does too.
    const auto chosen = [this](QListWidgetItem *item) { emit BuiltInChosen(item->data(Qt::UserRole).toString()); };
    connect(LessonList, &QListWidget::itemClicked, this, chosen);
    connect(LessonList, &QListWidget::itemActivated, this, chosen);
}

void LessonsPage::ListBuiltInLessons(const QString &language)
{
    // Clearing deletes the old items, so the list can be filled again in another language.
    LessonList->clear();
    for (const QString &path : BuiltInLessonFiles()) {
        const LessonLoad load = LoadLessonFile(path);
        // A lesson that fails to load is left out without a message.
        if (!load.error.isEmpty())
            continue;
        auto *item = new QListWidgetItem(load.lesson.title.in(language), LessonList);
        item->setData(Qt::UserRole, path);
    }
}
