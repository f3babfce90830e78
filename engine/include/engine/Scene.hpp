#pragma once
// The root of what is shown: the director runs one scene at a time. A scene has the full
// design size; its layers and nodes are its children.

#include "engine/Node.hpp"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    [[nodiscard]] std::string_view className() const override { return "Scene"; }
    Scene();
};

} // namespace engine
