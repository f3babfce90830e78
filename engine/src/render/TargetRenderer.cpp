#include "engine/TargetRenderer.hpp"

#include "render/DefaultTargetRenderer.hpp"

#include <utility>

namespace engine {
namespace {

TargetRenderer::Factory& factory() {
    static TargetRenderer::Factory f;
    return f;
}

} // namespace

void TargetRenderer::setFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<TargetRenderer> TargetRenderer::make() {
    if (factory()) return factory()();
    return makeDefaultTargetRenderer();
}

} // namespace engine
