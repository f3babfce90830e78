/*
 * Turns finger drags into brush stamps on a render texture, and tray buttons into changes of
 * colour, size or page. A moved event goes through strokeStamps, which picks the points, and
 * brushPicture, which picks the image, and then restarts one sparkle emitter, taking them in turn.
 * The buttons share colour_ and brush_ with that path, so a choice shows from the next moved event
 * on. Canvas and emitters have to exist before the first stroke: initGame makes the one and
 * initAfterHome the others.
 */
#include "games/play/PaintLayer.hpp"

#include "core/SoundManager.hpp"
#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"
#include "games/layouts/PaintLayout.hpp"

#include <cmath>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {

// The brush pictures of each colour button, for brush sizes 0, 1 and 2.
struct BrushRow {
    int tag;
    const char* sizes[3];
};

// The rows have to stay in tag order without gaps, because brushPicture finds a row by its
// position: colour 105 is looked up as row 105 - 103 = 2, the blue one.
constexpr BrushRow kBrushTable[] = {
    {103, {"res/D_Colour_drawing/small/yellow_m.png", "res/D_Colour_drawing/medium/yellow_s.png", "res/D_Colour_drawing/large/yellow_l.png"}},
    {104, {"res/D_Colour_drawing/small/d_green_m.png", "res/D_Colour_drawing/medium/d_green_s.png", "res/D_Colour_drawing/large/d_green_l.png"}},
    {105, {"res/D_Colour_drawing/small/blue_m.png", "res/D_Colour_drawing/medium/blue_s.png", "res/D_Colour_drawing/large/blue_l.png"}},
    {106, {"res/D_Colour_drawing/small/pink_m.png", "res/D_Colour_drawing/medium/pink_s.png", "res/D_Colour_drawing/large/pink_l.png"}},
    {107, {"res/D_Colour_drawing/small/orange_m.png", "res/D_Colour_drawing/medium/orange_s.png", "res/D_Colour_drawing/large/orange_l.png"}},
    {108, {"res/D_Colour_drawing/small/purple_m.png", "res/D_Colour_drawing/medium/purple_s.png", "res/D_Colour_drawing/large/purple_l.png"}},
    {109, {"res/D_Colour_drawing/small/red_m.png", "res/D_Colour_drawing/medium/red_s.png", "res/D_Colour_drawing/large/red_l.png"}},
    {110, {"res/D_Colour_drawing/small/l_green_m.png", "res/D_Colour_drawing/medium/l_green_s.png", "res/D_Colour_drawing/large/l_green_l.png"}},
    {111, {"res/D_Colour_drawing/small/brown_m.png", "res/D_Colour_drawing/medium/brown_s.png", "res/D_Colour_drawing/large/brown_l.png"}},
    {112, {"res/D_Colour_drawing/small/black_m.png", "res/D_Colour_drawing/medium/black_s.png", "res/D_Colour_drawing/large/black_l.png"}},
};
constexpr int kFirstColour = 103, kLastColour = 112;
constexpr int kClearTag = 113;
constexpr int kSizeTags[3] = {114, 115, 116};
constexpr int kLeaveTag = 117;

constexpr float kPressedScale = 0.9f, kRestScale = 1.0f;
// Size buttons rest at 0.7 and grow to 0.8 while pressed, whereas the other buttons shrink from
// 1.0 to 0.9.
constexpr float kSizePressedScale = 0.8f, kSizeRestScale = 0.7f;
constexpr float kTrayShare = 0.22f;  // the drawing region starts above this share of the height

constexpr const char* kStar = "res/Particles/star.png";
constexpr float kSparkleLife = 0.1f, kSparkleDuration = 0.1f;
constexpr int kSparkleParticles = 10;
constexpr int kSparkleZ = 10;

SceneProfile paintProfile() {
    SceneProfile p;
    p.layout = layout::paint::kFile;
    p.hiddenTag = layout::paint::kSpare;
    p.pressedScale = kPressedScale;
    p.restScale = kRestScale;
    p.homeTag = kLeaveTag;
    p.allAtOnce = true;  // began: nothing; moved: paints; ended: a funny noise
    return p;
}

// The position in kSizeTags is the brush size, so 115 gives 1, which is also the column in a
// BrushRow. A tag that is no size button gives -1, and onButtonTouch tells the buttons apart by
// that.
int sizeIndex(int tag) {
    for (int i = 0; i < 3; ++i)
        if (kSizeTags[i] == tag) return i;
    return -1;
}

} // namespace

