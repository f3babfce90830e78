#pragma once
// A renderer in front of another that keeps only what falls inside a rectangle (design
// units): triangles wholly inside pass as they are, the others are cut at its edges with
// their texture coordinates and colours carried along. The scroll view draws its content
// through one.

#include "engine/Renderer.hpp"

#include <vector>

namespace engine::ui::detail {

class ClipRenderer : public Renderer {
public:
    ClipRenderer(Renderer& out, Rect clip) : out_(out), clip_(clip) {}
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendFunc blend) override;

private:
    Renderer& out_;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine::ui::detail
