/*
 * Scales a node either to fixed end values or by a factor. The first interpolates from the scale
 * read at start and overwrites outside changes. The second treats each axis by itself and gathers
 * outside changes into a drift multiplier, so other scalings can run on the node alongside it.
 */
#include "engine/actions/Scale.hpp"

#include "engine/Node.hpp"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return RefPtr<ScaleTo>(new ScaleTo(duration, scaleX, scaleY));
}

RefPtr<Action> ScaleTo::clone() const { return withTag(create(duration_, endX_, endY_)); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // The end values are set as given, since start plus difference could miss them by rounding.
    if (t >= 1) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return RefPtr<ScaleBy>(new ScaleBy(duration, factorX, factorY));
}

RefPtr<Action> ScaleBy::clone() const { return withTag(create(duration_, x_.by, y_.by)); }

// Factors are undone by their reciprocals: 4 reverses to 0.25. A factor of 0 has no finite one.
RefPtr<Action> ScaleBy::reverse() const { return withTag(create(duration_, 1.0f / x_.by, 1.0f / y_.by)); }

void ScaleBy::Axis::begin(float scale) {
    start = previous = scale;
    drift = 1;
    last = 0;
}

float ScaleBy::Axis::step(float scale, float t) {
    // The factor runs in a straight line from 1 to by: with by = 3, u = 0.5 gives 2.
    auto factorAt = [this](float u) { return u >= 1 ? by : 1 + (by - 1) * u; };
    if (previous != 0) {
        // If we set 2 and now find 3, drift grows by 1.5. The ratio needs a previous that is not
        // 0.
        drift *= scale / previous;
    } else if (scale != 0) {
        // Someone set a scale where ours was 0: carry on from theirs.
        const float f = factorAt(last);
        // Picks the start that puts the curve through the found scale at the last progress: 2
        // found where the factor was 0.5 gives 4. With a factor of 0 no start would do, so the
        // found scale itself is taken.
        start = f != 0 ? scale / f : scale;
        drift = 1;
    }
    last = t;
    previous = start * factorAt(t) * drift;
    return previous;
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    x_.begin(target->getScaleX());
    y_.begin(target->getScaleY());
}

void ScaleBy::update(float t) {
    if (!target_) return;
    const float sx = x_.step(target_->getScaleX(), t);
    const float sy = y_.step(target_->getScaleY(), t);
    target_->setScale(sx, sy);
}

} // namespace engine
