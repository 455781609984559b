/*
 * Holds the descriptive texts for the two kinds of tube and works out which of them apply to the
 * current options. TubeParts gives the whole table for one tube; DrawnTubeParts sends each entry's
 * mark through Drawn, packs the answers into a bit pattern and uses that as the key to a cache of
 * filtered tables. TubeScene marks its drawing with the same TubePart values, so the conditions in
 * Drawn have to follow the branches of TubeScene::DrawScene. The cache is the only state that
 * changes, and a mutex guards it.
 */
#include "TubeParts.h"

#include "TubeOptions.h"

#include <QCoreApplication>

#include <array>
#include <map>
#include <mutex>
#include <vector>

namespace {

// The Braun table alone uses this entry. The crossing at the middle follows from the parabola:
// with plates 2 long and an exit slope of 0.5 the beam leaves 0.5 off the axis, and going back
// along that slope by 1, half the length, brings it to 0. Bending at one point therefore gives the
// same path beyond the plates.
constexpr PartText DeflectionPlates{
    MarkOf(TubePart::DeflectionPlates), "deflection-plates", QT_TRANSLATE_NOOP("TubeParts", "Deflection Plates"),
    QT_TRANSLATE_NOOP("TubeParts",
                      "Two pairs of metal plates: a voltage across the upper and lower plate bends the beam up or "
                      "down, one across the side plates bends it sideways, because the electric field pulls the "
                      "negative electrons towards the positive plate. The plate the beam bends towards turns blue, "
                      "its partner yellow. The model bends the beam at one point, the plates' middle, where a real "
                      "beam curves along a parabola between the plates; traced back, its straight exit path "
                      "crosses the axis there. The model also draws the plates just outside the neck, where the "
                      "coils sit; real plates lie inside the vacuum, close around the beam.")};

// A real colour tube deflects with coils alone; the model offers both.
constexpr PartText ColourTubeDeflectionPlates{
    MarkOf(TubePart::DeflectionPlates), "deflection-plates", QT_TRANSLATE_NOOP("TubeParts", "Deflection Plates"),
    QT_TRANSLATE_NOOP("TubeParts",
                      "Two pairs of metal plates whose electric field bends the negative electrons towards the "
                      "positive plate: the upper and lower pair up or down, the side pair sideways. A real colour "
                      "tube deflects with coils only, which bend the beam far enough for a wide screen; the model "
                      "deflects its beams with whichever it draws, and draws the plates just outside the neck, where "
                      "real plates lie inside the vacuum.")};

// Both tables share this entry, so its wording has to suit either tube. It names the left hand
// because electrons are negative: the force is charge times velocity cross field, and the minus
// sign reverses what the right hand would show.
constexpr PartText DeflectionCoils{
    MarkOf(TubePart::DeflectionCoils), "deflection-coils", QT_TRANSLATE_NOOP("TubeParts", "Deflection Coils"),
    QT_TRANSLATE_NOOP("TubeParts",
                      "Two pairs of coils around the neck. The two coils of a pair carry the same current; their inner "
                      "faces form a north and a south pole, and the magnetic field runs across the neck from one to "
                      "the other. The Lorentz force pushes the moving electrons at right angles to the field and to "
                      "their path, so the coils above and below bend the beam sideways, the side coils up and down. "
                      "Red marks the north pole, green the south pole: both are olive without current, their "
                      "colours grow stronger with it, and reversing the current swaps them. For electrons the "
                      "left-hand rule gives the force: thumb along their motion, index finger along the field, from "
                      "red to green, middle finger the force.")};

constexpr PartText GlassBulb{
    MarkOf(TubePart::GlassBulb), "glass-bulb", QT_TRANSLATE_NOOP("TubeParts", "Glass Bulb"),
    QT_TRANSLATE_NOOP("TubeParts",
                      "The glass tube, pumped empty of air, so that the electrons fly to the screen without hitting "
                      "gas molecules. The model draws only its outline: the narrow neck and the funnel that widens "
                      "to the screen.")};

// The order here is the order users of the table see, since DrawnTubeParts keeps it.
// QT_TRANSLATE_NOOP only marks a literal for Qt's extraction tool and leaves it untranslated,
// which lets the table be constexpr. The beam's speeds come from relativity: 2 kV adds 2 keV to
// the electron's rest energy of 511 keV, which gives 0.088 of the speed of light; 5 kV gives
// 0.139.
constexpr std::array BraunParts{
    PartText{MarkOf(TubePart::Cathode), "cathode", QT_TRANSLATE_NOOP("TubeParts", "Hot Cathode"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "A small metal cap coated with barium and strontium oxide, heated by a filament inside "
                               "it to about 800 °C, so that it glows. The heat gives some of its electrons enough "
                               "energy to overcome the work function and leave it (thermionic emission), and they "
                               "gather as a cloud in front of it in the vacuum.")},
    PartText{MarkOf(TubePart::Anode), "anode", QT_TRANSLATE_NOOP("TubeParts", "Anode"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "A plate at a high positive voltage against the cathode, a few thousand volts, whose "
                               "electric field pulls the electrons away from the cathode and accelerates them. A real "
                               "anode has a small hole in its middle that lets a narrow beam through; the model draws "
                               "the plate without it.")},
    DeflectionPlates,
    DeflectionCoils,
    GlassBulb,
    PartText{MarkOf(TubePart::Screen), "screen", QT_TRANSLATE_NOOP("TubeParts", "Fluorescent Screen"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "The inside of the front glass is coated with a phosphor that glows where fast "
                               "electrons strike it: their kinetic energy becomes light. The model draws the screen "
                               "faintly green and no bright spot where the beam lands.")},
    PartText{MarkOf(TubePart::ElectronCloud), "electron-cloud", QT_TRANSLATE_NOOP("TubeParts", "Electron Cloud"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "The free electrons between the hot cathode and the anode, before the anode's field "
                               "draws them out into a beam.")},
    PartText{MarkOf(TubePart::ElectronBeam), "electron-beam", QT_TRANSLATE_NOOP("TubeParts", "Electron Beam"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "A narrow stream of electrons flying from the anode to the screen at about a tenth of "
                               "the speed of light (9 % at 2 kV, 14 % at 5 kV). Electrons cannot be seen; the model draws their path as a "
                               "line.")},
};

// The deflection and glass entries reuse marks of the Braun table, while anode and screen have
// marks of their own, as their texts differ. The dots' text quotes a limit that follows from the
// threefold blue: slider 33 gives 99 of 100, 34 would give 102 and so counts as full. Changing
// that factor in the drawing means changing the text too.
constexpr std::array ColourParts{
    PartText{MarkOf(TubePart::Cathodes), "cathodes", QT_TRANSLATE_NOOP("TubeParts", "Hot Cathodes"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "Three heated cathodes, one electron gun for each phosphor colour: red, green and blue. "
                               "All three give off the same electrons; a gun is the red one only because the shadow "
                               "mask lets its beam reach red phosphor dots alone.")},
    PartText{MarkOf(TubePart::AnodeCone), "anode", QT_TRANSLATE_NOOP("TubeParts", "Anode"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "The last electrode of each gun, the conducting coating inside the funnel, the shadow "
                               "mask and the screen all lie at about 25,000 volts against the cathodes. The electrons "
                               "reach their full speed inside the guns and then fly through a field-free space to "
                               "the screen. The model draws the funnel's coating as a blue cone and leaves out the "
                               "guns' focusing electrodes.")},
    PartText{MarkOf(TubePart::ConvergenceCoil), "convergence-coil", QT_TRANSLATE_NOOP("TubeParts", "Convergence Coil"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "Magnets around the neck that steer the three beams so that they meet in one hole of the "
                               "shadow mask wherever they are deflected to. In the model the beams converge behind it, "
                               "pass the deflection unit close together and meet at the mask.")},
    ColourTubeDeflectionPlates,
    DeflectionCoils,
    GlassBulb,
    PartText{MarkOf(TubePart::PhosphorScreen), "screen", QT_TRANSLATE_NOOP("TubeParts", "Fluorescent Screen"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "The screen is covered with a raster of tiny phosphor dots in groups of three, one "
                               "glowing red, one green and one blue where electrons strike it. From a distance the eye "
                               "cannot tell the dots of a group apart and sees the mixture of their colours. With Black "
                               "Screen the model draws the screen plain dark grey.")},
    PartText{MarkOf(TubePart::ShadowMask), "shadow-mask", QT_TRANSLATE_NOOP("TubeParts", "Shadow Mask"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "A thin metal sheet just behind the screen with one hole for each group of three dots. "
                               "The three beams come from slightly different directions and cross in the hole, so each "
                               "can reach only the dots of its own colour; the sheet stops the rest of the electrons, "
                               "about four fifths. The model's holes take up about half of the sheet, and it hangs "
                               "far further from the screen than a real mask's 1 cm.")},
    PartText{MarkOf(TubePart::ElectronBeams), "electron-beams", QT_TRANSLATE_NOOP("TubeParts", "Electron Beams"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "One beam from each gun. The electrons of all three are alike; the model can draw each "
                               "beam in the colour of the phosphor it is meant for, as a help to the eye, and bends "
                               "the beams at one point in the deflection unit.")},
    PartText{MarkOf(TubePart::PhosphorDots), "phosphor-dots", QT_TRANSLATE_NOOP("TubeParts", "Phosphor Dots"),
             QT_TRANSLATE_NOOP("TubeParts",
                               "The three dots the beams strike now, each glowing in its colour as brightly as its "
                               "gun's beam current allows (the colour sliders). The model lights the blue dot three "
                               "times as brightly for the same slider value, full from 34 on, so equal sliders below "
                               "full give a bluish triad where a balanced tube shows grey. A real beam sweeps over the whole "
                               "screen many times a second and the dots glow on briefly behind it, so the eye sees a "
                               "whole picture; the model lights one group.")},
};

// Does not check that the part belongs to the tube in use: ElectronCloud would be reported for a
// colour tube with its power on. DrawnTubeParts avoids that by asking only about entries of the
// current tube's table.
bool Drawn(TubePart part, const TubeOptions &options)
{
    const bool beams = options.powerOn && options.beamProgress > 0;
    // The close-up replaces the whole scene, so gun, glass and deflection unit drop out, and the
    // mask is listed even with shadowMask off. The option counts only for the colour tube, the
    // same test as at the start of DrawScene.
    if (options.maskCloseUp && !options.braunTube) {
        const bool throughTheHole = options.powerOn && options.beamProgress > 2;
        return part == TubePart::ShadowMask || part == TubePart::PhosphorScreen ||
               ((part == TubePart::ElectronBeams || part == TubePart::PhosphorDots) && throughTheHole);
    }
    // The light advances in stages: with power on and beamProgress 1 the Braun tube lists its
    // cloud, at 2 the beam as well; the colour tube lists its beams from 1 and the dots at 3. At
    // 0, or without power, none of these is listed.
    switch (part) {
    case TubePart::DeflectionPlates: return options.deflectionKind == 0;
    case TubePart::DeflectionCoils: return options.deflectionKind != 0;
    case TubePart::ElectronCloud:
    case TubePart::ElectronBeams: return beams;
    case TubePart::ElectronBeam: return beams && options.beamProgress > 1;
    case TubePart::PhosphorDots: return beams && options.beamProgress > 2;
    case TubePart::ShadowMask: return options.shadowMask;
    // Parts without a condition, such as glass, gun and screen, end here. A new TubePart does so
    // silently as well, so one that is drawn only at times needs its own case.
    default: return true;
    }
}

} // namespace

