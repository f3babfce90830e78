#include "engine/Director.hpp"

#include "engine/ActionManager.hpp"
#include "engine/Answers.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Events.hpp"
#include "engine/Renderer.hpp"
#include "engine/Scene.hpp"
#include "engine/Scheduler.hpp"
#include "engine/Trace.hpp"
#include "engine/Transition.hpp"

#include <cassert>
#include <utility>

namespace engine {

std::unique_ptr<View> View::createWithRect(std::string name, Rect frame, float zoom) {
    return std::unique_ptr<View>(new View(std::move(name), frame, zoom));
}

Director* Director::getInstance() {
    // Never destroyed: nodes kept by other singletons die at exit and still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()) {
    scheduler_->setActionManager(actionManager_.get());
}

Director::~Director() = default;

namespace {

// The class the "scene" event names: the scene's first child (the game layer), or the
// scene itself when it has none; for a transition, its incoming scene's.
std::string sceneName(Scene* scene) {
    if (auto* transition = dynamic_cast<TransitionScene*>(scene); transition && transition->getInScene())
        scene = transition->getInScene();
    auto children = scene->getChildren();
    return std::string(children.empty() ? scene->className() : children.front()->className());
}

} // namespace

void Director::runWithScene(RefPtr<Scene> scene) {
    assert(scene && "runWithScene: null scene");
    if (!scene) return;
    assert(!running_ && "runWithScene: a scene is running already; use replaceScene");
    if (running_ || pending_) {
        replaceScene(std::move(scene));
        return;
    }
    trace::emit("scene", {{"name", sceneName(scene.get())}});
    answers::note();
    AudioEngine::sceneReplaced();
    pending_ = std::move(scene);
    applyPendingScene();
}

void Director::replaceScene(RefPtr<Scene> scene) {
    assert(scene && "replaceScene: null scene");
    if (!scene) return;
    if (!running_ && !pending_) {
        runWithScene(std::move(scene));
        return;
    }
    trace::emit("scene", {{"name", sceneName(scene.get())}});
    answers::note();
    AudioEngine::sceneReplaced();
    // A scene still pending from earlier is dropped unseen, and with it whatever its
    // creation started: its actions hold its nodes and would otherwise keep them.
    RefPtr<Scene> dropped = std::exchange(pending_, std::move(scene));
    if (dropped && dropped != pending_ && dropped != running_) dropped->cleanup();
}

void Director::setNextSceneQuietly(RefPtr<Scene> scene) {
    if (!pending_) pending_ = std::move(scene);
}

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(running_.get()) != nullptr; }

void Director::applyPendingScene() {
    if (!pending_) return;
    RefPtr<Scene> next = std::move(pending_);
    if (next == running_) return;
    RefPtr<Scene> old = running_;
    auto* transition = dynamic_cast<TransitionScene*>(next.get());
    auto* oldTransition = dynamic_cast<TransitionScene*>(old.get());
    // A transition replaced before its end hands over nothing: its incoming scene, never
    // entered, goes with it.
    RefPtr<Scene> strandedIn = oldTransition ? RefPtr<Scene>(oldTransition->getInScene()) : nullptr;
    if (strandedIn == next) strandedIn.reset();

    if (transition && old && !oldTransition) {
        // The outgoing scene stays running under the transition until it ends.
        transition->setOutScene(old);
    } else if (old) {
        // Gone for good before the next scene enters: its actions, timers and listeners
        // stop, and our reference is the last one the engine holds.
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
        if (strandedIn) strandedIn->cleanup();
    }
    running_ = next;
    old.reset();
    strandedIn.reset();

    if (transition) {
        dispatcher_->cancelAllTouches();
        dispatcher_->setInputEnabled(false);
        next->onEnter();
    } else {
        dispatcher_->setInputEnabled(true);
        next->onEnter();
        if (next == running_ && next->isRunning()) next->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    // Events of this frame carry the frame's number (counting from 1) and the time at its end.
    trace::setTime(frames_ + 1, time_ + double(dt));
    AudioEngine::beginFrame();
    lastDt_ = dt;
    scheduler_->update(dt);
    applyPendingScene();
    ++frames_;
    time_ += double(dt);
}

void Director::drawScene(Renderer& renderer) {
    if (running_) running_->visit(renderer, AffineTransform::identity(), 255);
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    assert(width > 0 && height > 0);
    design_ = {width, height};
}

void Director::end() {
    if (ended_) return;
    ended_ = true;
    trace::emit("end");
}

void Director::reset() {
    RefPtr<Scene> old = std::move(running_);
    if (RefPtr<Scene> pending = std::move(pending_)) pending->cleanup();
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old.reset();
    }
    // Fresh services; the old ones go after the new ones are in place, so nodes freed
    // with them find a working director.
    auto oldScheduler = std::move(scheduler_);
    auto oldActions = std::move(actionManager_);
    auto oldDispatcher = std::move(dispatcher_);
    scheduler_ = std::make_unique<Scheduler>();
    actionManager_ = std::make_unique<ActionManager>();
    dispatcher_ = std::make_unique<EventDispatcher>();
    scheduler_->setActionManager(actionManager_.get());
    oldScheduler->setActionManager(nullptr);
    oldDispatcher.reset();
    oldActions.reset();
    oldScheduler.reset();

    view_.reset();
    design_ = {768, 1280};
    frame_ = {768, 1280};
    interval_ = 1.0 / 60;
    time_ = 0;
    lastDt_ = 0;
    frames_ = 0;
    animating_ = true;
    ended_ = false;
    displayStats_ = false;
    trace::setTime(0, 0);
}

} // namespace engine
