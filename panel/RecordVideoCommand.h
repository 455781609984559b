#pragma once

#include "Recording.h"
#include "RecordVideoDialog.h"

#include <QString>
#include <optional>
#include <string>

class QWidget;

// The whole "Record Video..." command for a model in the state the request holds: the dialog,
// then the recording with a progress dialog that can cancel it, then why it failed, if it did.
// A video is proposed in the folder the last one went to. The recording draws offscreen and
// needs no model window: parent is one that outlives the recording, over which its progress shows.
void RecordVideoInteractively(QWidget *parent, RecordingRequest request, const AnimationOffers &offers,
                              const std::string &dataFolder);
