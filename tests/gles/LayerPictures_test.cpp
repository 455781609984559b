// Every picture the picture tests draw, drawn once with the system's OpenGL 1.1 and once through
// the OpenGL ES 2.0 layer, must look the same.
#include "PictureMatch.h"
#include "PictureStates.h"
#include "PictureTarget.h"
#include "RenderCommand.h"
#include "RenderRequest.h"

#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The picture tests' size; a few states also twice as large, where outlines are wider.
constexpr QSize Normal(640, 480);
constexpr QSize Large(1280, 960);

// A part of each model to highlight, so that the id pass and the highlight are drawn too.
QString HighlightedPart(const QStringList &arguments)
{
    if (arguments.front() == "tube")
        return QStringLiteral("anode");
    if (arguments.front() == "lcd")
        return QStringLiteral("polarizer-rear");
    return QStringLiteral("address-electrode");
}

QImage Render(const QStringList &arguments, QSize size, bool throughLayer)
{
    SetPicturesThroughLayer(throughLayer);
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("picture.png"));
    QCommandLineParser parser;
    AddRenderOptions(parser);
    EXPECT_TRUE(parser.parse(QStringList{"veloran", "--render"} + arguments +
                             QStringList{"--size", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "--output",
                                         output}))
        << parser.errorText().toStdString();
    const RenderParse parse = ParseRenderRequest(parser);
    EXPECT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    EXPECT_EQ(RunRenderCommand(parse.request), 0);
    SetPicturesThroughLayer(true);
    return QImage(output).convertToFormat(QImage::Format_RGB32);
}

struct PictureCase {
    std::string name;
    QStringList arguments;
    QSize size = Normal;
};

std::vector<PictureCase> Cases()
{
    std::vector<PictureCase> cases;
    for (const ModelState &state : States) {
        for (const char *scheme : {"normal", "projector"}) {
            const QStringList colours{"--colours", scheme};
            const QStringList highlight{"--highlight", HighlightedPart(state.arguments)};
            cases.push_back({std::string(state.name) + "_" + scheme, state.arguments + colours});
            cases.push_back({std::string(state.name) + "_" + scheme + "_highlighted", state.arguments + colours + highlight});
        }
    }
    for (const char *large : {"BraunBeamTurned", "LcdLightStages", "PlasmaGridTurned"})
        for (const ModelState &state : States)
            if (std::string(state.name) == large)
                cases.push_back({std::string(large) + "_large_highlighted",
                                 state.arguments + QStringList{"--highlight", HighlightedPart(state.arguments)}, Large});
    return cases;
}

void PrintTo(const PictureCase &c, std::ostream *out)
{
    *out << c.name;
}

// Where an outline lies on a face, or two translucent faces lie in one plane, which wins the
// depth test is a matter of rounding, which the two drivers do differently: a few pixels along
// such edges, under this share of the picture, come out in the other's colour. A part drawn
// wrong changes more than that; a single thin line drawn wrong may not, which is why each kind of
// call is also drawn on its own (LayerCalls_test), where no pixel may be out.
constexpr int TiedDepthShare = 250;  // one pixel in this many

class LayerPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(LayerPictures, LookAsOpenGlOneDrawsThem)
{
    const QSize size = GetParam().size;
    const QImage desktop = Render(GetParam().arguments, size, false);
    const QImage layer = Render(GetParam().arguments, size, true);
    ASSERT_EQ(desktop.size(), size);
    ASSERT_EQ(layer.size(), size);
    const int tiedDepthPixels = size.width() * size.height() / TiedDepthShare;
    const Mismatch missing = Unmatched(desktop, layer);
    const Mismatch extra = Unmatched(layer, desktop);
    if (missing.count > tiedDepthPixels || extra.count > tiedDepthPixels) {
        const QString kept = QDir::temp().filePath(QString::fromStdString("veloran-layer-" + GetParam().name));
        desktop.save(kept + "-gl1.png");
        layer.save(kept + "-gles.png");
        ADD_FAILURE() << "saved as " << kept.toStdString() << "-gl1.png and -gles.png";
    }
    std::printf("%s: %d and %d pixels out\n", GetParam().name.c_str(), missing.count, extra.count);
    EXPECT_LE(missing.count, tiedDepthPixels)
        << missing.count << " pixels of OpenGL 1.1's picture the layer's lacks, the first at " << missing.first.x()
        << "," << missing.first.y() << ", up to " << missing.worst << " levels off";
    EXPECT_LE(extra.count, tiedDepthPixels)
        << extra.count << " pixels of the layer's picture OpenGL 1.1's lacks, the first at " << extra.first.x() << ","
        << extra.first.y() << ", up to " << extra.worst << " levels off";
}

INSTANTIATE_TEST_SUITE_P(States, LayerPictures, ::testing::ValuesIn(Cases()),
                         [](const auto &info) { return info.param.name; });

} // namespace
