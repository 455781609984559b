// Every step of the lessons that come with the program can be read whole in the default window,
// in every language, without scrolling: the text shrinks towards 14 pt before it would scroll.
#include "LessonFixture.h"

#include "LessonFile.h"
#include "LessonPlayer.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTextEdit>

TEST_F(LessonTest, EveryBuiltInStepIsReadWholeWithoutScrolling)
{
    QStringList scrolled;
    for (const char *language : {"en", "de"}) {
        form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QLatin1String(language)));
        Settle(100);
        for (const QString &file : BuiltInLessonFiles()) {
            ASSERT_TRUE(lessons().OpenLessonFile(file)) << refusals.join('\n').toStdString();
            for (int step = 0; step < lessons().Player()->StepCount(); ++step) {
                Settle();
                auto *text = bar().findChild<QTextEdit *>();
                const QString where = QStringLiteral("%1 %2 step %3").arg(QLatin1String(language), QFileInfo(file).baseName()).arg(step + 1);
                EXPECT_GE(bar().TextPointSize(), 14) << where.toStdString();
                if (!text->isHidden() && text->verticalScrollBar()->maximum() > 0)
                    scrolled << where + QStringLiteral(" (%1 pt, %2 px more)").arg(bar().TextPointSize()).arg(text->verticalScrollBar()->maximum());
                lessons().Next();
            }
            ASSERT_TRUE(lessons().CloseLesson());
        }
    }
    RemoveTranslations();
    EXPECT_EQ(scrolled.join('\n').toStdString(), "");
}
