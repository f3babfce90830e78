#pragma once
// One picture, or one rectangle of a picture, to show on a sprite: the frames of a frame
// animation and of sprite sheets. The rectangle is in the picture's pixels, measured from
// its top-left corner (rows top-down, as Texture stores them).
// Owned by RefPtr; a frame keeps its texture alive.

#include "engine/Ref.hpp"
#include "engine/Texture.hpp"
#include "engine/Types.hpp"

#include <string>
#include <string_view>

namespace engine {

class SpriteFrame : public Ref {
public:
    // The picture at `path` through the texture cache, decoded on the cache's worker
    // thread (TextureCache::addImageAsync) so that building an animation costs no
    // decoding. Null when the file is missing (the cache reports it).
    static RefPtr<SpriteFrame> create(std::string_view path, Rect rect);
    static RefPtr<SpriteFrame> createWithTexture(RefPtr<Texture> texture, Rect rect);

    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Rect& getRect() const { return rect_; }
    // The picture path ("" for pictures made in memory).
    [[nodiscard]] const std::string& getPath() const { return path_; }
    [[nodiscard]] Size getOriginalSize() const { return rect_.size; }

    SpriteFrame(RefPtr<Texture> texture, Rect rect, std::string path);

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string path_;
};

} // namespace engine
