/*
 * Chooses the texts and places of the scene's captions. TubeCaptionLabels goes through cathode,
 * anode, deflection and screen in that order and adds the translated name or a number for each,
 * placed by tube kind where the parts differ. The Braun tube gets four labels and the television
 * tube five, because its convergence coil has one of its own.
 */
#include "TubeCaptions.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction. Its context must match the one
// Translated passes, otherwise the lookup fails and the English source is shown.
constexpr const char *CathodeText = QT_TRANSLATE_NOOP("TubeCaptions", "Incandescent Cathode");
constexpr const char *CathodesText = QT_TRANSLATE_NOOP("TubeCaptions", "Incandescent Cathodes");
constexpr const char *AnodeText = QT_TRANSLATE_NOOP("TubeCaptions", "Anode");
constexpr const char *ElectrodesText = QT_TRANSLATE_NOOP("TubeCaptions", "Electrodes");
constexpr const char *CoilsText = QT_TRANSLATE_NOOP("TubeCaptions", "Coils");
constexpr const char *ConvergenceCoilText = QT_TRANSLATE_NOOP("TubeCaptions", "Convergence Coil");
constexpr const char *ScreenText = QT_TRANSLATE_NOOP("TubeCaptions", "Fluorescent Screen");

std::u16string Translated(const char *source)
{
    return QCoreApplication::translate("TubeCaptions", source).toStdU16String();
}

} // namespace

std::vector<CaptionLabel> TubeCaptionLabels(const TubeOptions &options)
{
    const bool braun = options.braunTube;
    std::vector<CaptionLabel> labels;
    if (options.cathodeCaption)
        labels.push_back({Translated(braun ? CathodeText : CathodesText), -9.6f, -2.5f, 0.5f});
    else
        labels.push_back({u"1", -8, -1.7f, 0.5f});
    // The television tube's anode is the cone, so its caption sits above it.
    if (options.anodeCaption)
        labels.push_back(braun ? CaptionLabel{Translated(AnodeText), -6.3f, -1.7f, 0.5f}
                               : CaptionLabel{Translated(AnodeText), 1, 2, 0.5f});
    else
        labels.push_back(braun ? CaptionLabel{u"2", -6, -1.7f, 0.5f} : CaptionLabel{u"2", 1.5f, 2, 0.5f});
    if (options.deflectionCaption) {
        if (options.deflectionKind == 0)
            labels.push_back({Translated(ElectrodesText), -3, -1.9f, 0.4f});
        else
            labels.push_back({Translated(CoilsText), -2.75f, -1.9f, 0.4f});
        if (!braun)
            labels.push_back({Translated(ConvergenceCoilText), -6.5f, 2, 0.4f});
    } else {
        // The convergence coil shares the number 3 with the deflection unit, as one check box
        // governs both.
        labels.push_back({u"3", -2.3f, -1.9f, 0.4f});
        if (!braun)
            labels.push_back({u"3", -5, 2, 0.4f});
    }
    if (options.screenCaption)
        labels.push_back({Translated(ScreenText), 4.2f, -4.5f, 0.4f});
    else
        labels.push_back({u"4", 7.5f, -4.5f, 0.4f});
    return labels;
}
