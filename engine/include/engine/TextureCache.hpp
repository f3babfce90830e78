#pragma once
// Loaded pictures, kept by path (PNG, decoded to RGBA 8888).
//
// The cache holds one reference to each texture. What no node, frame or particle system
// uses any more stays cached while the cache is within its byte budget, and the least
// recently asked-for of those go first when it is not (trim(), run after every load).
// What is in use is never dropped, whatever the budget. removeUnusedTextures() drops
// every texture nothing else refers to (a scene change).
//
// addImage() decodes at once. addImageAsync() returns at once with a texture of the
// right size whose pixels are decoded on the cache's worker thread: for the frames of an
// animation a tap is about to start, so the tap's sound is not kept waiting. Drawing or
// reading such a texture before the worker is done waits for it (Texture.hpp).
// Main thread only (the worker touches no texture).

#include "engine/Ref.hpp"
#include "engine/Texture.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();
    ~TextureCache();

    // What unused textures may hold before the oldest go: enough for a scene's pictures
    // to come back quickly, small enough for the weakest tablet.
    static constexpr std::size_t kDefaultByteBudget = std::size_t(24) << 20;

    // The cached texture for `path`, loading it if needed. Null when the file cannot be
    // found (one "missing" event) or cannot be decoded (one log line).
    RefPtr<Texture> addImage(std::string_view path);
    // The same, but a PNG not yet cached is decoded on the worker thread (see above). Null
    // only for a missing file; a file that turns out not to decode shows nothing and gives
    // one log line when its pixels are first needed.
    RefPtr<Texture> addImageAsync(std::string_view path);
    // The cached texture, without loading.
    [[nodiscard]] Texture* getTextureForKey(std::string_view path) const;
    // Keeps a texture made in memory under a key.
    void addTexture(std::string key, RefPtr<Texture> texture);

    void removeUnusedTextures();
    void removeTextureForKey(std::string_view path);
    // Drops the texture for `path` if nothing but the cache uses it; true when dropped.
    bool removeTextureIfUnused(std::string_view path);
    void removeAllTextures();
    [[nodiscard]] size_t size() const { return textures_.size(); }
    // The keys of every cached texture, in no order.
    [[nodiscard]] std::vector<std::string> paths() const;

    void setByteBudget(std::size_t bytes);
    [[nodiscard]] std::size_t byteBudget() const { return budget_; }
    // What the cached textures hold now: CPU pixels and device copies.
    [[nodiscard]] std::size_t bytesHeld() const;
    // Drops unused textures, least recently asked-for first, until the cache is within
    // its budget (or nothing unused is left).
    void trim();

private:
    TextureCache();
    struct Entry {
        RefPtr<Texture> texture;
        std::uint64_t lastUse = 0;
    };
    struct Worker;
    RefPtr<Texture> load(std::string_view path, bool async);

    std::unordered_map<std::string, Entry> textures_;
    std::uint64_t clock_ = 0;
    std::size_t budget_ = kDefaultByteBudget;
    std::unique_ptr<Worker> worker_;
};

} // namespace engine