PaintLayer::PaintLayer() : GameFrame(paintProfile()) {
    // These tie the constants above to the layout's, so that a change on one side alone stops the
    // build. The layout's values are cast to float first, since 0.22 as a double is not equal to
    // 0.22f.
    static_assert(std::size(kBrushTable) == layout::paint::kColourNames.size());
    static_assert(kFirstColour == layout::paint::kFirstColour && kClearTag == layout::paint::kClear);
    static_assert(kSizeRestScale == float(layout::paint::kSizeRestScale) && kTrayShare == float(layout::paint::kTrayShare));
    for (const BrushRow& row : kBrushTable) brushes_.push_back({row.sizes[0], row.sizes[1], row.sizes[2]});
    for (int i = 1; i <= 6; ++i) funnyNoises_.push_back("res/sounds/paint/funny_noises/funny-" + std::to_string(i) + ".mp3");
    // Both sound lists need two entries, because onButtonTouch indexes them with a random 0 or 1.
    trashSounds_ = {"res/sounds/paint/trashcan1.mp3", "res/sounds/paint/trashcan2.mp3"};
    switchSounds_ = {"res/sounds/paint/switchcolor1.mp3", "res/sounds/paint/switchcolor2.mp3"};
}

bool PaintLayer::prepare() {
    // The page itself is opaque white, under everything else.
    if (RefPtr<engine::LayerColor> white = engine::LayerColor::create({255, 255, 255, 255})) {
        white->setName("white");
        addChild(white, -1);
    }
    // A backing that could not be created is passed over, and the page opens without it.
    return true;
}

bool PaintLayer::initGame() {
    brush_ = kLargeBrush;
    makeCanvas();
    return true;
}

bool PaintLayer::initAfterHome() {
    colour_ = kBlack;
    makeEmitters();
    nextEmitter_ = 0;
    scheduleUpdate();  // nothing moves on its own: no boat
    return true;
}

// The measured size is cut to whole units for the texture, and the canvas is placed by its middle.
// Without a layout root it hangs on the layer itself, so the page can be painted on then too.
void PaintLayer::makeCanvas() {
    canvas_ = engine::RenderTexture::create(static_cast<int>(measured_.width), static_cast<int>(measured_.height));
    canvas_->setName("canvas");
    canvas_->setPosition(0.5f * measured_.width, 0.5f * measured_.height);
    engine::Node* parent = layoutRoot_ ? layoutRoot_ : this;
    parent->addChild(canvas_);  // after the layout's own children, so drawn over them
}

void PaintLayer::makeEmitters() {
    RefPtr<engine::Texture> star = engine::TextureCache::instance().addImage(kStar);
    emitters_.clear();
    // onTouchesMoved bounds its index by kEmitters and not by the vector's size, so this many
    // entries have to be here before the first move.
    for (int i = 0; i < kEmitters; ++i) {
        RefPtr<engine::ParticleFlower> sparkle = engine::ParticleFlower::create();
        sparkle->setTexture(star);
        sparkle->setLife(kSparkleLife);  // the preset's variance of 1 s stays; a life below 0 is 0
        sparkle->setDuration(kSparkleDuration);
        sparkle->setTotalParticles(kSparkleParticles);
        // Stopped at once, so that the stars wait until onTouchesMoved restarts the emitter with
        // resetSystem.
        sparkle->stopSystem();
        addChild(sparkle, kSparkleZ);
        emitters_.push_back(sparkle);
    }
}

// In the layer's own space. With a measured height of 1000 the region starts at y = 220 and is 780
// high.
engine::Rect PaintLayer::drawingRegion() const {
    return {0, kTrayShare * measured_.height, measured_.width, (1 - kTrayShare) * measured_.height};
}

// With p = (10, 0) and q = (6.5, 0), d is 3.5 and n is 3, so the stamps fall at x = 10, 9 and 8.
// Because the walk starts at the newest point, a finger that is now outside the region gives no
// stamps at all, even when it came from inside.
PaintLayer::Stroke PaintLayer::strokeStamps(Vec2 p, Vec2 q, const engine::Rect& region) {
    Stroke stroke;
    const float d = std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
    // Written as a negation so that a NaN distance ends here too, ahead of the cast to int. Past
    // this line n is at least 1 and d is not zero.
    if (!(d > 1)) return stroke;
    const int n = static_cast<int>(d);
    stroke.stamps.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Vec2 s = p + (q - p) * (static_cast<float>(i) / d);
        if (!region.containsPoint(s)) {
            stroke.cut = true;
            break;
        }
        stroke.stamps.push_back(s);
    }
    return stroke;
}

