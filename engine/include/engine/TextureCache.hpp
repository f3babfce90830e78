#pragma once
// Loaded pictures, kept by path. Loading is synchronous (PNG, decoded to RGBA 8888).
// The cache holds one reference to each texture; removeUnusedTextures() drops every
// texture nothing else refers to (no sprite, no frame, no particle system).

#include "engine/Ref.hpp"
#include "engine/Texture.hpp"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    // The cached texture for `path`, loading it if needed. Null when the file cannot be
    // found (one "missing" event) or cannot be decoded (one log line).
    RefPtr<Texture> addImage(std::string_view path);
    // The cached texture, without loading.
    [[nodiscard]] Texture* getTextureForKey(std::string_view path) const;
    // Keeps a texture made in memory under a key.
    void addTexture(std::string key, RefPtr<Texture> texture);

    void removeUnusedTextures();
    void removeTextureForKey(std::string_view path);
    void removeAllTextures();
    [[nodiscard]] size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

} // namespace engine
