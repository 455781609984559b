/*
 * Maps each EGL context to its layer, so that a GL call finds its layer from the current context
 * alone. LayerBinding adds and removes the entries, and CurrentLayer looks them up.
 */
#include "CurrentLayer.h"

#include "Layer.h"

#include <EGL/egl.h>

#include <map>
#include <stdexcept>

namespace {

std::map<EGLContext, Layer *> &Bindings()
{
    static std::map<EGLContext, Layer *> bindings;
    return bindings;
}

// Bumped whenever a binding comes or goes, so that each thread's remembered answer is asked again.
unsigned Generation = 0;

} // namespace

LayerBinding::LayerBinding(const std::vector<void *> &shareGroup) : m_context(eglGetCurrentContext())
{
    if (m_context == EGL_NO_CONTEXT)
        throw std::runtime_error("the OpenGL ES layer needs a current EGL context");
    std::shared_ptr<DisplayLists> lists;
    for (void *shared : shareGroup)
        if (const auto found = Bindings().find(shared); found != Bindings().end()) {
            lists = found->second->Lists();
            break;
        }
    m_layer = std::make_unique<Layer>(std::move(lists));
    // Entered only once the layer is built, so a constructor that throws leaves no entry.
    Bindings()[m_context] = m_layer.get();
    ++Generation;
}

LayerBinding::~LayerBinding()
{
    // The entry goes before the layer does, as members are destroyed after this body.
    Bindings().erase(m_context);
    ++Generation;
}

// Asked at every call, so it remembers the last context's answer.
Layer *CurrentLayer()
{
    thread_local EGLContext lastContext = EGL_NO_CONTEXT;
    // Differs from the starting Generation of 0, so a thread's first call does look.
    thread_local unsigned lastGeneration = ~0u;
    thread_local Layer *lastLayer = nullptr;
    const EGLContext context = eglGetCurrentContext();
    if (context != lastContext || lastGeneration != Generation) {
        const auto found = Bindings().find(context);
        lastLayer = found == Bindings().end() ? nullptr : found->second;
        lastContext = context;
        lastGeneration = Generation;
    }
    return lastLayer;
}
