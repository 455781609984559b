#pragma once

#include "CurrentLayer.h"

#include <memory>

class QOpenGLContext;

// A layer for a Qt context, an OpenGL ES one, that is current: its display lists are those of
// any context in its share group that already has a layer, as OpenGL shares them.
std::unique_ptr<LayerBinding> BindLayer(QOpenGLContext &context);
