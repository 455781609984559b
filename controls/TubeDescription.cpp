/*
 * Describes the tube in a fixed order: which tube it is, how far its electrons get, where the beam
 * lands and, for a colour tube with its mask on, what the mask does. The helpers share no state
 * beyond the options they are given. Those must come from a finished state, because the landing
 * place is worked out against the maxima of the deflection tracks. Power and beam progress also
 * decide whether the landing is told as a fact or as what a beam would do.
 */
#include "ModelDescription.h"

#include "BeamMeasures.h"

#include <QCoreApplication>
#include <cmath>

namespace {

QString WhatTube(const TubeOptions &options)
{
    // Kind 0 means plates; any other value is described as coils.
    const bool plates = options.deflectionKind == 0;
    if (options.braunTube)
        return plates ? QCoreApplication::translate("ModelDescription", "A Braun tube: one electron beam, bent by the electric field between deflection plates.")
                      : QCoreApplication::translate("ModelDescription", "A Braun tube: one electron beam, bent by the magnetic field of deflection coils.");
    return plates ? QCoreApplication::translate("ModelDescription", "A colour television tube: three electron beams, for red, green and blue, bent by the "
                       "electric field between deflection plates.")
                  : QCoreApplication::translate("ModelDescription", "A colour television tube: three electron beams, for red, green and blue, bent by the "
                       "magnetic field of deflection coils.");
}

// The Braun tube's sentence or the colour tube's, which speaks of three cathodes and beams.
QString OneOrThree(const TubeOptions &options, const char *oneBeam, const char *threeBeams)
{
    // Both texts reach translate through a variable, where the tool that collects translatable
    // strings can't see them. Callers therefore wrap each literal in QT_TRANSLATE_NOOP.
    return QCoreApplication::translate("ModelDescription", options.braunTube ? oneBeam : threeBeams);
}

QString HowFarTheElectronsGet(const TubeOptions &options)
{
    // Power comes before progress: with the power off, beamProgress is not looked at, whatever it
    // holds.
    if (!options.powerOn)
        return OneOrThree(options, QT_TRANSLATE_NOOP("ModelDescription", "The power is off: the cathode gives off no electrons."),
                          QT_TRANSLATE_NOOP("ModelDescription", "The power is off: the cathodes give off no electrons."));
    switch (options.beamProgress) {
    case 0: return QCoreApplication::translate("ModelDescription", "The power is on; the electrons' way is not shown yet.");
    case 1:
        return OneOrThree(options, QT_TRANSLATE_NOOP("ModelDescription", "The power is on: the hot cathode gives off electrons."),
                          QT_TRANSLATE_NOOP("ModelDescription", "The power is on: the hot cathodes give off electrons."));
    // One sentence serves both tubes from here on, as it names neither cathodes nor beams.
    case 2: return QCoreApplication::translate("ModelDescription", "The power is on: the electrons have come as far as the deflection unit.");
    // Stage 3 and above: the same limit WhereTheBeamLands uses for a beam that reaches the screen,
    // so the two must change together.
    default: break;
    }
    return QCoreApplication::translate("ModelDescription", "The power is on: the electrons fly all the way to the screen.");
}

// As seen from the front, from the middle of the screen towards its edge: a track at its
// maximum bends the beam to the edge at the reference anode voltage, and the voltage scales that.
int ShareOfTheWay(int position, int maximum, const TubeOptions &options)
{
    // A maximum of 0 would divide by zero and counts as no deflection. The sign is dropped here,
    // and the callers read the side from the track itself. Example: position -50 of a maximum of
    // 100 gives 50 at a factor of 1, and 40 at a factor of 0.8.
    return maximum == 0 ? 0
                        : static_cast<int>(std::lround(100.0 * std::abs(position) / maximum * DeflectionFactor(options)));
}

QString Sideways(const TubeOptions &options)
{
    const int share = ShareOfTheWay(options.horizontal, options.horizontalMax, options);
    // The rounded share is tested, not the track: 1 of a maximum of 300 at a factor of 1 is 0.33,
    // rounds to 0 and is told as the middle instead of as 0 % of the way to an edge.
    if (share == 0)
        return QCoreApplication::translate("ModelDescription", "in the middle from left to right");
    return (options.horizontal > 0 ? QCoreApplication::translate("ModelDescription", "%1 % of the way to the right edge") : QCoreApplication::translate("ModelDescription", "%1 % of the way to the left edge"))
        .arg(share);
}

QString UpOrDown(const TubeOptions &options)
{
    const int share = ShareOfTheWay(options.vertical, options.verticalMax, options);
    if (share == 0)
        return QCoreApplication::translate("ModelDescription", "in the middle from top to bottom");
    // Positive is up, as positive is right in Sideways.
    return (options.vertical > 0 ? QCoreApplication::translate("ModelDescription", "%1 % of the way to the top edge") : QCoreApplication::translate("ModelDescription", "%1 % of the way to the bottom edge"))
        .arg(share);
}

QString WhereTheBeamLands(const TubeOptions &options)
{
    // False when the power is off or the electrons stop earlier. The sentences below then say
    // "would", so that they don't contradict what HowFarTheElectronsGet has just said.
    const bool reachesScreen = options.powerOn && options.beamProgress >= 3;
    // Both tracks at 0 get a sentence of their own and need no measuring.
    if (options.horizontal == 0 && options.vertical == 0)
        return reachesScreen
                   ? OneOrThree(options, QT_TRANSLATE_NOOP("ModelDescription", "The beam is not deflected and lands in the middle of the screen."),
                                QT_TRANSLATE_NOOP("ModelDescription", "The beams are not deflected and land in the middle of the screen."))
                   : QCoreApplication::translate("ModelDescription", "The deflection is off: a beam would land in the middle of the screen.");
    // Only a beam that stops at the screen goes on to the shares below. On the glass of the funnel
    // or neck it never gets to the screen, so a share of the way to its edge would make no sense.
    switch (MeasureBeam(options).stop) {
    case BeamStop::Screen: break;
    case BeamStop::Funnel:
        return reachesScreen
                   ? OneOrThree(options, QT_TRANSLATE_NOOP("ModelDescription", "The beam is bent beyond the screen and hits the glass of the funnel."),
                                QT_TRANSLATE_NOOP("ModelDescription", "The beams are bent beyond the screen and hit the glass of the funnel."))
                   : QCoreApplication::translate("ModelDescription", "The deflection would bend a beam beyond the screen, onto the glass of the funnel.");
    case BeamStop::Neck:
        return reachesScreen
                   ? OneOrThree(options, QT_TRANSLATE_NOOP("ModelDescription", "The beam is bent beyond the screen and hits the glass of the neck."),
                                QT_TRANSLATE_NOOP("ModelDescription", "The beams are bent beyond the screen and hit the glass of the neck."))
                   : QCoreApplication::translate("ModelDescription", "The deflection would bend a beam beyond the screen, onto the glass of the neck.");
    }
    // The two-argument arg fills %1 and %2 together: sideways first, then up or down. A
    // translation may swap the places but has to keep both.
    return (reachesScreen ? OneOrThree(options, QT_TRANSLATE_NOOP("ModelDescription", "Looking at the screen from in front, the beam lands %1 and %2."),
                                       QT_TRANSLATE_NOOP("ModelDescription", "Looking at the screen from in front, the beams land %1 and %2."))
                          : QCoreApplication::translate("ModelDescription", "Looking at the screen from in front, a beam would land %1 and %2."))
        .arg(Sideways(options), UpOrDown(options));
}

QString WhatTheMaskDoes(const TubeOptions &options)
{
    // The mask is told of only for the colour tube, even if shadowMask is set on a Braun tube. The
    // text brings its own leading space, so an empty result leaves no gap at the end.
    if (options.braunTube || !options.shadowMask)
        return {};
    return QLatin1Char(' ') + QCoreApplication::translate("ModelDescription", "The shadow mask hangs before the screen: each beam reaches its holes from its own "
                                  "direction and so lands only on dots of its own colour; the mask stops the rest of the electrons.");
}

} // namespace

QString TubeDescription(const TubeOptions &options)
{
    return WhatTube(options) + QLatin1Char(' ') + HowFarTheElectronsGet(options) + QLatin1Char(' ') +
           WhereTheBeamLands(options) + WhatTheMaskDoes(options);
}
