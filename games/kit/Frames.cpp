/*
 * Turns numbered picture series into animations and plays them when a bound sprite is tapped.
 * add() builds an entry's animation up front; tap() finds the entry with at() and hands it to
 * play(), which starts the animation through that entry's BusyGuard. The guard holds the only busy
 * state, so no flag is cleared here.
 */
#include "games/kit/Frames.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/SpriteFrame.hpp"
#include "engine/TextureCache.hpp"
#include "games/kit/Hit.hpp"

#include <algorithm>

namespace kit {

std::vector<std::string> frameSeries(const assets::Series& series, std::initializer_list<int> skip) {
    std::vector<std::string> paths;
    for (int n = 1; n <= series.count; ++n)
        if (std::find(skip.begin(), skip.end(), n) == skip.end()) paths.push_back(series.frame(n));
    return paths;
}

engine::RefPtr<engine::Animation> makeAnimation(const std::vector<std::string>& paths, float delay, unsigned passes) {
    engine::RefPtr<engine::Animation> animation = engine::Animation::create();
    animation->setDelayPerUnit(delay);
    animation->setLoops(passes);
    engine::Rect rect;
    bool sized = false;
    for (const std::string& path : paths) {
        engine::RefPtr<engine::Texture> texture = engine::TextureCache::instance().addImageAsync(path);
        if (!texture) continue;
        // The first texture obtained sets the rectangle for every frame: if frame 1 is missing,
        // frame 2 gives the size, and later pictures of another size still get it.
        if (!sized) {
            const engine::Size size = texture->contentSize();
            rect = {0, 0, size.width, size.height};
            sized = true;
        }
        animation->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, rect));
    }
    return animation;
}

int TapAnimator::add(engine::Sprite* s, const TapRow& row) {
    // With a count of 10, skip 9 gives nine paths and skip 0 gives all ten.
    const std::vector<std::string> paths = row.skip ? frameSeries(row.frames, {row.skip}) : frameSeries(row.frames);
    entries_.push_back(Entry{s, makeAnimation(paths, row.frameTime, row.passes), row.sound, {}});
    return static_cast<int>(entries_.size()) - 1;
}

engine::Sprite* TapAnimator::sprite(int i) const { return valid(i) ? entries_[static_cast<std::size_t>(i)].sprite.get() : nullptr; }
engine::Animation* TapAnimator::animation(int i) const {
    return valid(i) ? entries_[static_cast<std::size_t>(i)].animation.get() : nullptr;
}

int TapAnimator::at(engine::Vec2 world) const {
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        if (hitsWorld(entries_[static_cast<std::size_t>(i)].sprite.get(), world)) return i;
    return kNone;
}

bool TapAnimator::busy(int i) const { return valid(i) && entries_[static_cast<std::size_t>(i)].guard.busy(); }

bool TapAnimator::play(int i) {
    if (!valid(i) || busy(i)) return false;
    Entry& e = entries_[static_cast<std::size_t>(i)];
    engine::Sprite* s = e.sprite.get();
    // The weak handle of a removed sprite reads null, so it returns before any sound is asked for.
    if (!s) return false;
    if (e.sound) SoundManager::getInstance()->playEffect(e.sound);
    // Null when the sprite could not run the action; the result is then false although the sound
    // was already asked for.
    return e.guard.run(s, engine::Animate::create(e.animation)) != nullptr;
}

TapAnimator::Tap TapAnimator::tap(engine::Vec2 world) {
    Tap t;
    t.index = at(world);
    if (t.index != kNone) t.started = play(t.index);
    return t;
}

} // namespace kit
