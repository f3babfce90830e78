#pragma once
// Frame series and the tap-to-animate table of the play scenes.
//
// A frame series is named by its assets::Series (games/assets/Paths.hpp): the path up to
// the four-digit frame number and the number of frames. Many series skip frame 0009.
//
//   constexpr assets::Series kCow{"res/Cow/cow", 10};
//   auto paths = kit::frameSeries(kCow, {9});
//   // res/Cow/cow0001.png ... res/Cow/cow0008.png, res/Cow/cow0010.png
//   auto anim = kit::makeAnimation(paths, 0.15f, 2);
//
// makeAnimation takes every frame as the whole picture: the rectangle from (0, 0) with the
// content size of the first frame. A frame whose file is missing is left out (the texture
// cache reports it). The pictures are decoded on the texture cache's worker thread from
// the moment the animation is made, so make it when the scene is created: by the time a
// tap plays it, its frames are there.
//
// TapAnimator binds sprites to rows of a game's table (frames, frame time, passes, sound):
// a tap on an idle sprite asks for its sound first and then starts its animation; a tap on
// a sprite that still animates does nothing (no restart, no queue). Main thread only.

#include "engine/Animation.hpp"
#include "engine/Events.hpp"
#include "engine/Ref.hpp"
#include "engine/Sprite.hpp"
#include "engine/Types.hpp"
#include "engine/WeakRef.hpp"
#include "games/assets/Paths.hpp"
#include "games/kit/Busy.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The series' frames 1 ... count without the skipped ones.
[[nodiscard]] std::vector<std::string> frameSeries(const assets::Series& series, std::initializer_list<int> skip = {});

// The frames as whole pictures at `delay` seconds each, `passes` times
// (engine::Animation::kLoopForever: without end).
[[nodiscard]] engine::RefPtr<engine::Animation> makeAnimation(const std::vector<std::string>& paths, float delay,
                                                              unsigned passes = 1);

// One row of a game's tap-to-animate table: constexpr data at the top of the game.
struct TapRow {
    assets::Series frames;   // frames 1 ... its count
    int skip;                // a frame left out (9 in many series); 0: none
    float frameTime;         // seconds a frame
    unsigned passes;         // 1, 2, … or engine::Animation::kLoopForever
    const char* sound;       // asked for at the tap; null: the game plays its own
};

class TapAnimator {
public:
    static constexpr int kNone = -1;

    // Binds the sprite to the row; its animation is built now. Returns its index.
    int add(engine::Sprite* sprite, const TapRow& row);
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] engine::Sprite* sprite(int i) const;
    [[nodiscard]] engine::Animation* animation(int i) const;

    // The first bound sprite (in the order added) whose box holds the world point.
    [[nodiscard]] int at(engine::Vec2 world) const;
    // Its animation is running.
    [[nodiscard]] bool busy(int i) const;
    // Plays entry i if it is idle: its sound first, then its animation. True when started.
    bool play(int i);

    struct Tap {
        int index = kNone;     // the sprite under the point, kNone for none
        bool started = false;  // false when that sprite was still animating
    };
    // The sprite under the world point, played when idle.
    Tap tap(engine::Vec2 world);

private:
    struct Entry {
        engine::WeakRef<engine::Sprite> sprite;  // the scene's; empty once the game removed it
        engine::RefPtr<engine::Animation> animation;
        const char* sound;
        BusyGuard guard;
    };
    [[nodiscard]] bool valid(int i) const { return i >= 0 && static_cast<std::size_t>(i) < entries_.size(); }
    std::vector<Entry> entries_;
};

} // namespace kit
