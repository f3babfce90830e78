#include "engine/TextureCache.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include "render/PictureFile.hpp"

#include <optional>

namespace engine {
namespace {

// Decodes a picture file into straight-alpha RGBA 8888, rows from the top.
std::optional<RefPtr<Texture>> decodePicture(const std::string& fullPath, std::string_view key) {
    picture::Result r = picture::decode(fullPath);
    if (!r.picture) {
        log("texture: cannot decode %s: %s", fullPath.c_str(), r.error.c_str());
        return std::nullopt;
    }
    return make<Texture>(r.picture->width, r.picture->height, std::move(r.picture->rgba), std::string(key));
}

} // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

RefPtr<Texture> TextureCache::addImage(std::string_view path) {
    if (auto it = textures_.find(std::string(path)); it != textures_.end()) return it->second;
    auto full = Resources::instance().fullPathFor(path);
    if (!full) return nullptr;
    auto texture = decodePicture(*full, path);
    if (!texture) return nullptr;
    textures_.emplace(std::string(path), *texture);
    return *texture;
}

Texture* TextureCache::getTextureForKey(std::string_view path) const {
    auto it = textures_.find(std::string(path));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(std::string key, RefPtr<Texture> texture) {
    assert(texture && "addTexture() with a null texture");
    textures_.insert_or_assign(std::move(key), std::move(texture));
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeTextureForKey(std::string_view path) { textures_.erase(std::string(path)); }

void TextureCache::removeAllTextures() { textures_.clear(); }

} // namespace engine
