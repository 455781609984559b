#pragma once

#include <memory>
#include <vector>

class Layer;

// Gives the OpenGL ES context current now a layer for as long as the binding lives: while that
// context is current, Veloran's OpenGL 1.1 calls are drawn by the layer. The context must be
// current when the binding is made and when it goes. A context that shares objects with others
// names them, and its layer shares display lists with the first of them that has a layer.
class LayerBinding {
public:
    // Throws std::runtime_error when there is no current EGL context or no shaders.
    explicit LayerBinding(const std::vector<void *> &shareGroup = {});
    ~LayerBinding();
    LayerBinding(const LayerBinding &) = delete;
    LayerBinding &operator=(const LayerBinding &) = delete;

private:
    void *m_context;
    std::unique_ptr<Layer> m_layer;
};

// The layer of the context current now, or none: then the calls go on to OpenGL.
Layer *CurrentLayer();
