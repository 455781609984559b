/*
 * Plays the view's part by hand: it reports pointer moves and clicks, asks PickDue whether and
 * where to pick, and hands the part found there back through Picked. A click's pick changes the
 * choice, while a pick for a resting or moving pointer changes only what is hovered. The caller
 * passes the time in, so waits are tested without sleeping.
 */
#include "PartPointing.h"

#include <gtest/gtest.h>

namespace {

// The tests need these part numbers only to differ from each other and from PartMarks::Unmarked.
constexpr int Cathode = 3;
constexpr int Anode = 5;
constexpr std::uint32_t Later = PartPointing::RecheckMs;

TEST(PartPointing, PicksWhenThePointerMovesAndWhileWhatItShowsMayHaveMoved)
{
    PartPointing pointing;
    EXPECT_FALSE(pointing.PickDue(0, false, true)) << "no pointer, no pick";
    pointing.PointerMoved({10, 20});
    EXPECT_EQ(pointing.PickDue(0, false, false), QPoint(10, 20));
    EXPECT_FALSE(pointing.PickDue(0, true, false)) << "not while a drag turns the model";
    // Answers the pick that was due and starts the wait at time 0. With the view moving, Later - 1
    // is still too early and Later is the first moment for another pick.
    pointing.Picked(PartMarks::Unmarked, 0);
    // Resting over nothing in a still view: no frame pays for a pick.
    EXPECT_FALSE(pointing.PickDue(10 * Later, false, false));
    EXPECT_FALSE(pointing.PickDue(Later - 1, false, true));
    EXPECT_EQ(pointing.PickDue(Later, false, true), QPoint(10, 20)) << "the view turned under it";
    // Now a part is under the pointer, so a pick falls due after the wait even in a still view.
    // Over nothing, ten waits brought none.
    pointing.Picked(Cathode, Later);
    EXPECT_EQ(pointing.PickDue(2 * Later, false, false), QPoint(10, 20)) << "a part under it may move away";
    pointing.PointerLeft();
    EXPECT_EQ(pointing.Hovered(), PartMarks::Unmarked);
    EXPECT_FALSE(pointing.PickDue(3 * Later, false, true));
}

TEST(PartPointing, AClickChoosesWhatIsUnderItAndTheHighlightShowsBoth)
{
    PartPointing pointing;
    pointing.PointerMoved({1, 1});
    pointing.Picked(Anode, 0);
    EXPECT_EQ(pointing.Highlighted(), std::vector<int>{Anode});
    pointing.Clicked({4, 4});
    EXPECT_EQ(pointing.PickDue(0, true, false), QPoint(4, 4)) << "a click is picked even with the button held";
    EXPECT_TRUE(pointing.Picked(Cathode, 1));
    EXPECT_EQ(pointing.Selected(), Cathode);
    // The click's pick also replaces the hovered part: Anode drops out, and Cathode, both chosen
    // and hovered, is listed once.
    EXPECT_EQ(pointing.Highlighted(), std::vector<int>{Cathode});
    pointing.PointerMoved({9, 9});
    pointing.Picked(Anode, 2);
    // Chosen parts come first, then the hovered one.
    EXPECT_EQ(pointing.Highlighted(), (std::vector<int>{Cathode, Anode}));
    pointing.Clicked({9, 9});
    EXPECT_TRUE(pointing.Picked(PartMarks::Unmarked, 3)) << "a click on nothing clears the choice";
    EXPECT_EQ(pointing.Selected(), PartMarks::Unmarked);
    pointing.Clicked({4, 4});
    pointing.Picked(Cathode, 4);
    pointing.ClearSelection();
    EXPECT_EQ(pointing.Selected(), PartMarks::Unmarked);
    EXPECT_EQ(pointing.Highlighted(), std::vector<int>{Cathode}) << "still under the pointer";
}

TEST(PartPointing, ACtrlClickAddsAPartOrTakesAChosenOneOut)
{
    constexpr int Screen = 7;
    PartPointing pointing;
    pointing.Clicked({4, 4});
    pointing.Picked(Cathode, 0);
    // The second argument says that Ctrl is held. PickDue is skipped in this test, as Picked
    // answers a waiting click without it.
    pointing.Clicked({5, 5}, true);
    EXPECT_TRUE(pointing.Picked(Anode, 1));
    pointing.Clicked({6, 6}, true);
    EXPECT_TRUE(pointing.Picked(Screen, 2));
    EXPECT_EQ(pointing.Chosen(), (std::vector<int>{Cathode, Anode, Screen}));
    EXPECT_EQ(pointing.Selected(), Cathode) << "the strip goes on telling of the first";
    pointing.Clicked({9, 9}, true);
    EXPECT_FALSE(pointing.Picked(PartMarks::Unmarked, 3)) << "beside the model it keeps the choice";
    EXPECT_EQ(pointing.Chosen(), (std::vector<int>{Cathode, Anode, Screen}));
    pointing.Clicked({4, 4}, true);
    // Cathode is already chosen, so the Ctrl-click takes it out and {Cathode, Anode, Screen}
    // becomes {Anode, Screen}.
    EXPECT_TRUE(pointing.Picked(Cathode, 4));
    EXPECT_EQ(pointing.Chosen(), (std::vector<int>{Anode, Screen}));
    pointing.Clicked({4, 4});
    EXPECT_TRUE(pointing.Picked(Cathode, 5));
    EXPECT_EQ(pointing.Chosen(), std::vector<int>{Cathode}) << "a plain click chooses one again";
}

} // namespace
