/*
 * Holds the explanatory texts for what the plasma scene draws and hands them out as one table. An
 * entry ties a mark, the integer MarkOf makes from a PlasmaPart, to a short string key, a title
 * and a longer description. PlasmaScene sets the same marks while it draws and returns this table
 * from its Parts method, so both sides agree on the numbers. The texts are stored as English
 * source strings, and the table names the translation context they belong to; nothing here
 * translates them. The data is constant, so there is no state to keep.
 */
#include "PlasmaParts.h"

#include <QCoreApplication>

#include <array>

namespace {

// The array's length is deduced from its entries, which must all have one type, hence PartText
// written out each time. There are twelve, one for each PlasmaPart; the compiler does not notice
// when a part added to the enum has no entry here. They follow the enum's order, from
// FrontPlateGlass with mark 0 to DistantCells with mark 11, and each also carries its mark.
// QT_TRANSLATE_NOOP leaves the literal as it is and only lets lupdate collect it, so the table can
// be constexpr. Adjacent literals join into one source text; rewording it detaches its existing
// translations until they are updated.
constexpr std::array Parts{
    PartText{MarkOf(PlasmaPart::FrontPlateGlass), "front-plate-glass",
             QT_TRANSLATE_NOOP("PlasmaParts", "Front Plate Glass"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "The glass plate the viewer looks through. The display electrodes, the dielectric layer "
                               "and the coating lie on its inside.")},
    PartText{MarkOf(PlasmaPart::DisplayElectrode), "display-electrode",
             QT_TRANSLATE_NOOP("PlasmaParts", "Display Electrode"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "A transparent electrode on the front glass, running across the cells. A real cell has "
                               "a pair of them, the sustain electrodes, and an alternating voltage between the two "
                               "keeps a lit cell's discharge going; the model draws one.")},
    PartText{MarkOf(PlasmaPart::FrontDielectricLayer), "dielectric-front",
             QT_TRANSLATE_NOOP("PlasmaParts", "Front Dielectric Layer"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "An insulating glass layer over the display electrodes. Charges from the discharge "
                               "collect on it; their field soon opposes the applied voltage and ends the discharge, "
                               "and helps the next one start when the voltage reverses, which is how a cell remembers "
                               "that it is lit.")},
    PartText{MarkOf(PlasmaPart::Coating), "mgo-coating", QT_TRANSLATE_NOOP("PlasmaParts", "Coating (MgO)"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "A thin layer of magnesium oxide that shields the dielectric from the ions of the "
                               "discharge. Struck by ions it gives off further electrons, which lowers the voltage "
                               "needed to ignite the gas.")},
    PartText{MarkOf(PlasmaPart::BarrierRibs), "barrier-ribs", QT_TRANSLATE_NOOP("PlasmaParts", "Barrier Ribs"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "Glass ribs between the channels keep the discharges of neighbouring cells apart and "
                               "hold the plates at their distance. The model also draws ribs across the channels that "
                               "close each cell, as box-rib panels have; many panels have open stripe channels, and a "
                               "cell is only where the electrodes cross. The gas mixture of neon and xenon fills the space between them, which the model leaves "
                               "empty.")},
    PartText{MarkOf(PlasmaPart::RedPhosphor), "phosphor-red", QT_TRANSLATE_NOOP("PlasmaParts", "Red Phosphor"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "The red subpixel: its channel's walls and floor are coated with a phosphor. The gas "
                               "discharge gives off invisible ultraviolet light, which the phosphor absorbs and gives "
                               "out again as red light.")},
    PartText{MarkOf(PlasmaPart::GreenPhosphor), "phosphor-green", QT_TRANSLATE_NOOP("PlasmaParts", "Green Phosphor"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "The green subpixel: its channel's walls and floor are coated with a phosphor. The gas "
                               "discharge gives off invisible ultraviolet light, which the phosphor absorbs and gives "
                               "out again as green light.")},
    PartText{MarkOf(PlasmaPart::BluePhosphor), "phosphor-blue", QT_TRANSLATE_NOOP("PlasmaParts", "Blue Phosphor"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "The blue subpixel: its channel's walls and floor are coated with a phosphor. The gas "
                               "discharge gives off invisible ultraviolet light, which the phosphor absorbs and gives "
                               "out again as blue light.")},
    PartText{MarkOf(PlasmaPart::AddressElectrodes), "address-electrode",
             QT_TRANSLATE_NOOP("PlasmaParts", "Address Electrode"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "Electrodes on the rear plate, one under each channel, at right angles to the display "
                               "electrodes. A voltage pulse between an address electrode and a display electrode "
                               "selects the subpixel where they cross: a weak discharge leaves charge on its walls, so "
                               "that it lights in the following sustain discharges.")},
    PartText{MarkOf(PlasmaPart::RearDielectricLayer), "dielectric-rear",
             QT_TRANSLATE_NOOP("PlasmaParts", "Rear Dielectric Layer"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "An insulating layer over the address electrodes that shields them from the discharge. "
                               "In a real panel it is white and reflects the phosphor's light towards the viewer.")},
    PartText{MarkOf(PlasmaPart::RearPlateGlass), "rear-plate-glass",
             QT_TRANSLATE_NOOP("PlasmaParts", "Rear Plate Glass"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "The rear glass plate that carries the address electrodes, the ribs and the phosphor. "
                               "The two plates are sealed together with glass solder around the edge of the panel, "
                               "with the gas between them.")},
    PartText{MarkOf(PlasmaPart::DistantCells), "distant-cells", QT_TRANSLATE_NOOP("PlasmaParts", "Discharge Cells"),
             QT_TRANSLATE_NOOP("PlasmaParts",
                               "Cells too far away or too many to draw one by one: the model shows them as pictures of "
                               "cells on a box, so that a large grid still turns smoothly. Each is a pixel like the near "
                               "ones: three gas-filled cells, a red, a green and a blue one.")},
};

} // namespace

// Builds the table anew at each call from the context name and the array above. The array has
// static storage duration, so its entries outlast the caller's use of them even where the table
// merely refers to them. Nothing is modified, so calls can come in any order.
PartTable PlasmaParts()
{
    // This name has to equal the first argument of every QT_TRANSLATE_NOOP above. Qt looks a text
    // up by context and source text together, so with another name here the lookup would find no
    // translation and give back the English.
    return {"PlasmaParts", Parts};
}
