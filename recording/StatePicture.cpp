/*
 * Draws one step state with a renderer that lives for this single picture, and returns either the
 * image or an error text.
 */
#include "StatePicture.h"

#include "PictureRender.h"
#include "ShotRenderer.h"

#include <stdexcept>

StatePicture DrawStatePicture(const StepState &state, QSize size, const std::string &dataFolder,
                              float smallestLabelPixels)
{
    StatePicture result;
    try {
        ShotRenderer renderer(size, dataFolder);
        if (const QString problem = renderer.Prepare(state.model); !problem.isEmpty()) {
            result.error = problem;
            return result;
        }
        // Prepare has succeeded by now, as Draw requires. Both the renderer's constructor and Draw
        // can throw the runtime_error caught below.
        result.picture = renderer.Draw(
            Shot{state.model, state.controls, state.pose, state.orthographic, PixelScaleForSize(state.model, size),
                 state.highlighted, smallestLabelPixels});
    } catch (const std::runtime_error &error) {
        result.error = QStringLiteral("the picture could not be drawn: ") + QString::fromLocal8Bit(error.what());
    }
    return result;
}
