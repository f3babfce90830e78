/*
 * Keeps a list of the live target renderers, entered in the constructor and left in the
 * destructor, so that a texture with a device copy can be traced to the renderer holding it. New
 * renderers come from the factory set last, or from the default maker while none is set.
 */
#include "engine/TargetRenderer.hpp"

#include "render/DefaultTargetRenderer.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

TargetRenderer::Factory& factory() {
    static TargetRenderer::Factory f;
    return f;
}

// Every live renderer, to find the one holding a picture. Main thread only.
std::vector<TargetRenderer*>& live() {
    static std::vector<TargetRenderer*> all;
    return all;
}

} // namespace

TargetRenderer::TargetRenderer() { live().push_back(this); }

TargetRenderer::~TargetRenderer() { std::erase(live(), this); }

TargetRenderer* TargetRenderer::holding(const Texture& texture) {
    if (!texture.deviceCopy().handle) return nullptr;
    for (TargetRenderer* r : live())
        if (r->holds(texture)) return r;
    return nullptr;
}

void TargetRenderer::setFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<TargetRenderer> TargetRenderer::make() {
    if (factory()) return factory()();
    return makeDefaultTargetRenderer();
}

} // namespace engine
