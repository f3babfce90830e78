/*
 * Hands out textures by path, decoding each picture on the spot or on one worker thread. On a
 * miss, load() either decodes at once or reads only the PNG's size, queues a DecodeJob and returns
 * a Texture that collects its pixels through PendingPicture when they are first needed. The job
 * and the queue each have their own mutex; the map of entries has none, so the cache itself
 * belongs to a single thread. Entries carry a use stamp, by which trim() drops the oldest ones
 * nobody else holds.
 */
#include "engine/TextureCache.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "render/PictureFile.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// One picture decoded off the main thread. Whoever needs it first takes it: the worker
// when it gets there, or the main thread when it cannot wait (it then decodes the
// picture itself rather than wait behind the queue).
struct DecodeJob {
    enum class State { Queued, Running, Done };
    std::string fullPath;
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    picture::Result result;

    // Claims the job; false when someone else has.
    bool claim() {
        // Test and change happen under one lock, so the worker and a waiting texture can never
        // both decode the picture.
        std::lock_guard lock(mutex);
        if (state != State::Queued) return false;
        state = State::Running;
        return true;
    }
    void finish(picture::Result r) {
        {
            // The result goes in before Done under the same lock, so a waiter that sees Done sees
            // a whole result.
            std::lock_guard lock(mutex);
            result = std::move(r);
            state = State::Done;
        }
        done.notify_all();
    }
    // Still queued: decodes here, and the worker later fails its claim and skips the job. Running:
    // sleeps until finish(). Done: returns at once. Call it once per job: a claim made here never
    // reaches Done, and a stored result is moved out.
    picture::Result take() {
        if (claim()) return picture::decode(fullPath);
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return state == State::Done; });
        return std::move(result);
    }
};

struct TextureCache::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<DecodeJob>> queue;
    bool stopping = false;
    // Declared last because the thread starts run() at once, which needs the members above already
    // built.
    std::thread thread{[this] { run(); }};

    // A decode under way is finished first. Jobs still queued stay unclaimed, so a texture holding
    // one can still decode it itself through take().
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }
    void push(std::shared_ptr<DecodeJob> job) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }
    void run() {
        for (;;) {
            std::shared_ptr<DecodeJob> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) {
                    picture::endWorkerThread();
                    return;
                }
                // Taken out under the lock but decoded after it is released, so push() never waits
                // for a decode.
                job = std::move(queue.front());
                queue.pop_front();
            }
            // A texture dropped before its turn wants nothing decoded.
            if (job.use_count() == 1 || !job->claim()) continue;
            job->finish(picture::decode(job->fullPath));
        }
    }
};

namespace {

class PendingPicture final : public Texture::Pending {
public:
    PendingPicture(std::shared_ptr<DecodeJob> job, std::string key) : job_(std::move(job)), key_(std::move(key)) {}
    // Runs on the thread that asked for the pixels, so both messages are logged there. An empty
    // result makes Texture::adopt() put in a transparent picture of the promised size.
    std::vector<std::uint8_t> wait() override {
        picture::Result r = job_->take();
        if (!r.picture) {
            log("texture: cannot decode %s: %s", job_->fullPath.c_str(), r.error.c_str());
            return {};
        }
        if (!r.warning.empty()) log("texture %s: %s", job_->fullPath.c_str(), r.warning.c_str());
        return std::move(r.picture->rgba);
    }

private:
    std::shared_ptr<DecodeJob> job_;
    std::string key_;
};

// Decodes the file again for a texture whose pixels were dropped.
Texture::Loader reloaderFor(std::string fullPath) {
    return [fullPath = std::move(fullPath)]() -> std::vector<std::uint8_t> {
        picture::Result r = picture::decode(fullPath);
        return r.picture ? std::move(r.picture->rgba) : std::vector<std::uint8_t>{};
    };
}

} // namespace

// Both are defined here because Worker is a complete type only in this file.
TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

RefPtr<Texture> TextureCache::addImage(std::string_view path) { return load(path, false); }

RefPtr<Texture> TextureCache::addImageAsync(std::string_view path) { return load(path, true); }

