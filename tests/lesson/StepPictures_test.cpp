// A built-in step's picture shows what its text names, where a pixel count can tell.
#include "ControlledScene.h"
#include "FrameSetup.h"
#include "LessonFile.h"
#include "ModelScene.h"
#include "PartPick.h"
#include "PictureRender.h"
#include "PictureTarget.h"

#include <QFileInfo>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

namespace {

const LessonStep &BuiltInStep(const QString &name, int number)
{
    static std::map<QString, Lesson> lessons;
    if (!lessons.count(name))
        for (const QString &file : BuiltInLessonFiles())
            if (QFileInfo(file).fileName() == name)
                lessons[name] = LoadLessonFile(file).lesson;
    return lessons.at(name).steps.at(static_cast<std::size_t>(number - 1));
}

// The step's picture at the model window's size, and which part each of its pixels shows.
struct StepPicture {
    QImage picture;
    std::vector<int> ids;  // bottom row first
    PartTable parts;
    QPointF origin;        // where the model's origin is drawn, in the picture's pixels

    bool Shows(const char *part, int x, int y) const
    {
        return ids[static_cast<std::size_t>(picture.height() - 1 - y) * picture.width() + x] ==
               parts.ById(part)->mark;
    }

    int PixelsOf(const char *part) const
    {
        const int mark = parts.ById(part)->mark;
        return static_cast<int>(std::count(ids.begin(), ids.end(), mark));
    }
};

StepPicture PictureOf(const LessonStep &step)
{
    const StepState state = ResolveStep(step).state;
    const std::unique_ptr<ModelScene> scene = MakeControlledScene(state.model, state.controls);
    PictureRequest request;
    request.kind = state.model;
    request.pose = state.pose;
    request.orthographic = state.orthographic;
    request.size = QSize(TraitsOf(state.model).clientWidth, TraitsOf(state.model).clientHeight);
    request.highlighted = state.highlighted;
    const std::unique_ptr<PictureTarget> target = MakeStandalonePictureTarget(request.size);
    EXPECT_EQ(PrepareOffscreenScene(*scene, VELORAN_SOURCE_DATA_DIR "/"), QString());
    StepPicture result;
    result.picture = RenderPicture(*target, *scene, request);
    PrepareFrame(request.kind, request.pose, request.size.width(), request.size.height(), request.orthographic);
    result.ids = DrawPartIds(*scene, request.kind, request.pose, QRect(QPoint(0, 0), request.size));
    BeginModelView(request.kind, request.pose);
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x, y, z;
    gluProject(0, 0, 0, modelView, projection, viewport, &x, &y, &z);
    result.origin = QPointF(x, request.size.height() - y);
    result.parts = scene->Parts();
    target->MakeCurrent();
    scene->ReleaseSceneResources();
    return result;
}

enum Hue { Red, Green, Blue, NoHue };

Hue HueOf(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (r > 150 && g < 80 && b < 80)
        return Red;
    if (g > 150 && r < 80 && b < 80)
        return Green;
    if (b > 150 && r < 80 && g < 80)
        return Blue;
    return NoHue;
}

} // namespace

