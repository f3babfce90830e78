#pragma once
// What the letters board and the counting board have in common: a row of layout buttons
// (one per letter or number, and a song button), a big picture hanging from the top edge
// that shows the chosen one and its looping animation, and a song that steps through the
// buttons in time with it, marking the one being sung, and after a tail returns to the
// first. Each board gives its own numbers (BoardRules) and its own tables, animations and
// sounds; nothing here decides a rule that only one of them has.
//
// Buttons: a dimmed button shows its disabled picture (bright off); a disabled button
// ignores touches. Enabling or disabling also sets the bright state to the same value.
//
// The picture belongs to the layout root; the layer keeps a non-owning reference to it.
// Main thread only.

#include "engine/Animation.hpp"
#include "engine/Sprite.hpp"
#include "engine/SpriteFrame.hpp"
#include "games/frame/GameFrame.hpp"

#include <functional>
#include <span>
#include <string>
#include <vector>

// The values in which the two boards' songs and buttons differ.
struct BoardRules {
    int firstTag;          // the button of the first letter or number
    int lastTag;           // the button of the last one
    int songTag;           // the song button
    int initialSongStep;   // the song step before the first song
    const char* song;      // played as music, once
    float songDelay;       // seconds from the song tap to its first step
    float songInterval;    // seconds between steps
    float songTail;        // seconds from the end-of-song step to the return to the first
    std::size_t returnTracks;  // the return picks its track among the first n of the profile's
    bool returnPicksFirst;     // the return also makes the first one the chosen one
};

class LearningBoard : public GameFrame {
public:
    // The big picture at the top (null before the creation step).
    [[nodiscard]] engine::Sprite* picture() const { return picture_; }

    // Shows the button whose tag is the selected tag dimmed and every other layout button
    // bright. Enabled states are left alone.
    void UpdateButtonStatus();
    // One song step: the next one's still picture, its button dimmed and untouchable and
    // every other one normal; after the last, the end of the song and the tail.
    void PlayABCSong(float elapsed);
    // The return to the first letter or number after a song's tail, with a background track.
    void PlayAnimationComplete();
    // The still frame 0001 of the tag's picture; other tags do nothing.
    void PlayAnimation(int tag);
    // Switches the picture to the tag's animation and its sound, interrupting a song first.
    virtual void SetAnimationParameters(int tag) = 0;

protected:
    LearningBoard(SceneProfile profile, const BoardRules& rules);

    // Frame 0001 of the tag's letter or number (the tag is in range).
    [[nodiscard]] virtual std::string firstFrameOf(int tag) const = 0;

    // Every layout button, "btn" by name.
    void forEachButton(const std::function<void(engine::ui::Widget&)>& fn) const;
    [[nodiscard]] bool isPick(int tag) const { return tag >= rules_.firstTag && tag <= rules_.lastTag; }

    // The picture, made from `path`, hung from the top edge at the centre of the layout.
    void hangPicture(const std::string& path);
    // A point in layer space inside the picture's box.
    [[nodiscard]] bool touchesPicture(engine::Vec2 point) const;
    // A burst of the particle collection's single-image kind with `image`, at z 3.
    void burstAt(engine::Vec2 point, const std::string& image);

    // The song button with no song running: every sound stopped, the song started, the
    // picture's actions stopped, the steps scheduled.
    void startSong();
    // While the song's steps run: they stop, the music stops and every button is normal.
    void interruptSong();

    // The picture set to the first frame at `prefix` ("…/A/A" for ".../A/A0001.png"), the
    // frame size taken from it, and an animation of one pass over `frames` at `frameTime`.
    // The frames are decoded off the main thread, so ask for the tap's sound first; the
    // frames of the animation built before leave the texture cache (stop the picture's
    // actions before, so that nothing holds them).
    engine::RefPtr<engine::Animation> buildAnimation(const std::string& prefix, std::span<const int> frames,
                                                     float frameTime);

    // The button events: the selected tag for every kind, the frame's press scales and
    // onButtonReleased on a release, then UpdateButtonStatus().
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    const BoardRules rules_;
    int index_ = 0;            // the letter or number last chosen (0 = the first)
    int songStep_;             // the tag the next song step shows
    bool songFlag_ = false;    // from the song tap until the return (or an interruption)
    int selectedTag_ = 0;      // the tag of the latest button event
    engine::Sprite* picture_ = nullptr;
    std::string firstFramePath_;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames_;  // of the animation built last

private:
    void releaseFrames(const std::vector<std::string>& paths);
    std::vector<std::string> framePaths_;  // of the animation built last

private:
    static constexpr const char* kSongKey = "PlayABCSong";
    static constexpr int kTailTag = 0x7a11;  // the layer's action that waits out the song's tail
};