PartTable DrawnTubeParts(const TubeOptions &options)
{
    const PartTable all = TubeParts(options.braunTube);
    // Bit 0 tells the tubes apart, and the part with mark m has bit m + 1. A Braun tube with
    // plates and no power draws marks 0, 1, 2, 4 and 5, which gives 1 + 2 + 4 + 8 + 32 + 64 = 111;
    // coils instead of plates give 119. With a 32-bit unsigned, marks up to 30 fit; at 31 the
    // shift would push the bit out and lose the part.
    unsigned drawn = options.braunTube ? 1u : 0u;
    for (const PartText &part : all.parts)
        if (Drawn(static_cast<TubePart>(part.mark), options))
            drawn |= 2u << part.mark;
    // A handful of combinations, each kept for the program's life: the list and the window hold
    // on to the texts they show.
    static std::mutex guard;
    // A std::map leaves its elements where they are when others are added, and each vector is
    // filled once and then left alone, so equal options lead back to the same storage.
    static std::map<unsigned, std::vector<PartText>> tables;
    // Held until the return value is made, so a second caller with the same key cannot find the
    // entry half filled.
    const std::lock_guard lock(guard);
    auto [entry, made] = tables.try_emplace(drawn);
    if (made)
        for (const PartText &part : all.parts)
            if (drawn & (2u << part.mark))
                entry->second.push_back(part);
    return {all.context, entry->second};
}

// The context string has to equal the one in the QT_TRANSLATE_NOOP calls, or looking up a text
// finds no translation.
PartTable TubeParts(bool braunTube)
{
    if (braunTube)
        return {"TubeParts", BraunParts};
    return {"TubeParts", ColourParts};
}
