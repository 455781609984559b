/*
 * Shows two lists of lessons, built-in and recent, with buttons to open a file or start a new
 * lesson. Each row keeps its file path under Qt::UserRole, and that path is what the chosen
 * signals carry and what ShowOpen compares. The page remembers the open file in m_open, so that
 * refilling either list can mark it again. It opens nothing itself: it emits signals and leaves
 * the rest to whoever listens.
 */
#include "LessonsPage.h"

#include "LessonFile.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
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
    m_recentHeading = new QLabel(this);
    RecentList = new QListWidget(this);
    RecentList->setWordWrap(true);
    m_recentHeading->setBuddy(RecentList);
    OpenFileButton = new QPushButton(this);
    NewLessonButton = new QPushButton(this);
    // Translate writes to the labels, lists and buttons, so it has to come after they are all
    // created.
    Translate();
    layout->addWidget(m_heading);
    layout->addWidget(LessonList, 1);
    layout->addWidget(m_recentHeading);
    layout->addWidget(RecentList, 1);
    layout->addWidget(OpenFileButton);
    layout->addWidget(NewLessonButton);
    // An empty listing hides the recent heading and list until there are files to show.
    ListRecentLessons({}, QString());

    // One click opens a lesson, as a link would; Enter does too.
    const auto builtIn = [this](QListWidgetItem *item) { emit BuiltInChosen(item->data(Qt::UserRole).toString()); };
    connect(LessonList, &QListWidget::itemClicked, this, builtIn);
    connect(LessonList, &QListWidget::itemActivated, this, builtIn);
    const auto recent = [this](QListWidgetItem *item) { emit RecentChosen(item->data(Qt::UserRole).toString()); };
    connect(RecentList, &QListWidget::itemClicked, this, recent);
    connect(RecentList, &QListWidget::itemActivated, this, recent);
}

// Sets only the page's fixed texts; the rows' titles depend on the language passed to the two
// listing methods.
void LessonsPage::Translate()
{
    m_heading->setText(tr("Lessons that come with Veloran:"));
    LessonList->setAccessibleName(tr("Lessons that come with Veloran"));
    m_recentHeading->setText(tr("Lessons opened lately:"));
    RecentList->setAccessibleName(tr("Lessons opened lately"));
    OpenFileButton->setText(tr("Open Lesson File..."));
    NewLessonButton->setText(tr("New Lesson"));
}

void LessonsPage::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The page's own texts change
    // first, then the signal asks for the lists to be filled again.
    if (event->type() == QEvent::LanguageChange) {
        Translate();
        emit LanguageChanged();
    }
    QWidget::changeEvent(event);
}

void LessonsPage::ListBuiltInLessons(const QString &language)
{
    // Clearing drops the current row as well, which is why ShowOpen runs again at the end.
    LessonList->clear();
    for (const QString &path : BuiltInLessonFiles()) {
        const LessonLoad load = LoadLessonFile(path);
        if (!load.error.isEmpty())
            continue;
        auto *item = new QListWidgetItem(load.lesson.title.in(language), LessonList);
        item->setData(Qt::UserRole, path);
    }
    ShowOpen(m_open);
}

void LessonsPage::ListRecentLessons(const QStringList &files, const QString &language)
{
    // The rows are kept and given their new lessons: a screen reader's view of a row then stays
    // true, where rows made anew would leave it with ones that are gone.
    int row = 0;
    // row counts the files that loaded, not those tried: if the second of three fails, the third
    // takes row 1 and no gap is left.
    for (const QString &path : files) {
        const LessonLoad load = LoadLessonFile(path);
        if (!load.error.isEmpty())
            continue;
        QListWidgetItem *item = RecentList->item(row);
        if (!item)
            item = new QListWidgetItem(RecentList);
        const QString title = load.lesson.title.in(language);
        // A lesson with no title in this language is listed by its file name, so its row is never
        // blank.
        item->setText(title.isEmpty() ? QFileInfo(path).fileName() : title);
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
        ++row;
    }
    // Rows left over from a longer list go: with five rows and three loaded files, row is 3 and
    // two are removed. takeItem hands over ownership, so the item must be deleted here, and the
    // next one moves up into the same index.
    while (RecentList->count() > row)
        delete RecentList->takeItem(row);
    m_recentHeading->setVisible(RecentList->count() > 0);
    RecentList->setVisible(RecentList->count() > 0);
    // A reused row may now hold another lesson, so the mark is worked out afresh from the paths.
    ShowOpen(m_open);
}

void LessonsPage::ShowOpen(const QString &file)
{
    // Kept even when no row matches, so a later listing that includes the file marks it.
    m_open = file;
    for (QListWidget *list : {LessonList, RecentList}) {
        QListWidgetItem *open = nullptr;
        // Stops at the first row with this path; an empty file name skips the search and leaves
        // both lists unmarked.
        for (int i = 0; i < list->count() && !open && !file.isEmpty(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == file)
                open = list->item(i);
        if (open) {
            list->setCurrentItem(open);
        } else {
            // The selection and the current item are separate in Qt, so both are reset.
            list->clearSelection();
            list->setCurrentItem(nullptr);
        }
    }
}
