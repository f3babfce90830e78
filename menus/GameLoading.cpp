/*
 * Shows a turning ring of dots around an icon while a content group loads, and reports the icon
 * when it is there. wait() requests the group and builds the ring; step(), meant to be called
 * repeatedly, lights dots by progress and returns the icon's tag once, otherwise 0. An iconTag_ of
 * 0 means nothing is awaited.
 */
#include "menus/GameLoading.hpp"

#include "engine/Actions.hpp"
#include "engine/Content.hpp"
#include "engine/Math.hpp"
#include "engine/Trace.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRadius = 100.0f;  // around an icon shown at 180 x 180
constexpr std::uint8_t kUnlit = 90;
} // namespace

void GameLoading::wait(engine::Node* page, engine::Node* icon, std::string group, int iconTag) {
    cancel();
    group_ = std::move(group);
    iconTag_ = iconTag;
    engine::Content::request(group_);
    engine::trace::emit("loading", {{"group", group_}});
    // Without a page or a placed icon the wait goes on with no ring, and step() still returns the
    // tag.
    if (!page || !icon || !icon->getParent()) return;
    engine::RefPtr<engine::Node> ring = engine::Node::create();
    const engine::Rect box = icon->getBoundingBox();
    const engine::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    ring->setPosition(page->convertToNodeSpace(icon->getParent()->convertToWorldSpace(centre)));
    for (int i = 0; i < kDots; ++i) {
        engine::RefPtr<engine::Sprite> dot = engine::Sprite::create(kDotPicture);
        if (!dot) continue;
        const float a = static_cast<float>(2 * engine::kPi) * float(i) / kDots;  // clockwise from the top
        dot->setPosition(kRadius * std::sin(a), kRadius * std::cos(a));
        dot->setOpacity(kUnlit);
        dot->setScale(0.7f);
        ring->addChild(dot);
        dots_.emplace_back(dot.get());
    }
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360.0f)));
    page->addChild(ring, 4);
    ring_ = ring.get();
    lit_ = 0;
}

int GameLoading::step() {
    if (!iconTag_) return 0;
    const float progress = engine::Content::progress(group_);
    const int lit = std::clamp(int(std::floor(progress * kDots)), 0, kDots);
    for (int i = lit_; i < lit && i < int(dots_.size()); ++i)
        if (engine::Sprite* dot = dots_[i].get()) {
            dot->setOpacity(255);
            dot->runAction(engine::Sequence::create(engine::ScaleTo::create(0.12f, 1.15f), engine::ScaleTo::create(0.12f, 1.0f)));
        }
    // Kept from falling, so each dot lights and pops once even if the progress drops back.
    lit_ = std::max(lit_, lit);
    if (progress < 1.0f) return 0;
    // Copied first because cancel() sets iconTag_ to 0, which also makes the next step() return 0.
    const int tag = iconTag_;
    cancel();
    return tag;
}

void GameLoading::cancel() {
    if (engine::Node* ring = ring_.get()) ring->removeFromParent();
    ring_ = nullptr;
    dots_.clear();
    group_.clear();
    iconTag_ = 0;
    lit_ = 0;
}
