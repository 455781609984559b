// Runs at the scale of QT_SCALE_FACTOR too (ctest runs it at 1 and 2).
#include "PanelFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "HighlightPixels.h"
#include "PartInfoStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QLabel>
#include <QTest>

#include <functional>

namespace {

// The tests share one display: other tests' windows coming and going would send this one the
// real pointer's crossings and motion, where the test's own pointer is not.
struct OnlyTheTestsPointer : QObject {
    // True just while PointAt delivers its own move.
    bool testMoving = false;
    // Returning true swallows the event. Enter and Leave are dropped whoever sent them, moves
    // unless the test is making one; presses, releases and keys pass.
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::Leave || event->type() == QEvent::Enter ||
               (event->type() == QEvent::MouseMove && !testMoving);
    }
};


class PointingAtParts : public PanelTest {
protected:
    // Opens the tube and works out from its projection where the cathode lies on the surface, so
    // the tests hold for whatever size the window gets.
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton1);
        Settle(200);
        ASSERT_TRUE(form->BraunForm);
        surface = form->BraunForm->Surface();
        surface->installEventFilter(&pointer);
        // The cathode cube (centre x = -7, 1.8 across, scaled by 0.9) in the side view the tube
        // window opens with, through its orthogonal projection 16 units high; and an empty corner.
        const double w = surface->width(), h = surface->height();
        // Model units to pixels: on a surface 800 high, 1.8 * 0.9 / 16 * 800 makes the cube 81
        // pixels wide.
        cathodeSide = 1.8 * 0.9 / 16 * h;
        // Half the width spans 8 * w / h units. At 1200 by 800 that is 12, and the centre at -6.3
        // lands at (1 - 6.3 / 12) / 2 * 1200 = 285, halfway down at 400.
        Cathode = QPoint(static_cast<int>((1 - 7 * 0.9 / (8 * w / h)) / 2 * w), static_cast<int>(h / 2));
        Nothing = QPoint(static_cast<int>(w) - 10, 10);
    }

    QImage Frame()
    {
        Settle(150);
        return surface->grabFramebuffer();
    }

    // A busy machine may take a few frames: the first frame that passes the check, or the last.
    QImage FrameWhere(const std::function<bool(const QImage &)> &check)
    {
        // Tries about three seconds in all. The last frame comes back even if it fails the check,
        // so callers still have to test what they get.
        QImage frame = Frame();
        for (int tries = 0; tries < 20 && !check(frame); ++tries)
            frame = Frame();
        return frame;
    }

    // The same waiting for the strip's texts, for about two seconds; here too the last state is
    // returned, passed or not.
    QStringList StripTextsOnceThey(const std::function<bool(const QStringList &)> &check)
    {
        QStringList texts = StripTexts();
        for (int tries = 0; tries < 20 && !check(texts); ++tries) {
            Settle(100);
            texts = StripTexts();
        }
        return texts;
    }

    static bool Shown(const QStringList &texts) { return !texts.isEmpty(); }
    static bool Gone(const QStringList &texts) { return texts.isEmpty(); }


    // A strip that does not exist and one that is hidden both give an empty list. When it shows,
    // the first text is the part's name and the second its description.
    QStringList StripTexts() const
    {
        QStringList texts;
        const PartInfoStrip *strip = form->BraunForm->InfoStrip();
        if (strip && strip->isVisible())
            for (const QLabel *label : strip->findChildren<QLabel *>())
                texts << label->text();
        return texts;
    }

    // Sent straight to the surface: QTest's move warps the display's pointer, whose motion goes
    // to whichever test's window is on top there.
    void PointAt(QPoint position, Qt::MouseButtons held = Qt::NoButton)
    {
        // sendEvent returns after the surface has handled the move, so the filter is open for
        // exactly this one event.
        pointer.testMoving = true;
        QMouseEvent move(QEvent::MouseMove, QPointF(position), QPointF(surface->mapToGlobal(position)), Qt::NoButton,
                         held, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
        pointer.testMoving = false;
    }

    // Moves there first, as a real pointer would, so that hovering and clicking concern the same
    // spot.
    void ClickAt(QPoint position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PointAt(position);
        QTest::mousePress(surface, Qt::LeftButton, modifiers, position);
        QTest::mouseRelease(surface, Qt::LeftButton, modifiers, position);
    }

    DisplaySurface *surface = nullptr;
    OnlyTheTestsPointer pointer;
    QPoint Cathode, Nothing;
    // In the widget's logical pixels; comparisons with a grabbed frame multiply it by the device
    // pixel ratio.
    double cathodeSide = 0;
};

