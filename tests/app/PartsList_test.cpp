/*
 * Checks that the parts list, the highlight in the model window, the info strip and the window's
 * spoken description all follow one choice of part. A choice is made with real keys in the list,
 * with Esc in the model window or by a direct call, and is then read back from the other places,
 * mostly through the accessibility interface as a screen reader would get it. The scene's own
 * table of parts is the measure for what the list should hold, and it is read again whenever the
 * model or its settings change. Views catch up through the event loop, so each action is followed
 * by a wait or by polling before the result is read.
 */
#include "PanelFixture.h"

#include "BraunForm.h"
#include "LCDForm.h"
#include "DisplaySurface.h"
#include "Language.h"
#include "ModelScene.h"
#include "PageControl.h"
#include "PartInfoStrip.h"
#include "PartsList.h"
#include "RadioGroup.h"
#include "TubeParts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

namespace {

// An object without an accessible interface gives an empty string, so a test fails on its
// comparison instead of crashing.
QString Accessible(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

// The list's items as assistive technology reads them: name and description.
std::vector<std::pair<QString, QString>> ItemsHeard(PartsList *list)
{
    // Children with another role are left out, so the number and order of the items can be
    // compared directly with the rows of the parts table.
    std::vector<std::pair<QString, QString>> items;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *item = accessible->child(i);
        if (item->role() == QAccessible::ListItem)
            items.emplace_back(item->text(QAccessible::Name), item->text(QAccessible::Description));
    }
    return items;
}

} // namespace

class PartsListTest : public PanelTest {
protected:
    // The click opens the tube's window, which the tests need for its scene and strip. The main
    // window must also be active, because keyboard focus only works in an active window, and the
    // Tab test depends on it.
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton1);
        Settle(200);
        ASSERT_TRUE(form->BraunForm);
        form->PageControl1->SetActivePage(form->TabSheet4);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The form goes first, so that no window is left to be retranslated when the translators are
    // deleted.
    void TearDown() override
    {
        PanelTest::TearDown();
        RemoveTranslations();
    }

    // Gives the name and then the explanation of the part shown, or an empty list while the strip
    // is missing or hidden.
    QStringList StripHeard() const
    {
        QStringList texts;
        const PartInfoStrip *strip = form->BraunForm->InfoStrip();
        if (strip && strip->isVisible())
            for (QLabel *label : strip->findChildren<QLabel *>())
                texts << Accessible(label, QAccessible::Name);
        return texts;
    }

    // The description is updated with a delay, so this asks up to 20 times, 50 ms apart, for about
    // a second in all. It returns the last text heard even if the check never held, so callers
    // must test the result again.
    QString DescriptionOnceIt(const std::function<bool(const QString &)> &check)
    {
        QString heard;
        for (int tries = 0; tries < 20; ++tries) {
            heard = Accessible(form->BraunForm.data(), QAccessible::Description);
            if (check(heard))
                break;
            Settle(50);
        }
        return heard;
    }
};

