/*
 * A scene is a node sized to the window on construction.
 */
#include "engine/Scene.hpp"

#include "engine/Director.hpp"

namespace engine {

Scene::Scene() { setContentSize(Director::getInstance()->getWinSize()); }

RefPtr<Scene> Scene::create() { return make<Scene>(); }

} // namespace engine
