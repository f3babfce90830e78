/*
 * Moves a node's opacity or colour from whatever it is at the start to a fixed end value. The
 * start is captured in startWithTarget, and each update mixes start and end afresh instead of
 * adding to the last result, so rounding does not build up and outside changes made midway are
 * overwritten.
 */
#include "engine/actions/Fade.hpp"

#include "engine/Node.hpp"

#include <cmath>

namespace engine {

namespace {

// Rounds to the nearest step where a bare cast would cut off: 0 to 255 at t = 0.5 is 127.5 and
// gives 128. Only the upper end is held, so t must not be negative.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    if (t >= 1) return to;
    return static_cast<std::uint8_t>(std::lround(from + (float(to) - float(from)) * t));
}

} // namespace

RefPtr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return RefPtr<FadeTo>(new FadeTo(duration, opacity));
}

RefPtr<Action> FadeTo::clone() const { return withTag(create(duration_, end_)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, not at creation, so a fade queued behind other actions begins from what they
    // left.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(mix(start_, end_, t));
}

RefPtr<FadeIn> FadeIn::create(float duration) { return RefPtr<FadeIn>(new FadeIn(duration)); }
RefPtr<Action> FadeIn::clone() const { return withTag(create(duration_)); }
RefPtr<Action> FadeIn::reverse() const { return withTag(FadeOut::create(duration_)); }

RefPtr<FadeOut> FadeOut::create(float duration) { return RefPtr<FadeOut>(new FadeOut(duration)); }
RefPtr<Action> FadeOut::clone() const { return withTag(create(duration_)); }
RefPtr<Action> FadeOut::reverse() const { return withTag(FadeIn::create(duration_)); }

RefPtr<TintTo> TintTo::create(float duration, Color3B color) { return RefPtr<TintTo>(new TintTo(duration, color)); }

RefPtr<TintTo> TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

RefPtr<Action> TintTo::clone() const { return withTag(create(duration_, end_)); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) target_->setColor({mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

} // namespace engine
