// Runs at the scale of QT_SCALE_FACTOR (ctest runs it at 1, 1.5 and 2): each model window's
// picture, brought back to the window's logical size, must match the same scene drawn at scale 1.
#include "PanelFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "LCDForm.h"
#include "PlasmaForm.h"
#include "FrameSetup.h"
#include "LcdScene.h"
#include "OffscreenGl.h"
#include "PlasmaScene.h"
#include "TubeScene.h"

#include <QCheckBox>
#include <cmath>
#include <functional>

namespace {

double ExpectedRatio()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

// How far two pictures of the same size are apart.
struct Difference {
    double mean = 0;           // difference per channel, averaged over all pixels
    double differingShare = 0; // share of pixels whose grey differs by more than an eighth
    double inkRatio = 0;       // sum of brightness, actual over expected
};

Difference Compare(const QImage &actual, const QImage &expected)
{
    double total = 0, differing = 0, inkActual = 0, inkExpected = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            total += (std::abs(qRed(a) - qRed(e)) + std::abs(qGreen(a) - qGreen(e)) + std::abs(qBlue(a) - qBlue(e))) / 3.0;
            differing += std::abs(qGray(a) - qGray(e)) > 32;
            inkActual += qRed(a) + qGreen(a) + qBlue(a);
            inkExpected += qRed(e) + qGreen(e) + qBlue(e);
        }
    const double pixels = expected.width() * expected.height();
    return {total / pixels, differing / pixels, inkActual / inkExpected};
}

struct KindCase {
    const char *name;
    QPushButton *TSettingsForm::*button;
    DisplayKind kind;
    std::function<std::unique_ptr<ModelScene>(TSettingsForm &)> makeScene;
    std::function<DisplayWindow *(TSettingsForm &)> window;
};

const KindCase Kinds[] = {
    {"tube", &TSettingsForm::SpeedButton1, DisplayKind::Tube,
     [](TSettingsForm &f) { return std::make_unique<TubeScene>([&f] { return f.CurrentTubeOptions(); }); },
     [](TSettingsForm &f) -> DisplayWindow * { return f.BraunForm.data(); }},
    {"LCD", &TSettingsForm::SpeedButton2, DisplayKind::Lcd,
     [](TSettingsForm &f) { return std::make_unique<LcdScene>([&f] { return f.CurrentLcdOptions(); }); },
     [](TSettingsForm &f) -> DisplayWindow * { return f.LCDForm.data(); }},
    {"plasma", &TSettingsForm::SpeedButton3, DisplayKind::Plasma,
     [](TSettingsForm &f) { return std::make_unique<PlasmaScene>([&f] { return f.CurrentPlasmaOptions(); }); },
     [](TSettingsForm &f) -> DisplayWindow * { return f.PlasmaForm.data(); }},
};

} // namespace

TEST_F(PanelTest, EveryModelWindowDrawsAtItsDevicePixelsLikeTheScaleOnePicture)
{
    // The power and the light on, so that beams and light stages are in the pictures too.
    form->EinschaltenBtn->click();
    form->LCDTurnedOn->setChecked(true);
    for (const KindCase &kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Click(form.get()->*kind.button);
        DisplayWindow *window = kind.window(*form);
        ASSERT_TRUE(window);
        Settle(300);
        DisplaySurface *surface = window->Surface();
        ASSERT_DOUBLE_EQ(surface->devicePixelRatioF(), ExpectedRatio());
        const QSize logical = surface->size();
        const QImage shot = surface->grabFramebuffer();
        ASSERT_EQ(shot.size(), surface->PixelSize());
        const QImage halved = shot.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);

        QImage expected;
        {
            OffscreenGl gl(logical.width(), logical.height());
            SetBaseGlState();
            std::unique_ptr<ModelScene> scene = kind.makeScene(*form);
            scene->LoadSceneResources(DefaultTextureEnvironment());
            // Two frames: the scenes leave line widths behind for the frames after the first.
            for (int frame = 0; frame < 2; ++frame) {
                PrepareFrame(kind.kind, window->Pose(), logical.width(), logical.height(), true);
                scene->DrawScene();
            }
            expected = gl.grab().convertToFormat(QImage::Format_RGB32);
            scene->ReleaseSceneResources();
        }
        const Difference d = Compare(halved, expected);
        EXPECT_LT(d.mean, 2.0);
        EXPECT_NEAR(d.inkRatio, 1.0, 0.1);
        // Outlines one device pixel thin instead of scaled show here. Between device pixels, at
        // a fractional ratio, edges cannot match as closely.
        const bool wholeRatio = ExpectedRatio() == std::floor(ExpectedRatio());
        EXPECT_LT(d.differingShare, wholeRatio ? 0.008 : 0.015);
        if (HasFailure()) {
            shot.save(QStringLiteral("highdensity-%1-actual.png").arg(kind.name));
            expected.save(QStringLiteral("highdensity-%1-expected.png").arg(kind.name));
        }
    }
}

