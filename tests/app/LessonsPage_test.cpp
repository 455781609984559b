// The "Lessons" page as a teacher finds lessons on it: those that came with the program, those
// opened lately, and always the one that is open marked.
#include "LessonFixture.h"

#include "LessonFile.h"
#include "LessonsPage.h"
#include "PageControl.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class LessonsPageTest : public LessonTest {
protected:
    LessonsPage &page() { return *lessons().Page(); }

    // What a screen reader hears selected in a list, and what it lists.
    static QStringList Selected(QListWidget *list)
    {
        QStringList texts;
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
        for (QAccessibleInterface *cell : table->tableInterface()->selectedCells())
            texts << cell->text(QAccessible::Name);
        return texts;
    }
    static QStringList Listed(QListWidget *list)
    {
        QStringList texts;
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
        for (int row = 0; table && row < table->tableInterface()->rowCount(); ++row)
            texts << table->tableInterface()->cellAt(row, 0)->text(QAccessible::Name);
        return texts;
    }

    void ClickItem(QListWidget *list, const QString &title)
    {
        QListWidgetItem *item = list->findItems(title, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << title.toStdString() << " in " << Listed(list).join(", ").toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        Settle();
    }

    void ShowPage()
    {
        form->PageControl1->SetActivePage(form->LessonsTab);
        Settle();
    }
};

TEST_F(LessonsPageTest, AfterCancelTheListStillShowsTheLessonThatIsOpen)
{
    ShowPage();
    ClickItem(page().LessonList, "The Braun tube");
    ASSERT_TRUE(lessons().IsOpen());
    QTest::mouseClick(bar().EditButton, Qt::LeftButton);
    QTest::mouseClick(bar().DeleteStepButton, Qt::LeftButton);  // a change not saved
    ShowPage();
    answer = QMessageBox::Cancel;
    ClickItem(page().LessonList, "The plasma cell");
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(Selected(page().LessonList), QStringList{"The Braun tube"});

    // A file that is refused leaves the mark where it was too.
    chosenFile = WriteLesson("{", "broken.veloran");
    QTest::mouseClick(page().OpenFileButton, Qt::LeftButton);
    Settle();
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(Selected(page().LessonList), QStringList{"The Braun tube"});

    ASSERT_TRUE(lessons().CloseLesson() || (answer = QMessageBox::Discard, lessons().CloseLesson()));
    EXPECT_EQ(Selected(page().LessonList), QStringList()) << "no lesson, no mark";
}

TEST_F(LessonsPageTest, LessonsOpenedOrSavedAreListedAgainInTheNextRun)
{
    EXPECT_TRUE(page().RecentList->isHidden()) << "nothing opened yet";
    const QString opened = WriteLesson(ThreeTubeSteps, "three.veloran");
    chosenFile = opened;
    ShowPage();
    QTest::mouseClick(page().OpenFileButton, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(lessons().IsOpen());
    lessons().NewLesson();
    Click(form->SpeedButton2);
    bar().AddStepButton->click();
    bar().LessonTitleField->setFocus();
    QTest::keyClicks(bar().LessonTitleField, "Mine");
    chosenFile = folder.filePath("mine.veloran");
    bar().SaveButton->click();
    ASSERT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
    lessons().CloseLesson();

    // The program starts again.
    PanelTest::TearDown();
    PanelTest::SetUp();
    UseTestDialogs();
    ShowPage();
    ASSERT_TRUE(page().RecentList->isVisible());
    EXPECT_EQ(Listed(page().RecentList), (QStringList{"Mine", "Three steps"})) << "newest first";
    ClickItem(page().RecentList, "Three steps");
    ASSERT_TRUE(lessons().IsOpen());
    EXPECT_EQ(lessons().FilePath(), opened) << "saved where it came from";
    EXPECT_EQ(Selected(page().RecentList), QStringList{"Three steps"});
    EXPECT_EQ(Selected(page().LessonList), QStringList());

    // A lesson that came with the program is in its own list, however it was opened.
    lessons().CloseLesson();
    ASSERT_TRUE(lessons().OpenLessonFile(BuiltInLessonFiles().front()));
    Settle();
    EXPECT_EQ(Listed(page().RecentList), (QStringList{"Three steps", "Mine"}));
    EXPECT_EQ(Selected(page().LessonList).size(), 1);

    // A file gone since is not offered.
    lessons().CloseLesson();
    QFile::remove(folder.filePath("mine.veloran"));
    PanelTest::TearDown();
    PanelTest::SetUp();
    ShowPage();
    EXPECT_EQ(Listed(page().RecentList), QStringList{"Three steps"});
}

} // namespace
