/*
 * Pins which captions the tube gets, and where, for both tube kinds. The Captions helper ticks or
 * unticks all four boxes together, and the tests hand its options to TubeCaptionLabels; the last
 * test then ticks a single box by hand. Comparing whole vectors fixes the number and the order of
 * the labels too.
 */
#include "TubeCaptions.h"

#include <gtest/gtest.h>

namespace {

TubeOptions Captions(bool braunTube, bool ticked, int deflectionKind = 0)
{
    TubeOptions options;
    options.braunTube = braunTube;
    options.showCaptions = true;
    options.cathodeCaption = ticked;
    options.anodeCaption = ticked;
    options.deflectionCaption = ticked;
    options.screenCaption = ticked;
    options.deflectionKind = deflectionKind;
    return options;
}

} // namespace

TEST(TubeCaptionLabels, NumbersWhileUnticked)
{
    EXPECT_EQ(TubeCaptionLabels(Captions(true, false)), (std::vector<CaptionLabel>{
                                                            {u"1", -8, -1.7f, 0.5f},
                                                            {u"2", -6, -1.7f, 0.5f},
                                                            {u"3", -2.3f, -1.9f, 0.4f},
                                                            {u"4", 7.5f, -4.5f, 0.4f},
                                                        }));
    // The television tube has five labels for four check boxes: the deflection box governs both
    // 3s. The anode's label also sits elsewhere, at 1.5, 2 instead of -6, -1.7.
    EXPECT_EQ(TubeCaptionLabels(Captions(false, false)), (std::vector<CaptionLabel>{
                                                             {u"1", -8, -1.7f, 0.5f},
                                                             {u"2", 1.5f, 2, 0.5f},
                                                             {u"3", -2.3f, -1.9f, 0.4f},
                                                             {u"3", -5, 2, 0.4f},
                                                             {u"4", 7.5f, -4.5f, 0.4f},
                                                         }));
}

TEST(TubeCaptionLabels, NamesWhileTicked)
{
    // A name has a smaller first coordinate than the number it replaces, such as 4.2 instead of
    // 7.5 for the screen, so ticking a box changes position as well as text.
    EXPECT_EQ(TubeCaptionLabels(Captions(true, true)), (std::vector<CaptionLabel>{
                                                           {u"Incandescent Cathode", -9.6f, -2.5f, 0.5f},
                                                           {u"Anode", -6.3f, -1.7f, 0.5f},
                                                           {u"Electrodes", -3, -1.9f, 0.4f},
                                                           {u"Fluorescent Screen", 4.2f, -4.5f, 0.4f},
                                                       }));
    // Kind 1 turns Electrodes into Coils, while Convergence Coil reads the same for kind 0 in the
    // test below.
    EXPECT_EQ(TubeCaptionLabels(Captions(false, true, 1)), (std::vector<CaptionLabel>{
                                                               {u"Incandescent Cathodes", -9.6f, -2.5f, 0.5f},
                                                               {u"Anode", 1, 2, 0.5f},
                                                               {u"Coils", -2.75f, -1.9f, 0.4f},
                                                               {u"Convergence Coil", -6.5f, 2, 0.4f},
                                                               {u"Fluorescent Screen", 4.2f, -4.5f, 0.4f},
                                                           }));
}

TEST(TubeCaptionLabels, EachCheckBoxSwitchesOnlyItsOwnCaption)
{
    TubeOptions options = Captions(false, false);
    // This one box must rename labels 2 and 3 together and leave the other three as numbers.
    options.deflectionCaption = true;
    const auto labels = TubeCaptionLabels(options);
    // An ASSERT, because the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0].text, u"1");
    EXPECT_EQ(labels[1].text, u"2");
    EXPECT_EQ(labels[2].text, u"Electrodes");
    EXPECT_EQ(labels[3].text, u"Convergence Coil");
    EXPECT_EQ(labels[4].text, u"4");
}
