/*
 * Keeps a list of touches and decides from update which of them get a ring. The listener made in
 * addTo fills pending_ and marks entries as moved or lifted; update ages them, takes out those
 * that are due and passes them to settle, which calls show only if the answer count has not
 * changed since touch-down.
 */
#include "games/frame/Ripple.hpp"

#include "engine/Actions.hpp"
#include "engine/Answers.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Sprite.hpp"
#include "engine/Trace.hpp"
#include "games/assets/Shared.hpp"

#include <algorithm>

using engine::RefPtr;
using engine::Vec2;

namespace {
constexpr int kPriority = -1;  // before every listener bound to a node
}

RefPtr<TouchRipples> TouchRipples::addTo(engine::Node* layer) {
    RefPtr<TouchRipples> ripples = engine::make<TouchRipples>();
    // The callbacks hold a plain pointer: a RefPtr in them would keep the node alive for as long
    // as the listener exists.
    TouchRipples* self = ripples.get();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [self](engine::Touch* touch, engine::Event*) {
        self->pending_.push_back({touch->getID(), touch->getLocation(), touch->getLocation(), engine::answers::count()});
        return true;  // to hear it lift; swallowing nothing, so everybody else hears it too
    };
    listener->onTouchMoved = [self](engine::Touch* touch, engine::Event*) {
        for (Pending& p : self->pending_)
            if (p.id == touch->getID() && !p.lifted) {
                p.at = touch->getLocation();
                const Vec2 d{p.at.x - p.down.x, p.at.y - p.down.y};
                // Compares squares to spare the root: a move of (9, 8) gives 145 > 144 and drags,
                // (12, 0) gives 144 and does not. Once set, dragging stays set, even if the finger
                // returns.
                p.dragging = p.dragging || d.x * d.x + d.y * d.y > kDrag * kDrag;
            }
    };
    auto lifted = [self](engine::Touch* touch, engine::Event*) {
        // Settled at the next frame: the listeners after this one have not heard the lift yet.
        for (Pending& p : self->pending_)
            if (p.id == touch->getID() && !p.lifted) {
                p.lifted = true;
                p.at = touch->getLocation();
                break;
            }
    };
    listener->onTouchEnded = lifted;
    listener->onTouchCancelled = lifted;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, kPriority, self);
    ripples->scheduleUpdate();
    layer->addChild(ripples, kZ);
    return ripples;
}

void TouchRipples::update(float dt) {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->age += dt;
        // A resting finger is taken out after kWait, so its later moves and its lift find no entry
        // and it gets no second ring.
        if (it->lifted || (it->age >= kWait && !it->dragging)) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& touch : due) settle(touch);
}

void TouchRipples::settle(const Pending& touch) {
    // The count is shared by all touches: one answer after two fingers went down leaves both
    // without a ring.
    if (engine::answers::count() != touch.answers) return;  // a sound, a buzz or a new scene answered
    show(touch.at);
}

void TouchRipples::show(Vec2 world) {
    // Emitted before the sprite is made, so the event is recorded even if no ring can be drawn.
    engine::trace::emit("ripple", {{"x", world.x}, {"y", world.y}});
    RefPtr<engine::Sprite> ring = engine::Sprite::create(assets::shared::kRipple);
    if (!ring) return;
    ring->setPosition(convertToNodeSpace(world));
    ring->setScale(0.4f);
    ring->setOpacity(200);
    ring->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseOut::create(engine::ScaleTo::create(kSeconds, 1.0f), 2.0f),
                              engine::FadeOut::create(kSeconds)),
        engine::RemoveSelf::create()));
    addChild(ring);
}
