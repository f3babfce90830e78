/*
 * Holds the data of a frame animation: the ordered sprite frames, one delay for all of them, a
 * loop count and the restore flag. It keeps no playback position.
 */
#include "engine/Animation.hpp"

#include "engine/SpriteFrame.hpp"
#include "engine/TextureCache.hpp"

namespace engine {

Animation::Animation() = default;
Animation::~Animation() = default;

RefPtr<Animation> Animation::create() { return make<Animation>(); }

RefPtr<Animation> Animation::createWithSpriteFrames(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                                    unsigned loops) {
    auto animation = make<Animation>();
    animation->frames_ = std::move(frames);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(RefPtr<SpriteFrame> frame) { frames_.push_back(std::move(frame)); }

void Animation::addSpriteFrameWithFile(std::string_view path) {
    RefPtr<Texture> texture = TextureCache::instance().addImageAsync(path);
    // Without a texture no frame is added, so the animation gets shorter by one delay.
    if (!texture) return;
    // Read before the texture is moved away in the next statement.
    Size size = texture->contentSize();
    frames_.push_back(SpriteFrame::createWithTexture(std::move(texture), Rect{0, 0, size.width, size.height}));
}

// Covers a single pass: 4 frames at 0.1 s give 0.4 s, whatever the loop count.
float Animation::getDuration() const { return static_cast<float>(frames_.size()) * delayPerUnit_; }

RefPtr<Animation> Animation::clone() const {
    // The copy has its own list but shares the frame objects.
    auto copy = createWithSpriteFrames(frames_, delayPerUnit_, loops_);
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

} // namespace engine
