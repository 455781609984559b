#include "SubfieldTimeline.h"

#include <algorithm>

#include "PlasmaFrames.h"
#include "PlasmaSubfields.h"

namespace {

class SubfieldTimelineTest : public PlasmaFramesTest {
protected:
    void SetUp() override
    {
        PlasmaFramesTest::SetUp();
        scene.LoadSceneResources(env);
    }
    void TearDown() override { scene.ReleaseSceneResources(); }

    QImage Render(const PlasmaOptions &shown)
    {
        return PlasmaFramesTest::Render(scene, {"", InitialPose(DisplayKind::Plasma), true, shown});
    }

    PlasmaScene scene{[this] { return options; }, PlasmaScene::Culling::BoundFrameCost};
};

constexpr int Width = PlasmaFrameWidth;
constexpr int Height = PlasmaFrameHeight;

QRgb At(const QImage &picture, float glX, float glY)
{
    return picture.pixel(static_cast<int>(glX), Height - 1 - static_cast<int>(glY));
}

// The channel whose colour a pixel shows, or -1 for a grey one.
int ColourOf(QRgb pixel)
{
    const int c[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int channel = 0; channel < 3; ++channel)
        if (c[channel] - std::max(c[(channel + 1) % 3], c[(channel + 2) % 3]) > 60)
            return channel;
    return -1;
}

PlasmaOptions WithTimeline(int red, double timeUs = 0, ColourScheme scheme = ColourScheme::Normal, int green = 0)
{
    PlasmaOptions o;
    o.hideRibs = true;  // the channels open to the front
    o.subfieldTimeline = true;
    o.greyLevels = {red, green, 0};
    o.periodTimeUs = timeUs;
    o.colours = scheme;
    return o;
}

// The picture above the timeline's strip, where the cell is.
QImage AboveTheStrip(const QImage &picture)
{
    const TimelineLayout layout = SubfieldTimelineLayout(Width, 1);
    return picture.copy(0, 0, Width, Height - static_cast<int>(layout.band.height) - 1);
}

struct LightSum {
    long long red = 0;
    int violet = 0;  // pixels of red and blue without green: the discharge over the red channel
};
LightSum Light(const QImage &picture)
{
    LightSum sum;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            sum.red += qRed(pixel);
            sum.violet += qBlue(pixel) - qGreen(pixel) > 80 && qRed(pixel) - qGreen(pixel) > 80;
        }
    return sum;
}

} // namespace

// Each subfield's box in a channel's row is filled in its colour exactly where the channel's grey
// level has its bit: red takes the table's levels, green their complement, blue stays at 0.
TEST_F(SubfieldTimelineTest, TheLitSubfieldsOfAGreyLevelAreFilled)
{
    const TimelineLayout layout = SubfieldTimelineLayout(Width, 1);
    for (const ColourScheme scheme : {ColourScheme::Normal, ColourScheme::Projector}) {
        for (const int grey : {0, 1, 5, 128, 255}) {
            SCOPED_TRACE(testing::Message() << "grey level " << grey << (scheme == ColourScheme::Normal ? " on black" : " on white"));
            // The cursor stands at the period's end, away from every box's middle.
            const int levels[] = {grey, 255 - grey, 0};
            const QImage picture = Render(WithTimeline(levels[0], PicturePeriodUs - 1, scheme, levels[1]));
            for (int subfield = 0; subfield < SubfieldCount; ++subfield) {
                const SubfieldSpan span = SubfieldTiming(subfield);
                const float x = layout.XAt((span.start + span.sustainStart) / 2);
                for (int channel = 0; channel < 3; ++channel) {
                    const float y = layout.rowBottom[channel] + layout.rowHeight / 2;
                    const bool lit = SubfieldLit(levels[channel], subfield);
                    EXPECT_EQ(ColourOf(At(picture, x, y)), lit ? channel : -1)
                        << "weight " << SubfieldWeight(subfield) << " row " << channel;
                }
            }
        }
    }
}

// With the timeline on, a channel glows while its subfield is sustained and the subfield is lit:
// red light from the phosphor and the discharge's violet; at any other moment the cell is drawn
// as without the timeline.
TEST_F(SubfieldTimelineTest, TheCellGlowsOnlyInTheSustainPhaseOfALitSubfield)
{
    PlasmaOptions plain;
    plain.hideRibs = true;
    const LightSum dark = Light(AboveTheStrip(Render(plain)));
    const struct {
        int grey;
        double timeUs;
        bool glows;
    } cases[] = {
        {5, 1870, true},                              // weight 1, sustain
        {5, 1000, false},                             // weight 1, addressing
        {5, SubfieldTiming(1).sustainStart + 5, false},  // weight 2 is not lit
        {5, SubfieldTiming(2).sustainStart + 5, true},   // weight 4
        {5, SubfieldTiming(2).start + 5, false},
        {128, SubfieldTiming(7).sustainStart + 100, true},
        {127, SubfieldTiming(7).sustainStart + 100, false},
        {0, SubfieldTiming(7).sustainStart + 100, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "grey level " << c.grey << " at " << c.timeUs << " us");
        const QImage cell = AboveTheStrip(Render(WithTimeline(c.grey, c.timeUs)));
        if (!c.glows) {
            EXPECT_TRUE(cell == AboveTheStrip(Render(plain)));
            continue;
        }
        const LightSum lit = Light(cell);
        EXPECT_GT(lit.red - dark.red, 255 * 2000) << "no red light";
        EXPECT_GT(lit.violet - dark.violet, 1000) << "no discharge";
    }
}

// Off, as by default, neither the grey levels nor the moment change a pixel.
TEST_F(SubfieldTimelineTest, WithoutTheTimelineThePictureIsAsItAlwaysWas)
{
    PlasmaOptions unchanged;
    unchanged.hideRibs = true;
    const QImage plain = Render(unchanged);
    PlasmaOptions moved = WithTimeline(5, 1870);
    moved.subfieldTimeline = false;
    EXPECT_TRUE(Render(moved) == plain);
    EXPECT_FALSE(Render(WithTimeline(5, 1870)) == plain);
}
