#pragma once
// The renderer render textures draw through when no host installed a factory: a 1 x 1
// software SDL renderer (DefaultTargetRendererSdl.cpp); nothing in the web build, whose
// host always installs its own.

#include "engine/TargetRenderer.hpp"

#include <memory>

namespace engine {

[[nodiscard]] std::unique_ptr<TargetRenderer> makeDefaultTargetRenderer();

} // namespace engine
