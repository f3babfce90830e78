#pragma once
// A picture we draw into: an RGBA 8888 texture of its own, shown by a sprite child that
// fills the node. Between begin() and end() nodes that are not in the scene (brush stamps)
// are drawn into it, one design unit a texel, (0, 0) at its bottom-left corner:
//
//   canvas->begin();
//   canvas->draw(stamp);          // or stamp->visit(canvas->getRenderer(), {}, 255)
//   canvas->end();
//
// Drawing goes through the renderer that shows the picture (the window's, or the off-screen
// one of headless runs): the stamps land straight in its device copy, and the frames after
// show it with nothing sent to the device again. A picture no renderer has shown yet is
// drawn by a renderer of the render texture's own (TargetRenderer::make(): a small software
// one, or the host's). The CPU pixels (the
// texture's own copy) are brought up to date only when something reads them (pixelAt, a
// renderer taking the picture over, the showing renderer going away), so the picture
// survives the renderer that drew it. Between begin() and end() that renderer must stay
// alive: a begin/end pair belongs to one event.
//
// The node's anchor point is its centre and its content size the picture's size.

#include "engine/Node.hpp"
#include "engine/Renderer.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"

#include <memory>

namespace engine {

class TargetRenderer;

class RenderTexture : public Node {
public:
    // A w x h picture, fully transparent. Sizes below 1 are taken as 1.
    static RefPtr<RenderTexture> create(int w, int h);

    [[nodiscard]] std::string_view className() const override { return "RenderTexture"; }

    // Starts drawing into the picture, keeping what it holds.
    void begin();
    // begin(), with the picture first cleared to the colour (components 0..1).
    void beginWithClear(float r, float g, float b, float a);
    // Ends drawing: the picture now holds what was drawn.
    void end();
    [[nodiscard]] bool isDrawing() const { return drawing_; }

    // Every pixel set to the colour (components 0..1), at once, also between begin and end.
    void clear(float r, float g, float b, float a);

    // Between begin() and end(): draws the node (and its children) with its own transform,
    // as a node at the top of a scene. Outside them it does nothing.
    void draw(Node* node);
    // The same for a handle; the node is not kept, so a stamp made on the spot is fine.
    void draw(const RefPtr<Node>& node) { draw(node.get()); }
    using Node::draw;
    // Between begin() and end(): what visit() draws into. Outside them, a renderer that
    // drops everything.
    [[nodiscard]] Renderer& getRenderer();

    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] int pixelsWide() const { return texture_->pixelsWide(); }
    [[nodiscard]] int pixelsHigh() const { return texture_->pixelsHigh(); }
    // The pixel at (x, y), y from the top row, as stored (straight alpha).
    [[nodiscard]] Color4B pixelAt(int x, int y) const;

    RenderTexture(int w, int h);

protected:
    ~RenderTexture() override;

private:
    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    std::unique_ptr<TargetRenderer> renderer_;  // our own, made the first time no renderer holds the picture
    TargetRenderer* active_ = nullptr;          // the one drawing between begin() and end(); not owned
    bool drawing_ = false;
    bool rendererFailed_ = false;
};

} // namespace engine