TEST_F(PointingAtParts, HighlightsThePartUnderThePointerInBothColourSchemesAndOnlyThere)
{
    for (const bool projector : {false, true}) {
        SCOPED_TRACE(projector ? "projector colours" : "normal colours");
        form->ProjectorColoursCheck->setChecked(projector);
        PointAt(Nothing);
        // The reference is taken with the pointer over empty space, after the colour scheme has
        // changed, so the two frames differ by the highlight alone.
        const QImage untouched = Frame();
        PointAt(Cathode);
        const QImage pointed = FrameWhere([&](const QImage &frame) { return frame != untouched; });
        EXPECT_EQ(MagentaPixels(untouched), 0);
        const double ratio = surface->devicePixelRatioF();
        // Four fifths of the cube's side, to leave room for outlines that are a little shorter.
        // With a side of 81 and a ratio of 1 this is 64.8, so more than 259 magenta pixels are
        // wanted, about one pixel's width all around.
        const double side = 0.8 * cathodeSide * ratio;
        EXPECT_GT(MagentaPixels(pointed), 4 * side) << "the cathode is ringed";
        const QPoint device = Cathode * ratio;
        // The centre keeps its colour because the highlight is an outline, not a fill.
        EXPECT_EQ(pointed.pixel(device), untouched.pixel(device)) << "and keeps its own colour";
        // Far from the cube nothing changes.
        EXPECT_EQ(pointed.copy(0, 0, pointed.width() / 2, pointed.height() / 4),
                  untouched.copy(0, 0, untouched.width() / 2, untouched.height() / 4));
        PointAt(Nothing);
        EXPECT_EQ(FrameWhere([&](const QImage &frame) { return frame == untouched; }), untouched)
            << "nothing pointed at leaves the picture as it was";
    }
}

TEST_F(PointingAtParts, AClickShowsThePartAndEscOrEmptySpaceClearsIt)
{
    ClickAt(Cathode);
    const QStringList shown = StripTextsOnceThey(Shown);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "Hot Cathode");
    EXPECT_TRUE(shown[1].contains("thermionic emission")) << shown[1].toStdString();
    const PartInfoStrip *strip = form->BraunForm->InfoStrip();
    EXPECT_EQ(strip->geometry().bottom(), surface->geometry().bottom()) << "along the window's lower edge";
    EXPECT_EQ(strip->width(), surface->width());
    // What the window shows there is the strip, over the model's picture.
    const QImage window = form->BraunForm->grab().toImage();
    // Four pixels in from the strip's left edge, where its background shows and not a letter.
    const QPoint besideText = QPoint(strip->x() + 4, strip->geometry().center().y()) * window.devicePixelRatio();
    EXPECT_EQ(QColor(window.pixel(besideText)), strip->palette().color(QPalette::Window));

    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_Escape);
    EXPECT_TRUE(StripTextsOnceThey(Gone).isEmpty()) << "Esc clears the choice";

    ClickAt(Cathode);
    ASSERT_FALSE(StripTextsOnceThey(Shown).isEmpty());
    ClickAt(Nothing);
    EXPECT_TRUE(StripTextsOnceThey(Gone).isEmpty()) << "a click on empty space clears it";
}

