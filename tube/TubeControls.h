#pragma once

#include <QString>

// The arithmetic behind the tube's controls on the control panel.

enum class DeflectionAxis { Horizontal, Vertical };

struct TrackRange {
    int minimum = 0;
    int maximum = 0;

    bool operator==(const TrackRange &) const = default;
};

// The deflection track's range for the tube kind: the television tube's lattice has 59 columns
// and 179 rows, the Braun tube moves in per cent.
TrackRange DeflectionTrackRange(DeflectionAxis axis, bool braunTube);

// horizontalLbl's or verticalLbl's caption for the position, in per cent of the kind's maximum.
QString DeflectionLabelText(DeflectionAxis axis, int position, bool braunTube);

// The caption check boxes of the "Options Tube" page.
enum class CaptionCheckBox { Kathode, Anode, Ablenkung, Leuchtschirm };

// The part's name while ticked, its number while not.
QString CaptionCheckBoxText(CaptionCheckBox box, bool checked);

// EinschaltenBtn's caption while down (on) or up.
QString PowerButtonText(bool down);

struct DeflectionPositions {
    int horizontal = 0;
    int vertical = 0;

    bool operator==(const DeflectionPositions &) const = default;
};

// One tick of the automatic deflection: along the row towards the horizontal maximum, then back
// to the minimum and one row down, and back to the top after the last row. Steps stop at the
// limits as the tracks do.
DeflectionPositions NextAutoDeflection(int horizontal, int horizontalMin, int horizontalMax, int vertical,
                                       int verticalMin, int verticalMax, int step);
