// Every step of the lessons that come with the program can be read whole in the default window,
// in every language, without scrolling: the text shrinks towards 14 pt before it would scroll.
#include "LessonFixture.h"

#include "LessonFile.h"
#include "LessonPlayer.h"
#include "QuestionPanel.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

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
                // Drawn whole at the size chosen: the view's text laid out at that size, all of
                // its height inside the view, the view inside the bar.
                if (!text->isHidden()) {
                    const QTextDocument &document = *text->document();
                    const int textHeight = static_cast<int>(std::ceil(document.size().height()));
                    if (document.defaultFont().pointSizeF() != bar().TextPointSize() ||
                        textHeight > text->viewport()->height() || !bar().rect().contains(text->geometry()) ||
                        text->verticalScrollBar()->maximum() > 0)
                        scrolled << where + QStringLiteral(" (%1 pt, the text %2 px high in %3 px)")
                                                .arg(bar().TextPointSize()).arg(textHeight).arg(text->viewport()->height());
                }
                // A question's words and answers whole, inside the bar.
                const QuestionPanel &panel = *bar().Questions;
                if (panel.isVisible()) {
                    bool whole = panel.height() >= panel.heightForWidth(panel.width()) &&
                                 bar().rect().contains(panel.geometry());
                    for (int i = 0; i < QuestionPanel::MostShown; ++i)
                        whole = whole && (!panel.AnswerButton(i)->isVisible() ||
                                          panel.AnswerButton(i)->height() >= panel.AnswerButton(i)->sizeHint().height());
                    if (!whole)
                        scrolled << where + QStringLiteral(": the question is cut short (%1 of %2 px)")
                                                .arg(panel.height()).arg(panel.heightForWidth(panel.width()));
                }
                lessons().Next();
            }
            ASSERT_TRUE(lessons().CloseLesson());
        }
    }
    RemoveTranslations();
    EXPECT_EQ(scrolled.join('\n').toStdString(), "");
}

// Laying a long text out is what a resize costs (a second at the limits): a window made only
// taller or shorter lays the shown text out not once, and it keeps its size.
TEST_F(LessonTest, AWindowMadeTallerOrShorterDoesNotLayTheTextOutAgain)
{
    QString words;
    while (words.size() < 3000)
        words += QStringLiteral("The beam bends towards the positive plate. ");
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(R"({"format": "veloran-lesson", "version": 1, "title": "Long",
     "steps": [{"title": "Beam", "model": "tube", "seconds": 0, "text": ")" + words.toUtf8() + R"("}]})")))
        << refusals.join('\n').toStdString();
    Settle();
    auto *text = bar().findChild<QTextEdit *>();
    const qreal points = bar().TextPointSize();
    ASSERT_LT(points, 16) << "a text that has to shrink";
    const int width = text->width();
    const int height = form->height();
    int layouts = 0;
    QObject::connect(text->document()->documentLayout(), &QAbstractTextDocumentLayout::update, text,
                     [&layouts] { ++layouts; });
    for (const int grow : {40, 80, 0}) {
        form->resize(form->width(), height + grow);
        Settle();
        ASSERT_EQ(text->width(), width);
        EXPECT_EQ(bar().TextPointSize(), points);
    }
    EXPECT_EQ(layouts, 0);
}

// Which step it is, read whole, and every button of the bar's head clear of the others, of the
// step's words and inside the bar: in the window as it opens and at its smallest, in every language.
TEST_F(LessonTest, TheStepCounterStaysWholeAndTheButtonsApartInANarrowBar)
{
    QStringList faults;
    for (const char *language : {"en", "de"}) {
        form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QLatin1String(language)));
        Settle(100);
        ASSERT_TRUE(lessons().OpenLessonFile(BuiltInLessonFiles().first())) << refusals.join('\n').toStdString();
        for (const QSize size : {QSize(738, 477), QSize(400, 300)}) {
            form->resize(size);
            Settle(200);
            const QString where = QStringLiteral("%1 at %2x%3").arg(QLatin1String(language)).arg(size.width()).arg(size.height());
            QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(&bar());
            QList<QPair<QString, QRect>> shown;  // on the screen, as assistive technology reports it
            for (int i = 0; i < barInterface->childCount(); ++i) {
                QAccessibleInterface *child = barInterface->child(i);
                const QString name = child->text(QAccessible::Name);
                const bool words = (child->role() == QAccessible::StaticText &&
                                    (name == bar().CounterText() || name == bar().TitleText())) ||
                                   child->object() == bar().findChild<QTextEdit *>();
                if ((words || child->role() == QAccessible::Button || child->role() == QAccessible::ButtonMenu ||
                     child->role() == QAccessible::CheckBox) && !child->state().invisible &&
                    child->object() != bar().Questions && child->object()->parent() == &bar())
                    shown.append({name, child->rect()});
            }
            const QRect barRect = barInterface->rect();
            auto *counter = bar().findChild<QLabel *>();
            const int needed = counter->fontMetrics().horizontalAdvance(counter->text());
            if (counter->contentsRect().width() < needed || !bar().rect().contains(QRect(counter->mapTo(&bar(), QPoint()), counter->size())))
                faults << where + QStringLiteral(": \"%1\" has %2 of the %3 px it needs").arg(counter->text())
                                      .arg(counter->contentsRect().width()).arg(needed);
            for (int i = 0; i < shown.size(); ++i) {
                if (!barRect.contains(shown[i].second))
                    faults << where + QStringLiteral(": %1 reaches outside the bar").arg(shown[i].first);
                for (int j = i + 1; j < shown.size(); ++j)
                    if (shown[i].second.intersects(shown[j].second))
                        faults << where + QStringLiteral(": %1 lies over %2").arg(shown[i].first, shown[j].first);
            }
            if (shown.size() < 8)
                faults << where + QStringLiteral(": only %1 of the counter, the buttons, the title and the text show").arg(shown.size());
        }
        ASSERT_TRUE(lessons().CloseLesson());
    }
    RemoveTranslations();
    EXPECT_EQ(faults.join('\n').toStdString(), "");
}