TEST_F(PartsListTest, TabReachesTheListWhoseArrowKeysChooseThePartTheModelWindowHighlightsAndExplains)
{
    form->LanguageBox->setFocus();
    Settle(10);
    // The key goes to whichever widget really has the focus, and the list must come right after
    // the language box in the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->PartsBox);
    EXPECT_EQ(Accessible(form->PartsBox, QAccessible::Name), "Parts of the model");

    const auto items = ItemsHeard(form->PartsBox);
    const PartTable table = form->BraunForm->Scene().Parts();
    ASSERT_EQ(items.size(), table.parts.size());
    EXPECT_EQ(items[0].first, "Hot Cathode");
    EXPECT_TRUE(items[0].second.contains("thermionic emission")) << items[0].second.toStdString();

    // Tab itself moves to the first part, as into any list; Down to the next ones.
    Settle(150);
    // The first part is already chosen at this point, because Tab moved onto it. The comparison
    // after the loop therefore shows that the highlight moved from the first part to the third,
    // and not just that one appeared.
    const QImage untouched = form->BraunForm->Surface()->grabFramebuffer();
    for (std::size_t row : {0u, 1u, 2u}) {
        if (row > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        Settle(150);
        EXPECT_EQ(form->BraunForm->SelectedPart(), table.parts[row].mark);
        EXPECT_EQ(StripHeard(), (QStringList{items[row].first, items[row].second}));
        const QString description = DescriptionOnceIt([&](const QString &d) { return d.contains(items[row].first); });
        EXPECT_TRUE(description.endsWith("Selected part: " + items[row].first + ".")) << description.toStdString();
    }
    EXPECT_NE(form->BraunForm->Surface()->grabFramebuffer(), untouched) << "another part is highlighted";

    // Esc in the model window clears the one choice: the list's too.
    QTest::keyClick(form->BraunForm->Surface(), Qt::Key_Escape);
    Settle(150);
    EXPECT_EQ(form->BraunForm->SelectedPart(), PartMarks::Unmarked);
    EXPECT_FALSE(form->PartsBox->currentItem());
    EXPECT_TRUE(StripHeard().isEmpty());
    EXPECT_FALSE(DescriptionOnceIt([](const QString &d) { return !d.contains("Selected"); }).contains("Selected"));

    // A choice in the model window is the list's current item.
    form->BraunForm->SelectPart(table.parts[3].mark);
    Settle(50);
    ASSERT_TRUE(form->PartsBox->currentItem());
    EXPECT_EQ(form->PartsBox->currentItem()->text(), items[3].first);
}

TEST_F(PartsListTest, FollowsTheOpenModelTheTubeKindAndTheLanguage)
{
    Click(form->TVBtn);
    Settle(200);
    const PartTable colourTube = form->BraunForm->Scene().Parts();
    auto items = ItemsHeard(form->PartsBox);
    ASSERT_EQ(items.size(), colourTube.parts.size());
    EXPECT_EQ(items[0].first.toStdString(), colourTube.parts[0].name);

    InstallLanguage(*qApp, QStringLiteral("de"));
    Settle(200);
    items = ItemsHeard(form->PartsBox);
    ASSERT_EQ(items.size(), colourTube.parts.size());
    // The names in the table are the source texts and serve as keys for the translation. A missing
    // translation would give the source text back, so the check that the two differ keeps the
    // comparisons below from passing on English.
    const QString german = QCoreApplication::translate(colourTube.context, colourTube.parts[0].name);
    EXPECT_NE(german.toStdString(), colourTube.parts[0].name);
    EXPECT_EQ(items[0].first, german);
    EXPECT_EQ(items[0].second, QCoreApplication::translate(colourTube.context, colourTube.parts[0].explanation));
    EXPECT_TRUE(DescriptionOnceIt([](const QString &d) { return d.startsWith("Eine"); }).startsWith("Eine"));

    Click(form->SpeedButton2);  // the LCD instead of the tube
    Settle(200);
    ASSERT_TRUE(form->LCDForm);
    EXPECT_EQ(ItemsHeard(form->PartsBox).size(), form->LCDForm->Scene().Parts().parts.size());
    // A second click on the same button closes the LCD window again. The list is then checked with
    // isVisibleTo, which tells whether it is hidden itself, even if its page is not in front.
    Click(form->SpeedButton2);
    Settle(100);
    EXPECT_FALSE(form->PartsBox->isVisibleTo(form->TabSheet4)) << "no model window, no list";
}

// The other tube draws other parts: a chosen part it lacks is let go, in the strip, the list and
// the description alike, and one both tubes draw is explained as the shown tube has it.
TEST_F(PartsListTest, AnotherTubeLetsGoOfTheChosenPartsItDoesNotDraw)
{
    const int mask = MarkOf(TubePart::ShadowMask);
    const int plates = MarkOf(TubePart::DeflectionPlates);
    Click(form->TVBtn);
    // The mask is drawn only while this box is ticked, and it must be drawn to be chosen.
    form->LochmaskeCheck->setChecked(true);
    Settle(200);
    form->BraunForm->SelectPart(mask);
    Settle(150);
    ASSERT_EQ(StripHeard().value(0), "Shadow Mask");
    Click(form->BraunBtn);
    Settle(200);
    EXPECT_TRUE(StripHeard().isEmpty()) << StripHeard().join('|').toStdString();
    EXPECT_EQ(form->BraunForm->SelectedPart(), PartMarks::Unmarked);
    EXPECT_TRUE(form->BraunForm->ChosenParts().empty());
    EXPECT_FALSE(form->PartsBox->currentItem());
    EXPECT_FALSE(DescriptionOnceIt([](const QString &d) { return !d.contains("Selected"); }).contains("Selected"));

    // A lesson's highlight: the parts both tubes draw stay chosen.
    Click(form->TVBtn);
    Settle(200);
    // The part that only the colour tube has stands in the middle, so the check further down also
    // shows that the remaining parts keep their order.
    form->BraunForm->ChooseParts({plates, mask, MarkOf(TubePart::GlassBulb)});
    Settle(150);
    const QStringList colourTube = StripHeard();
    // Three parts are chosen, yet the strip holds two texts: the name and the explanation of a
    // single part.
    ASSERT_EQ(colourTube.size(), 2);
    Click(form->BraunBtn);
    Settle(200);
    EXPECT_EQ(form->BraunForm->ChosenParts(), (std::vector<int>{plates, MarkOf(TubePart::GlassBulb)}));
    const PartTable braunTube = TubeParts(true);
    const PartText *braunPlates = braunTube.ByMark(plates);
    ASSERT_TRUE(braunPlates);
    const std::string heard = StripHeard().join('|').toStdString();
    EXPECT_EQ(heard, std::string(braunPlates->name) + "|" + braunPlates->explanation);
    // Both tubes give the plates the same mark but explain them differently, so a strip that kept
    // the old text would be caught here.
    EXPECT_NE(heard, colourTube.join('|').toStdString());
    ASSERT_TRUE(form->PartsBox->currentItem());
    EXPECT_EQ(form->PartsBox->currentItem()->text(), braunPlates->name);
}

// The list names what the picture draws: the tube's plates or its coils, its beam once it is on.
TEST_F(PartsListTest, NamesOnlyThePartsThePictureDraws)
{
    const auto heard = [this] {
        QStringList names;
        for (const auto &[name, explanation] : ItemsHeard(form->PartsBox))
            names << name;
        return names;
    };
    // The rows build on each other: the tube in the third is on only because the second switched
    // it on. They cannot be reordered or run alone.
    const struct {
        const char *state;
        std::function<void()> set;
        QStringList named, unnamed;
    } cases[] = {
        {"off, plates", [] {}, {"Deflection Plates", "Hot Cathode"}, {"Deflection Coils", "Electron Beam", "Electron Cloud"}},
        {"on, plates", [this] { Click(form->EinschaltenBtn); }, {"Deflection Plates", "Electron Beam", "Electron Cloud"},
         {"Deflection Coils"}},
        {"on, coils", [this] { form->AblenkungRBs->SetItemIndex(1); }, {"Deflection Coils", "Electron Beam"},
         {"Deflection Plates"}},
    };
    for (const auto &c : cases) {
        c.set();
        Settle(250);
        const QStringList names = heard();
        for (const QString &name : c.named)
            EXPECT_TRUE(names.contains(name)) << c.state << ": " << names.join('|').toStdString();
        for (const QString &name : c.unnamed)
            EXPECT_FALSE(names.contains(name)) << c.state << ": " << names.join('|').toStdString();
        // What the window can pick and explain is what the list offers.
        for (const PartText &part : form->BraunForm->Scene().Parts().parts)
            EXPECT_TRUE(names.contains(part.name)) << c.state << ": " << part.id;
        // Together with the loop above, the equal count shows that the list has no entry beyond
        // the parts of the scene.
        EXPECT_EQ(names.size(), static_cast<qsizetype>(form->BraunForm->Scene().Parts().parts.size())) << c.state;
    }
}

TEST_F(PartsListTest, TheDescriptionFollowsADraggedTrackWithinHalfASecond)
{
    const QString before = DescriptionOnceIt([](const QString &d) { return !d.isEmpty(); });
    EXPECT_TRUE(before.contains("in the middle of the screen")) << before.toStdString();
    // Moves the track in 60 steps of at least 20 ms each, so the drag lasts over a second, and the
    // description has to arrive at the last position and not at one on the way.
    for (int position = 1; position <= 60; ++position) {
        form->horizontalTrack->setValue(position);
        Settle(20);
    }
    QElapsedTimer stopped;
    stopped.start();
    const QString after = DescriptionOnceIt([](const QString &d) { return d.contains("60 %"); });
    // The polling alone would wait for up to a second, so this limit is what holds the description
    // to half a second, with 100 ms to spare for the polling steps.
    EXPECT_LE(stopped.elapsed(), 600);
    // The tube was never switched on, hence "would land". The vertical track was not touched, so
    // that direction stays in the middle.
    EXPECT_TRUE(after.contains("a beam would land 60 % of the way to the right edge and in the middle from top to "
                               "bottom")) << after.toStdString();
    form->Button3->click();
    EXPECT_TRUE(DescriptionOnceIt([](const QString &d) { return d.contains("Seen from the front"); }).contains("Seen from the front"));
}
