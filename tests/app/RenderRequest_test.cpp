/*
 * Checks in the test's own process how command-line options become a RenderRequest; no picture is
 * drawn. Parse registers the options, parses the arguments and hands the parser to
 * ParseRenderRequest; the tests then compare the request's fields with the values a window or its
 * panel would hold. Parse expects an empty error, so the refused highlights at the end go through
 * the same steps by hand and look at the error instead.
 */
#include "RenderRequest.h"

#include "SubpixelValues.h"

#include <QCommandLineParser>
#include <gtest/gtest.h>

namespace {

RenderParse Parse(QStringList arguments)
{
    QCommandLineParser parser;
    AddRenderOptions(parser);
    // QCommandLineParser takes the first entry for the program's name and does not read it as an
    // option.
    arguments.prepend(QStringLiteral("veloran"));
    // parse() reports failure by its return value; process() would end the test program on a bad
    // option.
    EXPECT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
    RenderParse parse = ParseRenderRequest(parser);
    // Marks the test as failed but still returns, so the caller's own checks run as well.
    EXPECT_EQ(parse.error, QString());
    return parse;
}

} // namespace

TEST(RenderRequest, DefaultsAreThoseOfAFreshlyOpenedWindow)
{
    for (const auto &[model, kind] : {std::pair{"tube", DisplayKind::Tube}, std::pair{"lcd", DisplayKind::Lcd},
                                      std::pair{"plasma", DisplayKind::Plasma}}) {
        const RenderRequest request = Parse({"--render", model, "--output", "x.png"}).request;
        EXPECT_EQ(request.kind, kind);
        EXPECT_EQ(request.pose, InitialPose(kind));
        EXPECT_EQ(request.size, QSize(TraitsOf(kind).clientWidth, TraitsOf(kind).clientHeight));
        EXPECT_TRUE(request.orthographic);
    }
}

TEST(RenderRequest, OptionsBecomeWhatThePanelWouldHold)
{
    // The projection buttons tick "3D Model", which a later --set can untick.
    EXPECT_TRUE(Parse({"--render", "tube", "--output", "x", "--perspective"}).request.tube.model3D);
    EXPECT_FALSE(Parse({"--render", "tube", "--output", "x", "--perspective"}).request.orthographic);
    EXPECT_FALSE(
        Parse({"--render", "tube", "--output", "x", "--perspective", "--set", "Model3DCheck=0"}).request.tube.model3D);

    // Either tube-kind button chooses the television tube and its narrower tracks.
    for (const char *setting : {"TVBtn=1", "BraunBtn=0"}) {
        // -29 is the last value of the television tube's horizontal track, so it must come through
        // unchanged.
        const TubeOptions tv = Parse({"--render", "tube", "--output", "x", "--set", setting, "--set",
                                      "horizontalTrack=-29"}).request.tube;
        EXPECT_FALSE(tv.braunTube) << setting;
        EXPECT_EQ(tv.horizontal, -29);
        EXPECT_EQ(tv.horizontalMax, 29);
        EXPECT_EQ(tv.verticalMax, 89);
    }

    // The view presets turn the model and keep its place and scale.
    const ViewPose front = Parse({"--render", "lcd", "--output", "x", "--view", "front"}).request.pose;
    ViewPose expected = InitialPose(DisplayKind::Lcd);
    expected.RotationY = -90;
    EXPECT_EQ(front, expected);
    const ViewPose pose = Parse({"--render", "plasma", "--output", "x", "--pose", "1.5,-2,3,4,5,-6,0.25"}).request.pose;
    // The seven numbers fill ViewPose in the order of its members; 1.5 and 0.25 are exact in
    // binary, so == is enough.
    EXPECT_EQ(pose, (ViewPose{1.5f, -2, 3, 4, 5, -6, 0.25f}));

    const RenderRequest lcd = Parse({"--render", "lcd", "--output", "x", "--set", "fullSizedPixels=1", "--set",
                                     "ShowPixelG=0", "--set", "LCDColorB=55"}).request;
    EXPECT_TRUE(lcd.lcdFullSize);
    EXPECT_FALSE(lcd.lcd.showPixelG);
    EXPECT_EQ(ValueOf(lcd.lcd, SubpixelKind::Blue), 55);
}

