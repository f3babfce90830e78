#pragma once
// A renderer that can also draw into a texture's pixels: what a render texture draws
// through. Between beginTarget() and endTarget() every draw lands in the target, `area`
// (in the units the vertices use, y up) stretched onto the whole texture, by default one
// unit a texel; drawing starts from the texture's pixels, or from `clear` when given, and
// endTarget() leaves the result in the texture's pixels (marked dirty). Targets do not
// nest, and a target is not drawn while it is bound.
//
// A render texture draws through the renderer that holds its picture (holding()), else
// through one of its own from make(): SDL's software renderer unless a host installed
// another factory at start (the web page, which has no SDL, draws targets with WebGL).

#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "engine/Types.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class TargetRenderer : public Renderer {
public:
    TargetRenderer();
    ~TargetRenderer() override;
    TargetRenderer(const TargetRenderer&) = delete;
    TargetRenderer& operator=(const TargetRenderer&) = delete;

    virtual void beginTarget(Texture& target, std::optional<Rect> area = std::nullopt,
                             std::optional<Color4B> clear = std::nullopt) = 0;
    virtual void endTarget() = 0;
    [[nodiscard]] virtual bool drawingToTarget() const = 0;

    // The live renderer holding the texture's device copy (the one that drew or showed it
    // last): a render texture draws through it, straight into that copy. Null when none does.
    [[nodiscard]] static TargetRenderer* holding(const Texture& texture);

    // What make() returns from now on; an empty factory restores the default.
    using Factory = std::function<std::unique_ptr<TargetRenderer>()>;
    static void setFactory(Factory factory);
    // A new renderer for drawing into textures; null (logged by the caller) when none can be made.
    [[nodiscard]] static std::unique_ptr<TargetRenderer> make();

protected:
    // Whether this renderer holds the texture's device copy (a view onto another renderer
    // holds none of its own).
    [[nodiscard]] virtual bool holds(const Texture& texture) const = 0;
};

} // namespace engine
