// The web build has no software SDL renderer: its host installs the target renderer
// factory (WebGL) before anything draws into a texture.

#include "render/DefaultTargetRenderer.hpp"

namespace engine {

std::unique_ptr<TargetRenderer> makeDefaultTargetRenderer() { return nullptr; }

} // namespace engine
