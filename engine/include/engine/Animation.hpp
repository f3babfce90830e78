#pragma once
// A frame animation: a list of sprite frames shown one after the other, each for the
// same delay, for a number of passes (loops). Played on a sprite by the Animate action.
//
//   auto anim = Animation::createWithSpriteFrames(frames, 0.15f);
//   anim->setLoops(Animation::kLoopForever);   // repeats without end, never finishes
//   sprite->runAction(Animate::create(anim));
//
// Frame i of a pass shows during [i * delay, (i + 1) * delay) of that pass; after the
// last pass the sprite keeps the last frame (or gets back the frame it had before, with
// setRestoreOriginalFrame(true)). The delay is read while the animation plays: setting
// it on an animation that is running changes the pace from the next frame on.
// Counted: Animate holds its animation, the animation holds its frames.

#include "engine/Ref.hpp"

#include <climits>
#include <string_view>
#include <vector>

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    static constexpr unsigned kLoopForever = UINT_MAX;

    static RefPtr<Animation> create();
    static RefPtr<Animation> createWithSpriteFrames(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit = 0,
                                                    unsigned loops = 1);

    void addSpriteFrame(RefPtr<SpriteFrame> frame);
    // Adds the whole picture at path as a frame: rectangle (0, 0, width, height), decoded
    // on the texture cache's worker. A missing picture adds nothing (the cache reports it).
    void addSpriteFrameWithFile(std::string_view path);
    [[nodiscard]] const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    // Seconds each frame shows.
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    [[nodiscard]] float getDelayPerUnit() const { return delayPerUnit_; }
    // Number of passes; kLoopForever (UINT_MAX) repeats without end. 0 counts as 1.
    void setLoops(unsigned loops) { loops_ = loops; }
    [[nodiscard]] unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    // One pass: frame count * delay.
    [[nodiscard]] float getDuration() const;
    [[nodiscard]] RefPtr<Animation> clone() const;

    Animation();
    ~Animation() override;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
