#pragma once

#include "Recording.h"
#include "RecordVideoDialog.h"

#include <QString>
#include <optional>
#include <string>

class QWidget;

// The whole "Record Video..." command for a model in the state the request holds: the dialog,
// then the recording with a progress dialog that can cancel it, then why it failed, if it did.
// folder is where the last video went, proposed again for the next one.
void RecordVideoInteractively(QWidget *parent, RecordingRequest request, const AnimationOffers &offers,
                              const std::string &dataFolder, QString &folder);
