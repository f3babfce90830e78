/*
 * Shows two scenes together while one replaces the other. Elapsed time gives a progress from 0 to
 * 1, each kind of transition turns that into a Frame of transforms and flags, and visit draws the
 * scenes by it. When time is up the incoming scene is queued with the director, and as the
 * transition leaves it exits and cleans up the outgoing one.
 */
#include "engine/Transition.hpp"

#include "engine/Director.hpp"
#include "engine/Scheduler.hpp"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

AffineTransform translate(float x, float y) { return {1, 0, 0, 1, x, y}; }

// The offset keeps the centre in place: with centre.x = 100 and s = 0.5 it is 50, so x = 100 stays
// at 100 and x = 0 goes to 50.
AffineTransform scaleAbout(Vec2 centre, float s) { return {s, 0, 0, s, centre.x * (1 - s), centre.y * (1 - s)}; }

// Quick start, soft landing.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

} // namespace

// A negative duration counts as 0. The assert looks at in_ because the parameter has been moved
// from by then.
TransitionScene::TransitionScene(float duration, RefPtr<Scene> in) : in_(std::move(in)), duration_(std::max(duration, 0.0f)) {
    assert(in_ && "a transition needs an incoming scene");
}

float TransitionScene::getProgress() const {
    // A transition of no length is complete at once, which also avoids dividing by 0.
    if (duration_ <= 0) return 1;
    return std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += double(dt);
    if (elapsed_ + kTimeEpsilon >= double(duration_)) finish();
}

void TransitionScene::finish() {
    // Set so that later updates return early and the scene is not queued twice.
    finished_ = true;
    // Pins progress to 1, so a draw before the swap shows the final picture.
    elapsed_ = double(duration_);
    // The director swaps the incoming scene in at the end of the frame; leaving, this
    // transition exits and cleans up the outgoing scene first.
    if (in_) Director::getInstance()->setNextSceneQuietly(in_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    // The outgoing scene was kept running underneath, so it is exited here unless it has already
    // left.
    if (out_ && out_->isRunning()) {
        out_->onExitTransitionDidStart();
        out_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_) {
        out_->cleanup();
        out_.reset();
    }
    // The incoming scene is only released, not cleaned up, since it normally carries on as the
    // running scene.
    in_.reset();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) {
    const Frame f = frameAt(getProgress());
    auto drawOut = [&] {
        if (out_ && f.showOut) out_->visit(renderer, parentToWorld * f.out, parentOpacity);
    };
    auto drawIn = [&] {
        if (in_ && f.showIn) in_->visit(renderer, parentToWorld * f.in, parentOpacity);
    };
    // What is drawn later covers what came before, so the order decides which scene is on top.
    if (f.inOnTop) {
        drawOut();
        drawIn();
    } else {
        drawIn();
        drawOut();
    }
}

RefPtr<TransitionMoveInR> TransitionMoveInR::create(float duration, RefPtr<Scene> scene) {
    // A null scene gives a null transition and does not reach the constructor's assert.
    if (!scene) return nullptr;
    return make<TransitionMoveInR>(duration, std::move(scene));
}

TransitionScene::Frame TransitionMoveInR::frameAt(float t) const {
    Frame f;
    // With width 800, t = 0.5 eases to 0.75 and leaves the scene 800 * 0.25 = 200 to the right; at
    // t = 1 it is in place.
    f.in = translate(getContentSize().width * (1 - easeOut(t)), 0);
    return f;
}

RefPtr<TransitionMoveInL> TransitionMoveInL::create(float duration, RefPtr<Scene> scene) {
    if (!scene) return nullptr;
    return make<TransitionMoveInL>(duration, std::move(scene));
}

TransitionScene::Frame TransitionMoveInL::frameAt(float t) const {
    Frame f;
    f.in = translate(-getContentSize().width * (1 - easeOut(t)), 0);
    return f;
}

RefPtr<TransitionProgressOutIn> TransitionProgressOutIn::create(float duration, RefPtr<Scene> scene) {
    if (!scene) return nullptr;
    return make<TransitionProgressOutIn>(duration, std::move(scene));
}

TransitionScene::Frame TransitionProgressOutIn::frameAt(float t) const {
    const Size size = getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    Frame f;
    // The outgoing scene shrinks into the centre, then the incoming one grows out of it, and they
    // are never shown together. t = 0.25 draws the outgoing scene at half size, t = 0.75 the
    // incoming one; at exactly 0.5 the incoming scene takes over at scale 0.
    if (t < 0.5f) {
        f.showIn = false;
        f.out = scaleAbout(centre, 1 - t * 2);
    } else {
        f.showOut = false;
        f.in = scaleAbout(centre, (t - 0.5f) * 2);
    }
    return f;
}

} // namespace engine
