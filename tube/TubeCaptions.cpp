#include "TubeCaptions.h"

std::vector<CaptionLabel> TubeCaptionLabels(const TubeOptions &options)
{
    const bool braun = options.braunTube;
    std::vector<CaptionLabel> labels;
    if (options.cathodeCaption)
        labels.push_back({braun ? u"Incandescent Cathode" : u"Incandescent Cathodes", -9.6f, -2.5f, 0.5f});
    else
        labels.push_back({u"1", -8, -1.7f, 0.5f});
    // The television tube's anode is the cone, so its caption sits above it.
    if (options.anodeCaption)
        labels.push_back(braun ? CaptionLabel{u"Anode", -6.3f, -1.7f, 0.5f} : CaptionLabel{u"Anode", 1, 2, 0.5f});
    else
        labels.push_back(braun ? CaptionLabel{u"2", -6, -1.7f, 0.5f} : CaptionLabel{u"2", 1.5f, 2, 0.5f});
    if (options.deflectionCaption) {
        if (options.deflectionKind == 0)
            labels.push_back({u"Electrodes", -3, -1.9f, 0.4f});
        else
            labels.push_back({u"Coils", -2.75f, -1.9f, 0.4f});
        if (!braun)
            labels.push_back({u"Convergence Coil", -6.5f, 2, 0.4f});
    } else {
        labels.push_back({u"3", -2.3f, -1.9f, 0.4f});
        if (!braun)
            labels.push_back({u"3", -5, 2, 0.4f});
    }
    if (options.screenCaption)
        labels.push_back({u"Fluorescent Screen", 4.2f, -4.5f, 0.4f});
    else
        labels.push_back({u"4", 7.5f, -4.5f, 0.4f});
    return labels;
}
