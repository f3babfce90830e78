#include "engine/TextureCache.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <optional>

namespace engine {
namespace {

// Decodes a picture file into straight-alpha RGBA 8888, rows from the top.
std::optional<RefPtr<Texture>> decodePicture(const std::string& fullPath, std::string_view key) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        log("texture: cannot decode %s: %s", fullPath.c_str(), IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log("texture: cannot convert %s to RGBA: %s", fullPath.c_str(), SDL_GetError());
        return std::nullopt;
    }
    const int w = rgba->w, h = rgba->h;
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<size_t>(h));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return make<Texture>(w, h, std::move(pixels), std::string(key));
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
