/*
 * Gathers the native EGL handles of the other contexts in the share group, by which the new layer
 * looks for existing display lists.
 */
#include "QtContextLayer.h"

#include <QOpenGLContext>
#include <vector>

std::unique_ptr<LayerBinding> BindLayer(QOpenGLContext &context)
{
    std::vector<void *> shareGroup;
    for (QOpenGLContext *shared : context.shareGroup()->shares())
        if (shared != &context)
            if (const auto *egl = shared->nativeInterface<QNativeInterface::QEGLContext>())
                shareGroup.push_back(egl->nativeContext());
    return std::make_unique<LayerBinding>(shareGroup);
}
