#pragma once
// Scene transitions: a scene that shows the outgoing and the incoming scene for a while
// and then hands over to the incoming one. Give it to Director::replaceScene:
//
//   director->replaceScene(TransitionMoveInR::create(1.0f, MainScene2::createScene()));
//
// While it runs, input is ignored, the outgoing scene keeps running (it is drawn, its
// actions go on) and the incoming scene is drawn but not yet entered (its actions, timers
// and listeners wait). At the end the outgoing scene exits, is cleaned up and released,
// and the incoming scene is entered and becomes the running scene.

#include "engine/Scene.hpp"

namespace engine {

class TransitionScene : public Scene {
public:
    [[nodiscard]] std::string_view className() const override { return "TransitionScene"; }
    [[nodiscard]] Scene* getInScene() const { return in_.get(); }
    [[nodiscard]] Scene* getOutScene() const { return out_.get(); }
    [[nodiscard]] float getDuration() const { return duration_; }
    // 0 at the start, 1 at the end.
    [[nodiscard]] float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;

protected:
    TransitionScene(float duration, RefPtr<Scene> in);
    // Where the two scenes are drawn at progress t (0..1): extra transforms on top of the
    // parent's, and whether each is shown.
    struct Frame {
        AffineTransform out, in;
        bool showOut = true, showIn = true;
        bool inOnTop = true;
    };
    [[nodiscard]] virtual Frame frameAt(float t) const = 0;

private:
    friend class Director;
    void setOutScene(RefPtr<Scene> out) { out_ = std::move(out); }
    void finish();

    RefPtr<Scene> in_, out_;
    float duration_;
    double elapsed_ = 0;
    bool finished_ = false;
};

// The incoming scene slides in from the right edge over the outgoing one.
class TransitionMoveInR : public TransitionScene {
public:
    static RefPtr<TransitionMoveInR> create(float duration, RefPtr<Scene> scene);
    [[nodiscard]] std::string_view className() const override { return "TransitionMoveInR"; }
    TransitionMoveInR(float duration, RefPtr<Scene> in) : TransitionScene(duration, std::move(in)) {}

protected:
    [[nodiscard]] Frame frameAt(float t) const override;
};

// The incoming scene slides in from the left edge over the outgoing one.
class TransitionMoveInL : public TransitionScene {
public:
    static RefPtr<TransitionMoveInL> create(float duration, RefPtr<Scene> scene);
    [[nodiscard]] std::string_view className() const override { return "TransitionMoveInL"; }
    TransitionMoveInL(float duration, RefPtr<Scene> in) : TransitionScene(duration, std::move(in)) {}

protected:
    [[nodiscard]] Frame frameAt(float t) const override;
};

// Out, then in: during the first half the outgoing scene shrinks away into the centre of
// the screen; during the second half the incoming scene grows out of the centre.
class TransitionProgressOutIn : public TransitionScene {
public:
    static RefPtr<TransitionProgressOutIn> create(float duration, RefPtr<Scene> scene);
    [[nodiscard]] std::string_view className() const override { return "TransitionProgressOutIn"; }
    TransitionProgressOutIn(float duration, RefPtr<Scene> in) : TransitionScene(duration, std::move(in)) {}

protected:
    [[nodiscard]] Frame frameAt(float t) const override;
};

} // namespace engine