TEST(RenderRequest, FramesSweepTheBeamAsTheAutomaticDeflectionDoes)
{
    struct Case {
        QStringList arguments;
        int horizontal, vertical;
    };
    // Each frame adds the step (1 by default) to the horizontal track, stopping at its end; a
    // frame that starts at the end goes to the row's start and lowers the row by the step. From 98
    // with step 3, 101 is cut to 100, then comes -100 in row 0 - 3 = -3. From 99 with three
    // frames: 100, then -100 in row -1, then -99.
    const Case cases[] = {
        // To the row's end, back to its start one row lower, one step on.
        {{"--frames", "3", "--set", "horizontalTrack=99"}, -99, -1},
        {{"--frames", "2", "--set", "horizontalTrack=98", "--set", "AutoAblenkungStep=3"}, -100, -3},
        // After the last row, back to the top.
        {{"--frames", "1", "--set", "horizontalTrack=100", "--set", "verticalTrack=-100"}, -100, 100},
        {{"--frames", "1", "--set", "TVBtn=1", "--set", "horizontalTrack=29", "--set", "verticalTrack=-89"}, -29, 89},
        {{"--frames", "0", "--set", "horizontalTrack=7"}, 7, 0},
    };
    for (const Case &c : cases) {
        const TubeOptions tube =
            Parse(QStringList{"--render", "tube", "--output", "x"} + c.arguments).request.tube;
        EXPECT_EQ(tube.horizontal, c.horizontal) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(tube.vertical, c.vertical) << c.arguments.join(' ').toStdString();
    }
}

TEST(RenderRequest, HighlightNamesPartsByTheirIdsInTheTubeDrawn)
{
    // The beam can be named just while the tube is on, hence EinschaltenBtn=1.
    const RenderRequest braun =
        Parse({"--render", "tube", "--output", "x.png", "--set", "EinschaltenBtn=1", "--highlight", "cathode,electron-beam"})
            .request;
    EXPECT_EQ(braun.highlighted.size(), 2u);
    EXPECT_NE(braun.highlighted[0], braun.highlighted[1]);
    const RenderRequest colour =
        Parse({"--render", "tube", "--output", "x.png", "--set", "TVBtn=1", "--set", "LochmaskeCheck=1", "--highlight",
               "shadow-mask"})
            .request;
    EXPECT_EQ(colour.highlighted.size(), 1u);
    EXPECT_TRUE(Parse({"--render", "plasma", "--output", "x.png"}).request.highlighted.empty());

    struct Refused {
        QStringList arguments;
        const char *named;  // in the message
    };
    const Refused refused[] = {
        // The Braun tube has no shadow mask; the message lists what it has.
        {{"--render", "tube", "--highlight", "shadow-mask"}, "cathode, anode, deflection-plates"},
        // Nor, while it is off, a beam.
        {{"--render", "tube", "--highlight", "electron-beam"}, "(cathode, anode, deflection-plates, glass-bulb, screen)"},
        {{"--render", "lcd", "--highlight", "polarizer-rear,bogus"}, "\"bogus\""},
        {{"--render", "plasma", "--highlight", "address-electrode", "--seconds", "2", "--output", "x.mp4"},
         "for pictures"},
    };
    for (const Refused &r : refused) {
        QCommandLineParser parser;
        AddRenderOptions(parser);
        QStringList arguments = QStringList{"veloran"} + r.arguments;
        // A missing --output is refused too; adding one keeps that from being the error read here.
        // The row with --seconds brings its own.
        if (!arguments.contains("--output"))
            arguments << "--output" << "x.png";
        // The parser itself must accept the row, so that the refusal comes from
        // ParseRenderRequest.
        ASSERT_TRUE(parser.parse(arguments));
        const QString error = ParseRenderRequest(parser).error;
        EXPECT_TRUE(error.contains(r.named)) << error.toStdString();
    }
}