std::string PaintLayer::brushPicture() const {
    // Keeps both indices in range: colour 112 with brush 2 reads brushes_[9][2], the large black.
    // Anything outside gives an empty name, for which onTouchesMoved makes a sprite without a
    // picture.
    if (colour_ < kFirstColour || colour_ > kLastColour || brush_ < 0 || brush_ > 2) return {};
    return brushes_[static_cast<std::size_t>(colour_ - kFirstColour)][static_cast<std::size_t>(brush_)];
}

void PaintLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* /*event*/) {
    if (touches.empty() || !canvas_) return;
    engine::Touch* touch = touches.front();  // other fingers of the same event do not paint
    const Vec2 p = touch->getLocation(), q = touch->getPreviousLocation();

    // The region is tested in the layer's space; the stamps land in the canvas at the
    // director's coordinates (the canvas covers the window one unit a texel).
    const engine::Rect region = drawingRegion();
    // The world's origin seen from the layer is the layer's shift with its sign turned, hence the
    // subtraction below: a layer moved 30 to the right gives -30, and the region then starts at
    // world x = 30. This holds for a layer that is shifted, not scaled or turned.
    const Vec2 offset = convertToNodeSpace({0, 0});
    const engine::Rect regionInWorld{region.origin - offset, region.size};
    const Stroke stroke = strokeStamps(p, q, regionInWorld);

    // A cut stroke still draws the stamps found before the edge. The cut is acted on only after
    // end(), so that begin and end stay paired.
    canvas_->begin();
    if (!stroke.stamps.empty()) {
        // One passing sprite, never added to the scene, drawn once at each stamp.
        const std::string picture = brushPicture();
        RefPtr<engine::Sprite> stamp = picture.empty() ? engine::Sprite::create() : engine::Sprite::create(picture);
        for (Vec2 s : stroke.stamps) {
            stamp->setPosition(s);
            canvas_->draw(stamp.get());
            ++stamps_;
            // Overwritten at each stamp, so the burst ends up at the last one, nearest to the
            // previous touch point.
            if (nextEmitter_ < kEmitters) emitters_[static_cast<std::size_t>(nextEmitter_)]->setPosition(s);
        }
    }
    canvas_->end();
    if (stroke.cut) return;  // past the region's edge: no sparkle either

    // A move too short to stamp comes through here as well: it restarts the emitter without having
    // moved it, and uses up its turn.
    if (nextEmitter_ < kEmitters) {
        emitters_[static_cast<std::size_t>(nextEmitter_)]->resetSystem();
        ++nextEmitter_;
    } else {
        nextEmitter_ = 0;  // every 21st event fires none
    }
}

// One noise for each ended event, however many fingers it carries and whether or not they painted.
void PaintLayer::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {
    SoundManager::getInstance()->playEffect(randomEntry(funnyNoises_));
}

void PaintLayer::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    const int tag = widget->getTag();
    const int size = sizeIndex(tag);
    SoundManager* sound = SoundManager::getInstance();
    using Type = engine::ui::Widget::TouchEventType;
    switch (type) {
    case Type::BEGAN:
        widget->setScale(kPressedScale);
        if (size >= 0) {
            // The size is chosen as the press begins, whatever becomes of the press.
            widget->setScale(kSizePressedScale);
            brush_ = size;
        }
        break;
    case Type::MOVED: break;
    case Type::CANCELED: widget->setScale(kRestScale); break;
    case Type::ENDED: {
        widget->setScale(kRestScale);
        // Drawn before the tag is tested, so each release uses up one random number, even when it
        // plays no sound here.
        const long r = lrand48() % 2;
        if (tag >= kFirstColour && tag <= kLastColour) {
            sound->playEffect(switchSounds_[static_cast<std::size_t>(r)]);
            colour_ = tag;
        } else if (tag == kClearTag) {
            sound->playEffect(trashSounds_[static_cast<std::size_t>(r)]);
            // Only the canvas is emptied: the colour, the size and the count in stamps_ stay as
            // they are.
            if (canvas_) canvas_->clear(0, 0, 0, 0);  // the white page shows through
        } else if (size >= 0) {
            sound->playEffect(switchSounds_[static_cast<std::size_t>(r)]);
            // Replaces the 1.0 set at the top of this case, since size buttons rest smaller.
            widget->setScale(kSizeRestScale);
            brush_ = size;
        } else if (tag == kLeaveTag) {
            keyBackPressed();
        }
        break;
    }
    }
}
