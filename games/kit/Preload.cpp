/*
 * Works through a queue of picture paths in small portions on a node's schedule, holding each
 * decoded texture. Urgent paths can be pulled out of the queue early, and the schedule removes
 * itself once the queue is empty.
 */
#include "games/kit/Preload.hpp"

#include "engine/TextureCache.hpp"

#include <algorithm>

namespace kit {

void Preloader::start(engine::Node* node, const std::vector<std::string>& paths, std::size_t perFrame) {
    queue_.insert(queue_.end(), paths.begin(), paths.end());
    // Later paths join the running schedule, which keeps its first `perFrame`.
    if (!node || node_) return;  // already stepping
    node_ = node;
    // At least one a step, or the queue would never empty.
    const std::size_t n = std::max<std::size_t>(1, perFrame);
    node->schedule(
        [this, n](float) {
            step(n);
            if (queue_.empty() && node_) {
                engine::Node* owner = node_;
                // Cleared before unscheduling, so a later start can schedule again.
                node_ = nullptr;
                owner->unschedule(kKey);
            }
        },
        kKey);
}

void Preloader::ensure(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const auto it = std::find(queue_.begin(), queue_.end(), path);
        if (it == queue_.end()) continue;
        // Removed before decoding so that a later step doesn't take this entry again.
        queue_.erase(it);
        decode(path);
    }
}

void Preloader::step(std::size_t n) {
    for (std::size_t i = 0; i < n && !queue_.empty(); ++i) {
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        decode(path);
    }
}

void Preloader::decode(const std::string& path) {
    if (engine::RefPtr<engine::Texture> texture = engine::TextureCache::instance().addImage(path))
        held_.push_back(std::move(texture));
}

} // namespace kit
