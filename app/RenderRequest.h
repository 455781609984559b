#pragma once

#include "DisplayKind.h"
#include "LcdOptions.h"
#include "PlasmaOptions.h"
#include "SceneColours.h"
#include "TubeOptions.h"
#include "ViewPose.h"

#include <QSize>
#include <QString>
#include <optional>

class QCommandLineParser;

// One picture the command line asks for: the model's options, pose and projection as the control
// panel would hold them after the same clicks, and where the picture goes.
struct RenderRequest {
    DisplayKind kind = DisplayKind::Tube;
    QSize size;
    QString output;
    ViewPose pose;
    bool orthographic = true;
    TubeOptions tube;
    LcdOptions lcd;
    bool lcdFullSize = false;  // fullSizedPixels
    PlasmaOptions plasma;
    std::optional<ColourScheme> colours;  // --colours; without it the remembered choice
};

// --render and its companions: --size, --output, --set, --view, --perspective, --pose, --frames;
// and --colours, which the program's run takes too.
void AddRenderOptions(QCommandLineParser &parser);

// --colours, for a picture or the program's run: the scheme it names, or none when it is not
// given; the usage error when it names none.
QString ParseColours(const QCommandLineParser &parser, std::optional<ColourScheme> &colours);

// Whether the command line asks for a picture; and, when it does not, the first of --render's
// companions (--size, --set...) that it gives all the same, or an empty string.
bool AsksForRender(const QCommandLineParser &parser);
QString StrayRenderOption(const QCommandLineParser &parser);

struct RenderParse {
    RenderRequest request;
    QString error;  // empty when the request is good; otherwise a usage error naming the culprit
};

// Reads a parser that has parsed the arguments. Every control value is checked against the
// control's range; --frames runs that many ticks of the tube's automatic deflection.
RenderParse ParseRenderRequest(const QCommandLineParser &parser);
