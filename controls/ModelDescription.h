#pragma once

#include "DisplayKind.h"
#include "LcdOptions.h"
#include "ModelControls.h"
#include "PlasmaOptions.h"
#include "TubeOptions.h"
#include "ViewPose.h"

#include <QString>

// What a model window shows now, in sentences a screen reader speaks as the window's
// description, in the program's language (context "ModelDescription").

// The model's own state: two or three sentences.
QString TubeDescription(const TubeOptions &options);
QString LcdDescription(const LcdOptions &options);
QString PlasmaDescription(const PlasmaOptions &options);

// The direction the model is seen from: a view button's, or one of the user's own.
QString ViewDescription(const ViewPose &pose, bool orthographic);

// All of it: the model's state, the view and the selected part (by its mark), if any.
QString ModelDescription(DisplayKind kind, const ControlState &state, const ViewPose &pose, bool orthographic,
                         int selectedPart);
