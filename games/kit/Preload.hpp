#pragma once
// Pictures decoded ahead, a few a frame, so a scene with many large frame series opens at
// once and its frames stay smooth, while a tap still only starts prepared work: when a tap
// needs pictures that are still waiting, ensure() decodes just those, at once.
//
//   kit::Preloader preload_;                         // a member of the scene's layer
//   preload_.start(this, allSurpriseFrames);         // one picture a frame from now on
//   // the tap
//   preload_.ensure(framesOfThisSurprise);
//   box->runAction(Animate::create(kit::makeAnimation(framesOfThisSurprise, 0.1f)));
//
// The preloader keeps a reference to every picture it decoded, so the texture cache's
// sweep of unused pictures does not drop them before they are shown; they go with it.
// The decoding runs on the node's scheduler and ends with the node. Main thread only.

#include "engine/Node.hpp"
#include "engine/Ref.hpp"
#include "engine/Texture.hpp"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace kit {

class Preloader {
public:
    static constexpr const char* kKey = "kit.preload";

    // Queues the paths and decodes `perFrame` of them every frame on `node`'s scheduler
    // until none is left.
    void start(engine::Node* node, const std::vector<std::string>& paths, std::size_t perFrame = 1);
    // Decodes at once those of `paths` that are still waiting.
    void ensure(const std::vector<std::string>& paths);
    // Decodes the next `n` waiting pictures.
    void step(std::size_t n);

    [[nodiscard]] std::size_t waiting() const { return queue_.size(); }
    [[nodiscard]] std::size_t decoded() const { return held_.size(); }

private:
    void decode(const std::string& path);

    std::deque<std::string> queue_;
    std::vector<engine::RefPtr<engine::Texture>> held_;
    engine::Node* node_ = nullptr;  // non-owning: the node whose scheduler runs the steps
};

} // namespace kit
