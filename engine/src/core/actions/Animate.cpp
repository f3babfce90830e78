#include "engine/actions/Animate.hpp"

#include "engine/Sprite.hpp"
#include "engine/SpriteFrame.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

unsigned passesOf(const Animation& animation) { return std::max(1u, animation.getLoops()); }

float durationOf(const Animation& animation) {
    return static_cast<float>(double(animation.getDuration()) * passesOf(animation));
}

} // namespace

RefPtr<Animate> Animate::create(RefPtr<Animation> animation) {
    assert(animation && "Animate needs an animation");
    return RefPtr<Animate>(new Animate(std::move(animation)));
}

Animate::Animate(RefPtr<Animation> animation)
    : ActionInterval(durationOf(*animation)), animation_(std::move(animation)),
      endless_(animation_->getLoops() == Animation::kLoopForever) {}

Animate::~Animate() = default;

// A copy plays the same animation object: frames and delay are shared data.
RefPtr<Action> Animate::clone() const { return withTag(create(animation_)); }

RefPtr<Action> Animate::reverse() const {
    std::vector<RefPtr<SpriteFrame>> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
    auto reversed = Animation::createWithSpriteFrames(std::move(frames), animation_->getDelayPerUnit(),
                                                      animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return withTag(create(reversed));
}

bool Animate::isDone() const { return !endless_ && ActionInterval::isDone(); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    assert(sprite_ && "Animate runs on a Sprite");
    originalFrame_ = sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    shown_ = -1;
    frame_ = 0;
    loop_ = 0;
    phase_ = 0;
    lastTime_ = 0;
}

void Animate::stop() {
    if (sprite_ && originalFrame_ && animation_->getRestoreOriginalFrame()) sprite_->setSpriteFrame(originalFrame_);
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::step(float dt) {
    // Run on its own, the animation takes the frame time as it comes, in double
    // precision; inside a composite it is driven by update(t).
    elapsed_ += dt;
    if (!endless_ && elapsed_ + kTimeEpsilon >= duration_) {
        update(1);
        return;
    }
    advance(dt);
}

void Animate::update(float t) {
    if (!sprite_) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    if (!endless_ && t >= 1) {
        show(frames.size() - 1);
        return;
    }
    const double now = double(t) * duration_;
    double passed = now - lastTime_;
    lastTime_ = now;
    if (passed < 0) {
        // Time went back: count again from the first frame.
        frame_ = 0;
        loop_ = 0;
        phase_ = 0;
        passed = now;
    }
    advance(passed);
}

void Animate::advance(double seconds) {
    if (!sprite_) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    const std::size_t count = frames.size();
    const unsigned passes = passesOf(*animation_);
    // The delay is read now, so a change made while the animation plays sets the pace
    // of the frames still to come.
    const double delay = animation_->getDelayPerUnit();
    phase_ += seconds;
    if (delay > 0 && phase_ + kTimeEpsilon >= delay && (endless_ || loop_ < passes)) {
        const auto steps = static_cast<std::uint64_t>(std::floor((phase_ + kTimeEpsilon) / delay));
        phase_ -= double(steps) * delay;
        const std::uint64_t position = frame_ + steps;
        const std::uint64_t wraps = position / count;
        frame_ = static_cast<std::size_t>(position % count);
        if (!endless_ && loop_ + wraps >= passes) {
            // The last pass is over: the last frame stays.
            loop_ = passes;
            frame_ = count - 1;
            phase_ = 0;
        } else if (!endless_) {
            loop_ += static_cast<unsigned>(wraps);
        }
    }
    show(frame_);
}

void Animate::show(std::size_t index) {
    if (static_cast<int>(index) == shown_) return;
    shown_ = static_cast<int>(index);
    const auto& frame = animation_->getFrames()[index];
    // A frame whose picture was missing keeps the picture shown before it.
    if (frame) sprite_->setSpriteFrame(frame);
}

} // namespace engine
