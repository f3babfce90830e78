/*
 * Makes the default renderer by asking SdlRenderer for an offscreen one.
 */
#include "render/DefaultTargetRenderer.hpp"

#include "engine/SdlRenderer.hpp"

namespace engine {

std::unique_ptr<TargetRenderer> makeDefaultTargetRenderer() { return SdlRenderer::offscreen(1, 1); }

} // namespace engine
