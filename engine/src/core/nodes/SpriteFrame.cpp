/*
 * Builds frames that pair a texture with a rectangle and the texture's path, giving back null when
 * there is no texture.
 */
#include "engine/SpriteFrame.hpp"

#include "engine/TextureCache.hpp"

#include <cassert>

namespace engine {

SpriteFrame::SpriteFrame(RefPtr<Texture> texture, Rect rect, std::string path)
    : texture_(std::move(texture)), rect_(rect), path_(std::move(path)) {}

RefPtr<SpriteFrame> SpriteFrame::create(std::string_view path, Rect rect) {
    RefPtr<Texture> texture = TextureCache::instance().addImageAsync(path);
    if (!texture) return nullptr;
    return make<SpriteFrame>(std::move(texture), rect, std::string(path));
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(RefPtr<Texture> texture, Rect rect) {
    assert(texture && "SpriteFrame::createWithTexture: null texture");
    if (!texture) return nullptr;
    // Read before the pointer is moved: the order in which a call's arguments are evaluated is
    // unspecified, so it could already be empty there.
    std::string path = texture->path();
    return make<SpriteFrame>(std::move(texture), rect, std::move(path));
}

} // namespace engine