// As a lesson's step highlights several parts, and as the editor takes them into one.
TEST_F(PointingAtParts, ACtrlClickHighlightsAnotherPartBesideTheFirst)
{
    ClickAt(Cathode);
    ASSERT_EQ(StripTextsOnceThey(Shown).value(0), "Hot Cathode");
    // Takes the pointer off the cathode, so the ring in this frame comes from the choice and not
    // from hovering.
    PointAt(Nothing);
    const QImage cathodeOnly = Frame();
    // Along the tube's axis towards the screen, the first other part a Ctrl+click meets.
    const std::vector<int> first = form->BraunForm->ChosenParts();
    ASSERT_EQ(first.size(), 1u);
    QPoint other;
    // Starts one cube's side to the right of the cathode's centre, clear of the cube itself, since
    // a Ctrl+click on it would take it out of the choice. It then goes on in steps of 6 pixels
    // until a second part is chosen.
    for (int x = Cathode.x() + static_cast<int>(cathodeSide); x < surface->width() - 10 && other.isNull(); x += 6) {
        ClickAt(QPoint(x, Cathode.y()), Qt::ControlModifier);
        Settle(60);
        // Two parts mean the click met a new one; an unchanged choice means it met nothing, and
        // the search goes on.
        if (form->BraunForm->ChosenParts().size() == 2)
            other = QPoint(x, Cathode.y());
        else if (form->BraunForm->ChosenParts() != first)
            FAIL() << "a Ctrl+click at " << x << " changed the first choice";
    }
    ASSERT_FALSE(other.isNull()) << "no second part along the axis";
    EXPECT_EQ(form->BraunForm->ChosenParts().front(), first.front());
    EXPECT_EQ(StripTexts().value(0), "Hot Cathode") << "the strip still tells of the first";
    PointAt(Nothing);
    const QImage both = FrameWhere([&](const QImage &frame) { return frame != cathodeOnly; });
    const double ratio = surface->devicePixelRatioF();
    const double side = 0.8 * cathodeSide * ratio;
    EXPECT_GT(MagentaPixels(both), MagentaPixels(cathodeOnly) + 2 * side) << "the second part is ringed too";
    // A square four cube sides wide around the cathode, in device pixels. Counting inside it tells
    // the first ring from the second, which the total could not.
    const int around = static_cast<int>(2 * cathodeSide * ratio);
    const QRect nearCathode(Cathode * ratio - QPoint(around, around), QSize(2 * around, 2 * around));
    EXPECT_GE(MagentaPixels(both.copy(nearCathode)), MagentaPixels(cathodeOnly.copy(nearCathode)))
        << "and the first keeps its ring";

    ClickAt(Cathode, Qt::ControlModifier);
    Settle(60);
    EXPECT_EQ(form->BraunForm->ChosenParts().size(), 1u) << "a Ctrl+click on a chosen part takes it out";
    // The part that stays is the second one, so the click removed the right part and did not start
    // a new choice.
    EXPECT_NE(form->BraunForm->ChosenParts().front(), first.front());
}

TEST_F(PointingAtParts, ADragTurnsTheModelAndChoosesNothing)
{
    const float turnedBefore = form->BraunForm->Pose().RotationY;
    PointAt(Cathode);
    // Press, move and release are sent one by one, because ClickAt would release where it pressed
    // and so make a click.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, Cathode);
    // The move carries the held button, which is what makes it a drag and not mere hovering.
    PointAt(Cathode + QPoint(60, 0), Qt::LeftButton);
    Settle(200);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, Cathode + QPoint(60, 0));
    Settle(400);  // time enough for a click's pick and strip
    EXPECT_GT(form->BraunForm->Pose().RotationY, turnedBefore) << "the drag turns the model";
    EXPECT_TRUE(StripTexts().isEmpty()) << "a drag is no click";
}

TEST_F(PointingAtParts, TheStripSpeaksThePanelsLanguage)
{
    // Picked by language code through the panel's own box, as a user would, and not by its
    // position in the list.
    form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QStringLiteral("de")));
    Settle(100);
    ClickAt(Cathode);
    const QStringList shown = StripTextsOnceThey(Shown);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Glühkathode"));
    // The strip is still open here, so this tests that a text already showing is translated again.
    form->LanguageBox->setCurrentIndex(form->LanguageBox->findData(QStringLiteral("en")));
    Settle(100);
    EXPECT_EQ(StripTexts().value(0), "Hot Cathode") << "and follows it when it changes";
    RemoveTranslations();
}

} // namespace