// "They cross in the hole and fan out behind it": in the close-up of one mask hole the beams,
// each in its gun's colour, come in from the left, meet at the hole and end on three dots of
// their colours, apart from each other, behind it.
TEST(StepPictures, TheColourTubesCloseUpShowsThreeBeamsCrossingInAHoleAndTheirOwnDots)
{
    for (const int number : {7, 8}) {
        SCOPED_TRACE("step " + std::to_string(number));
        const StepPicture step = PictureOf(BuiltInStep(QStringLiteral("02-colour-tube.veloran"), number));
        const QPointF hole = step.origin;
        std::array<int, 3> atHole{}, comingIn{}, dotPixels{};
        std::array<QPointF, 3> dotSum{};
        for (int y = 0; y < step.picture.height(); ++y)
            for (int x = 0; x < step.picture.width(); ++x) {
                const Hue hue = HueOf(step.picture.pixel(x, y));
                if (hue == NoHue)
                    continue;
                if (step.Shows("electron-beams", x, y)) {
                    atHole[hue] += std::hypot(x - hole.x(), y - hole.y()) < 12;
                    comingIn[hue] += x < hole.x() - 80;
                } else if (step.Shows("phosphor-dots", x, y)) {
                    ++dotPixels[hue];
                    dotSum[hue] += QPointF(x, y);
                }
            }
        for (const Hue hue : {Red, Green, Blue}) {
            SCOPED_TRACE("colour " + std::to_string(hue));
            EXPECT_GT(atHole[hue], 0) << "the beam passes the hole";
            EXPECT_GT(comingIn[hue], 20) << "coming in from the left";
            ASSERT_GT(dotPixels[hue], 100) << "and ends on its own dot";
            EXPECT_GT(dotSum[hue].x() / dotPixels[hue], hole.x() + 20) << "behind the mask";
        }
        for (const auto &[a, b] : {std::pair{Red, Green}, std::pair{Green, Blue}, std::pair{Blue, Red}}) {
            const QPointF apart = dotSum[a] / dotPixels[a] - dotSum[b] / dotPixels[b];
            EXPECT_GT(std::hypot(apart.x(), apart.y()), 15) << "dots " << a << " and " << b << " apart";
        }
    }
}

// "The second polarizing filter ... is turned by 90 degrees against the first": both filters'
// faces, and so their slits, are seen, not one of them edge-on.
TEST(StepPictures, TheLcdStepsOnCrossedFiltersShowBothFiltersFaces)
{
    for (const int number : {5, 7}) {
        SCOPED_TRACE("step " + std::to_string(number));
        const StepPicture step = PictureOf(BuiltInStep(QStringLiteral("03-lcd-pixel.veloran"), number));
        const int picture = static_cast<int>(step.ids.size());
        EXPECT_GT(step.PixelsOf("polarizer-front"), picture / 100) << "not edge-on";
        EXPECT_GT(step.PixelsOf("polarizer-rear"), picture / 400);
    }
}

// "The positive plate (blue) ... the negative (yellow)", "Here the upper plate (blue) is
// positive": the Braun tube's plates show both colours, the blue one above the yellow one.
TEST(StepPictures, TheBraunTubesUpperPlateIsBlueAndTheLowerYellow)
{
    for (const int number : {5, 6, 7}) {
        SCOPED_TRACE("step " + std::to_string(number));
        const StepPicture step = PictureOf(BuiltInStep(QStringLiteral("01-braun-tube.veloran"), number));
        int blue = 0, yellow = 0;
        double blueY = 0, yellowY = 0;
        for (int y = 0; y < step.picture.height(); ++y)
            for (int x = 0; x < step.picture.width(); ++x) {
                if (!step.Shows("deflection-plates", x, y))
                    continue;
                const QRgb p = step.picture.pixel(x, y);
                if (HueOf(p) == Blue) {
                    ++blue;
                    blueY += y;
                } else if (qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) < 80) {
                    ++yellow;
                    yellowY += y;
                }
            }
        ASSERT_GT(blue, 50);
        ASSERT_GT(yellow, 50);
        EXPECT_LT(blueY / blue, yellowY / yellow) << "blue above";
    }
}

// Where a step's text says whether light leaves the LCD's front filter, the picture draws it
// leaving or draws none: "nothing passes", "passes: the subpixel is bright", "dark".
TEST(StepPictures, TheLcdDrawsLightLeavingJustWhereItsStepSaysItPasses)
{
    const struct {
        int step;
        bool leaves;
    } cases[] = {{4, false}, {5, false}, {7, true}, {8, true}, {9, false}, {11, false}, {12, true}, {13, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        const StepPicture step = PictureOf(BuiltInStep(QStringLiteral("03-lcd-pixel.veloran"), c.step));
        EXPECT_EQ(step.PixelsOf("light-leaving") > 200, c.leaves) << step.PixelsOf("light-leaving");
    }
}
