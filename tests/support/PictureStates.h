/*
 * A table of named model pictures, each given as the argument list that has --render draw it. A
 * list begins with the model, tube, lcd or plasma, and goes on with control settings and at times
 * a view, a pose or perspective. Code that includes it can loop over States and use the name to
 * tell the pictures apart.
 */
#pragma once

#include <QStringList>

// A model in one of its main states, as --render arguments.
struct ModelState {
    // Different for every entry; keep it so, or two pictures could not be told apart.
    const char *name;
    // Split as on a command line, with an option and its value as separate elements: "--set", then
    // "TVBtn=1". A pose is one element of seven numbers joined by commas.
    QStringList arguments;
};

// Inline, so all sources including the header share one table. Each model comes first with no
// settings at all, then with controls changed. No entry gives both --view and --pose.
inline const ModelState States[] = {
    {"TubeOff", {"tube"}},
    {"BraunBeamTurned", {"tube", "--set", "EinschaltenBtn=1", "--set", "horizontalTrack=40", "--set", "verticalTrack=60",
                         "--pose", "25,-35,0,0,0,-12,1.05"}},
    {"BraunCaptionsPerspective", {"tube", "--set", "EinschaltenBtn=1", "--set", "showCaptionsRoehre=1", "--set",
                                  "KathodeCaption=1", "--set", "AnodeCaption=1", "--set", "AblenkungCaption=1", "--set",
                                  "LeuchtschirmCaption=1", "--perspective"}},
    {"BraunScreenFromFront", {"tube", "--set", "EinschaltenBtn=1", "--set", "horizontalTrack=30", "--view", "front"}},
    {"TelevisionMaskColouredBeams",
     {"tube", "--set", "TVBtn=1", "--set", "EinschaltenBtn=1", "--set", "horizontalTrack=-12", "--set",
      "verticalTrack=30", "--set", "LochmaskeCheck=1", "--set", "ColorElectronsCheck=1", "--set", "showCaptionsRoehre=1",
      "--set", "KathodeCaption=1", "--set", "AnodeCaption=1", "--pose", "15,-50,0,0,0,-12,1.1"}},
    {"TelevisionWhiteBeamsCoils", {"tube", "--set", "TVBtn=1", "--set", "EinschaltenBtn=1", "--set", "BlackScreen=1",
                                   "--set", "AblenkungRBs=1", "--set", "showCaptionsRoehre=1"}},
    {"LcdOff", {"lcd"}},
    {"LcdLightStages", {"lcd", "--set", "LCDTurnedOn=1", "--set", "LCDLightProgress=5", "--set", "LCDColorR=100", "--set",
                        "LCDColorG=50", "--set", "ShowPixelR=1", "--set", "ShowPixelB=1", "--set", "showCaptionsLCD=1",
                        "--pose", "20,-25,0,-1,0,-17.5,1.2"}},
    {"LcdSideCaptions", {"lcd", "--set", "LCDTurnedOn=1", "--set", "LCDLightProgress=3", "--set", "showCaptionsLCD=1"}},
    {"LcdFullSizePerspective", {"lcd", "--set", "LCDTurnedOn=1", "--set", "LCDLightProgress=5", "--set", "LCDColorG=100",
                                "--set", "fullSizedPixels=1", "--perspective"}},
    {"PlasmaCell", {"plasma"}},
    {"PlasmaLayersApartCaptions", {"plasma", "--set", "PlasmaTranslateLayers=100", "--set", "showCaptionsPlasma=1"}},
    {"PlasmaGridTurned", {"plasma", "--set", "PlasmaPixelsX=3", "--set", "PlasmaPixelsY=2", "--set",
                          "PlasmaTranslateLayers=100", "--set", "showCaptionsPlasma=1", "--pose", "30,-20,0,0,2,-17.5,0.9"}},
    {"PlasmaNoRibsDiagonal", {"plasma", "--set", "PlasmaPixelsX=5", "--set", "PlasmaPixelsY=5", "--set", "HideRibs=1",
                              "--pose", "45,-45,0,0,0,-17.5,0.4"}},
    // Far away: most cells are drawn as pictures of cells.
    {"PlasmaLargeGridStandIns", {"plasma", "--set", "PlasmaPixelsX=200", "--set", "PlasmaPixelsY=200", "--pose",
                                 "30,-20,0,0,0,-40,0.012"}},
};

