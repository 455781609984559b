#pragma once

#include <QImage>
#include <QSize>
#include <memory>

class QOpenGLContext;

// A framebuffer of one picture's size with a context that is current from construction on.
class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    virtual void MakeCurrent() = 0;
    // The framebuffer, top row first.
    virtual QImage Grab() = 0;
};

// A target that shares textures and display lists with a window's context. Throws
// std::runtime_error when no context or framebuffer of that size can be made.
std::unique_ptr<PictureTarget> MakeSharedPictureTarget(QSize size, QOpenGLContext *windowContext);

// A target of its own: through the platform's GL where there is one (a display), otherwise
// through the system's way of drawing without one. Throws std::runtime_error with both reasons
// when neither works.
std::unique_ptr<PictureTarget> MakeStandalonePictureTarget(QSize size);

// A target that needs no display or desktop at all, each system's own way. Throws
// std::runtime_error saying why, also where the system has no such way.
std::unique_ptr<PictureTarget> MakeDisplaylessPictureTarget(QSize size);

#ifdef VELORAN_GLES
// A target of its own drawing through the OpenGL ES 2.0 layer, with no display. Throws
// std::runtime_error when no such context can be made.
std::unique_ptr<PictureTarget> MakeLayerPictureTarget(QSize size);
// Whether a standalone target draws through the layer (as it does unless told otherwise) or with
// the system's OpenGL 1.1.
void SetPicturesThroughLayer(bool through);
bool PicturesThroughLayer();
#endif
