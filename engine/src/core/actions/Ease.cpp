/*
 * Bends the time of an inner interval action: each ease maps the progress t through its curve and
 * passes the result to the inner action's update(). The ease takes its duration from the inner
 * action and starts and stops it along with itself. Cloning and reversing build a new ease around
 * a cloned or reversed inner action, so two eases don't share one running action.
 */
#include "engine/actions/Ease.hpp"
#include "engine/Math.hpp"

#include <cassert>
#include <cmath>

namespace engine {

namespace {

RefPtr<ActionInterval> reversed(const RefPtr<ActionInterval>& inner) {
    return detail::narrowed<ActionInterval>(inner->reverse());
}
RefPtr<ActionInterval> copied(const RefPtr<ActionInterval>& inner) {
    return detail::narrowed<ActionInterval>(inner->clone());
}


} // namespace

// The base is initialised before inner_, so the duration is read while the pointer has not yet
// been moved away.
ActionEase::ActionEase(RefPtr<ActionInterval> action)
    : ActionInterval(action ? action->getDuration() : 0), inner_(std::move(action)) {
    assert(inner_ && "an ease needs an action");
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action may have no target, for instance when the ease was never started, and is
    // then left alone.
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!target_) return;
    // The ends are exact whatever the curve's rounding.
    inner_->update(t >= 1 ? 1.0f : t <= 0 ? 0.0f : ease(t));
}

RefPtr<EaseIn> EaseIn::create(RefPtr<ActionInterval> action, float rate) {
    return RefPtr<EaseIn>(new EaseIn(std::move(action), rate));
}
RefPtr<Action> EaseIn::clone() const { return withTag(create(copied(inner_), rate_)); }
// The reverse runs the reversed action with the inverse power: rate 2 becomes 0.5.
RefPtr<Action> EaseIn::reverse() const { return withTag(create(reversed(inner_), 1.0f / rate_)); }
// With rate 2, half the time gives a quarter of the way.
float EaseIn::ease(float t) const { return static_cast<float>(std::pow(double(t), double(rate_))); }

RefPtr<EaseOut> EaseOut::create(RefPtr<ActionInterval> action, float rate) {
    return RefPtr<EaseOut>(new EaseOut(std::move(action), rate));
}
RefPtr<Action> EaseOut::clone() const { return withTag(create(copied(inner_), rate_)); }
RefPtr<Action> EaseOut::reverse() const { return withTag(create(reversed(inner_), 1.0f / rate_)); }
// The inverse power of EaseIn: with rate 2, a quarter of the time gives half the way.
float EaseOut::ease(float t) const { return static_cast<float>(std::pow(double(t), 1.0 / rate_)); }

RefPtr<EaseInOut> EaseInOut::create(RefPtr<ActionInterval> action, float rate) {
    return RefPtr<EaseInOut>(new EaseInOut(std::move(action), rate));
}
RefPtr<Action> EaseInOut::clone() const { return withTag(create(copied(inner_), rate_)); }
// The rate stays because the curve is symmetric about its middle: ease(1 - t) equals 1 - ease(t).
RefPtr<Action> EaseInOut::reverse() const { return withTag(create(reversed(inner_), rate_)); }
// Two mirrored halves that meet at 0.5. With rate 2, t = 0.25 gives u = 0.5 and 0.125, while t =
// 0.75 gives u = 1.5 and 0.875.
float EaseInOut::ease(float t) const {
    double u = 2.0 * t;
    if (u < 1) return static_cast<float>(0.5 * std::pow(u, double(rate_)));
    return static_cast<float>(1.0 - 0.5 * std::pow(2.0 - u, double(rate_)));
}

RefPtr<EaseSineIn> EaseSineIn::create(RefPtr<ActionInterval> action) {
    return RefPtr<EaseSineIn>(new EaseSineIn(std::move(action)));
}
RefPtr<Action> EaseSineIn::clone() const { return withTag(create(copied(inner_))); }
// Sine in played backwards is sine out, since 1 - ease(1 - t) turns one curve into the other; the
// two classes reverse into each other.
RefPtr<Action> EaseSineIn::reverse() const { return withTag(EaseSineOut::create(reversed(inner_))); }
float EaseSineIn::ease(float t) const { return static_cast<float>(1.0 - std::cos(t * kPi / 2)); }

RefPtr<EaseSineOut> EaseSineOut::create(RefPtr<ActionInterval> action) {
    return RefPtr<EaseSineOut>(new EaseSineOut(std::move(action)));
}
RefPtr<Action> EaseSineOut::clone() const { return withTag(create(copied(inner_))); }
RefPtr<Action> EaseSineOut::reverse() const { return withTag(EaseSineIn::create(reversed(inner_))); }
float EaseSineOut::ease(float t) const { return static_cast<float>(std::sin(t * kPi / 2)); }

RefPtr<EaseSineInOut> EaseSineInOut::create(RefPtr<ActionInterval> action) {
    return RefPtr<EaseSineInOut>(new EaseSineInOut(std::move(action)));
}
RefPtr<Action> EaseSineInOut::clone() const { return withTag(create(copied(inner_))); }
RefPtr<Action> EaseSineInOut::reverse() const { return withTag(create(reversed(inner_))); }
// Half a cosine wave, slow at both ends: 0 at the start, 0.5 in the middle, 1 at the end.
float EaseSineInOut::ease(float t) const { return static_cast<float>(-0.5 * (std::cos(kPi * t) - 1.0)); }

} // namespace engine