RefPtr<Texture> TextureCache::load(std::string_view path, bool async) {
    std::string key(path);
    // The key is the path as given, not the resolved one, so two spellings of one file make two
    // entries. Even addImage() may get back a texture that is still being decoded.
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUse = ++clock_;
        return it->second.texture;
    }
    auto full = Resources::instance().fullPathFor(path);
    if (!full) return nullptr;

    RefPtr<Texture> texture;
    // Without worker threads or a readable PNG header the picture is decoded now, and a failure
    // gives null. Once queued, a failure shows only when the pixels are wanted.
    const auto size = async && picture::workerThreads() ? picture::pngSize(*full) : std::nullopt;
    if (size) {
        if (!worker_) {
            picture::prepare();  // before the worker's first decode can race the main thread's
            worker_ = std::make_unique<Worker>();
        }
        auto job = std::make_shared<DecodeJob>();
        job->fullPath = *full;
        // Queued as a copy while the local still holds the job, so the worker cannot take it for a
        // dropped one before PendingPicture owns it.
        worker_->push(job);
        texture = make<Texture>(size->first, size->second, std::make_unique<PendingPicture>(std::move(job), key), key);
    } else {
        picture::Result r = picture::decode(*full);
        if (!r.picture) {
            log("texture: cannot decode %s: %s", full->c_str(), r.error.c_str());
            return nullptr;
        }
        if (!r.warning.empty()) log("texture %s: %s", full->c_str(), r.warning.c_str());
        texture = make<Texture>(r.picture->width, r.picture->height, std::move(r.picture->rgba), key);
    }
    // Having a source is what lets the texture drop its pixels after an upload and decode them
    // again later.
    texture->setSource(reloaderFor(*full));
    textures_.insert_or_assign(std::move(key), Entry{texture, ++clock_});
    trim();  // the new one is held here, so it is not among what goes
    return texture;
}

// Neither loads nor renews the use stamp. The pointer is borrowed and holds no reference, so a
// later trim() may free the texture.
Texture* TextureCache::getTextureForKey(std::string_view path) const {
    auto it = textures_.find(std::string(path));
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::addTexture(std::string key, RefPtr<Texture> texture) {
    // The other methods use an entry's texture without checking it, so a null must never get in.
    assert(texture && "addTexture() with a null texture");
    textures_.insert_or_assign(std::move(key), Entry{std::move(texture), ++clock_});
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.texture->referenceCount() == 1; });
}

void TextureCache::removeTextureForKey(std::string_view path) { textures_.erase(std::string(path)); }

bool TextureCache::removeTextureIfUnused(std::string_view path) {
    auto it = textures_.find(std::string(path));
    if (it == textures_.end() || it->second.texture->referenceCount() != 1) return false;
    textures_.erase(it);
    return true;
}

void TextureCache::removeAllTextures() { textures_.clear(); }

std::vector<std::string> TextureCache::paths() const {
    std::vector<std::string> keys;
    keys.reserve(textures_.size());
    for (const auto& [key, e] : textures_) keys.push_back(key);
    return keys;
}

void TextureCache::setByteBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

// Summed afresh because textures gain and lose pixels and device copies without telling the cache.
// One still waiting for its decode counts 0.
std::size_t TextureCache::bytesHeld() const {
    std::size_t n = 0;
    for (const auto& [key, e] : textures_) n += e.texture->bytesHeld();
    return n;
}

// With a budget of 100, 130 held and unused textures of 20 (older) and 25, the first leaves 110,
// the second 85, and it stops. Textures in use are never dropped, so the total may stay above the
// budget.
void TextureCache::trim() {
    std::size_t held = bytesHeld();
    if (held <= budget_) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> unused;
    for (const auto& [key, e] : textures_)
        if (e.texture->referenceCount() == 1) unused.emplace_back(e.lastUse, &key);
    std::sort(unused.begin(), unused.end());
    std::vector<std::string> drop;
    for (const auto& [use, key] : unused) {
        if (held <= budget_) break;
        held -= textures_.at(*key).texture->bytesHeld();
        drop.push_back(*key);
    }
    for (const std::string& key : drop) textures_.erase(key);
}

} // namespace engine
