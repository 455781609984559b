/*
 * Compares what the stored highlight was made from with this frame's values, rebuilds it if they
 * differ or it has aged, then draws.
 */
#include "KeptHighlight.h"

#include "ModelScene.h"
#include "PartPointing.h"
#include "PictureRender.h"

void KeptHighlight::DrawFrame(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                              const std::vector<int> &highlighted, std::uint32_t now)
{
    const Made wanted{pose, pixels, scene.PixelScale(), highlighted};
    // An empty m_made equals no value, so the first frame builds one.
    if (m_made != wanted || now - m_madeAt >= PartPointing::RecheckMs) {
        m_highlight = HighlightOf(scene, kind, pose, pixels, highlighted);
        m_made = wanted;
        m_madeAt = now;
    }
    DrawFrameWithHighlight(scene, kind, pose, pixels, m_highlight);
}
