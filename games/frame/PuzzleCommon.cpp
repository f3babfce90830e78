/*
 * Runs the celebration at the end of a puzzle: particle bursts with sounds at shuffled places, and
 * a popup that slides in with its buttons. startBursts schedules a tick that goes through the
 * virtual ShowParticles to Bursts::showNext, which picks its place by the counter. prepare has to
 * fill the places before that, because Bursts::start takes the repeat count from the length of the
 * list. WellDone hangs the popup under layoutRoot_ and sends its touches to onButtonTouch;
 * onButtonReleased then sorts a released button by its tag.
 */
#include "games/frame/PuzzleCommon.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "engine/Clock.hpp"
#include "engine/Director.hpp"
#include "engine/Layout.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"

#include <algorithm>

using engine::RefPtr;
using engine::Vec2;

namespace puzzle {

// --- the shuffle --------------------------------------------------------------------------

MinStd::MinStd(std::uint64_t seed) : state_(static_cast<std::uint32_t>(seed % kModulus)) {
    // A seed of 2147483647 leaves remainder 0 and becomes 1, so seeds 0, 1 and 2147483647 all give
    // the same sequence.
    if (state_ == 0) state_ = 1;
}

std::uint32_t MinStd::next() {
    // The product needs 64 bits: a state near 2^31 times 16807 is about 3.6e13. The modulus is
    // prime and divides neither factor, so a non-zero state never turns into 0. From 1 the
    // sequence runs 16807, 282475249.
    state_ = static_cast<std::uint32_t>(std::uint64_t{state_} * kMultiplier % kModulus);
    return state_;
}

std::uint32_t MinStd::below(std::uint32_t n) {
    // next() - 1 is uniform in 0 ... kModulus - 2: kModulus - 1 values.
    constexpr std::uint32_t kValues = kModulus - 1;
    // The largest multiple of n within kValues. For n = 4, 2147483646 % 4 = 2, so limit is
    // 2147483644 and the top two values are drawn again. n must lie in 1 ... kValues: 0 would
    // divide by zero, and a larger n makes limit 0, so the loop would not end.
    const std::uint32_t limit = kValues - kValues % n;
    for (;;) {
        std::uint32_t v = next() - 1;
        if (v < limit) return v % n;
    }
}

std::uint32_t clockSeed() {
    const std::int64_t m = MinStd::kModulus;
    std::int64_t s = engine::clock::realtimeNs() % m;
    // The C++ remainder takes the sign of the clock value: -5 stays -5 and is lifted to
    // 2147483642.
    if (s < 0) s += m;
    return s == 0 ? 1u : static_cast<std::uint32_t>(s);
}

// --- the shared lists ---------------------------------------------------------------------

const std::vector<std::string>& firecrackerSounds() {
    // Built at the first call and kept until the program ends, so references to its entries, such
    // as those randomEntry returns, stay valid.
    static const std::vector<std::string> list{
        "res/sounds/Firecracker/firecracker.mp3",
        "res/sounds/Firecracker/FireworksVar2.mp3",
        "res/sounds/Firecracker/FireworksVar3.mp3",
        "res/sounds/Firecracker/FireworksVar4.mp3",
    };
    return list;
}

const std::vector<std::string>& wellDonePictures() {
    static const std::vector<std::string> list{
        "res/Q_Well_done/well_done_pop_up.png",
        "res/Q_Well_done/well_done_pop_up_02.png",
        "res/Q_Well_done/well_done_pop_up_03.png",
        "res/Q_Well_done/well_done_pop_up_04.png",
    };
    return list;
}

const std::vector<std::string>& burstParticleFiles() {
    static const std::vector<std::string> list{"res/Particles/particle_Welldone.plist"};
    return list;
}

SceneProfile baseProfile(std::string layout) {
    // Fields not assigned below keep the defaults of SceneProfile.
    SceneProfile p;
    p.layout = std::move(layout);
    p.hiddenTag = 41;
    p.homeTag = 29;
    p.boat.source = BoatProfile::Source::Layout;
    p.boat.speed = 1.0f;
    p.boat.vibrates = true;
    return p;
}

// --- celebration bursts -------------------------------------------------------------------

void Bursts::fill(engine::Size measured) {
    const float w = measured.width, h = measured.height;
    positions = {{0.5f * w, 0.5f * h}, {0.15f * w, 0.85f * h}, {0.85f * w, 0.85f * h},
                 {0.15f * w, 0.15f * h}, {0.85f * w, 0.15f * h}};
}

void Bursts::start(engine::Node* layer, float firstDelay, std::function<void(float)> tick, std::uint32_t seed) {
    counter = 0;
    // Shuffles the order the list has now, not the order fill gave it: a second start with the
    // same seed gives another order unless fill runs in between.
    shuffle(positions, seed);
    // The scheduler runs a function repeat + 1 times: the run after the last burst finds
    // the counter at the end and shows nothing.
    layer->schedule(std::move(tick), kInterval, static_cast<unsigned>(positions.size()), firstDelay, kKey);
}

bool Bursts::showNext(engine::Node* layer) {
    if (counter < 0 || static_cast<std::size_t>(counter) >= positions.size()) return false;
    RefPtr<engine::ParticleSystem> burst = engine::ParticleSystem::create(randomEntry(particleFiles));
    // Without this, finished bursts would pile up as children of the layer.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(positions[static_cast<std::size_t>(counter)]);
    layer->addChild(burst, kZ);
    SoundManager::getInstance()->playEffect(randomEntry(sounds));
    ++counter;
    return true;
}

// --- the well-done popup ------------------------------------------------------------------

engine::Node* showWellDone(engine::Node* parent, engine::Size measured, const WellDoneStyle& style,
                           const engine::ui::Widget::TouchCallback& onButton) {
    if (!parent) return nullptr;
    RefPtr<engine::Node> root = engine::layout::load(kWellDoneLayout);
    if (!root) return nullptr;  // the loader has said why
    if (style.z) parent->addChild(root, *style.z);
    else parent->addChild(root);

    engine::Node* body = root->getChildByName(kWellDoneBody);
    if (!body) return nullptr;
    if (style.randomPicture) {
        // A body that is not a sprite keeps the picture of the layout.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(body))
            sprite->setTexture(engine::TextureCache::instance().addImage(randomEntry(wellDonePictures())));
    }
    body->setScale(style.scale);

    const float w = measured.width, h = measured.height;
    const engine::Size size = body->getContentSize();
    // style.scale does not enter the start or the end. With h = 640 and a content height of 200,
    // the body starts at y = 840 and BelowTop ends at 540, at any scale.
    body->setPosition(0.5f * w, h + size.height);
    for (const RefPtr<engine::Node>& child : body->getChildren()) {
        // rfind from position 0 tests for a prefix: "btn_home" passes, "my_btn" does not. Only
        // direct children of the body are looked at.
        if (child->getName().rfind("btn", 0) != 0) continue;
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(child.get())) widget->addTouchEventListener(onButton);
    }
    const Vec2 end = style.end == WellDoneStyle::End::Centre ? Vec2{0.5f * w, 0.5f * h}
                                                             : Vec2{0.5f * w, h - 0.5f * size.height};
    body->runAction(engine::MoveTo::create(kWellDoneSlide, end));
    return body;
}

// --- the frame of a puzzle game -------------------------------------------------------------

PuzzleFrame::PuzzleFrame(SceneProfile scene, PuzzleProfile puzzle)
    : GameFrame(std::move(scene)), puzzle_(std::move(puzzle)) {}

// An override that leaves this out keeps the places empty; startBursts then schedules a single
// run, which shows nothing.
bool PuzzleFrame::prepare() {
    bursts_.fill(measured_);
    return true;
}

void PuzzleFrame::ShowParticles(float /*dt*/) { bursts_.showNext(this); }

void PuzzleFrame::startBursts(float firstDelay) {
    // Calls the virtual ShowParticles, not showNext, so a puzzle's override takes part in each
    // run.
    bursts_.start(this, firstDelay, [this](float dt) { ShowParticles(dt); });
}

void PuzzleFrame::WellDone() {
    wellDone_ = showWellDone(layoutRoot_, measured_, puzzle_.wellDone,
                             [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                                 onButtonTouch(sender, type);
                             });
}

bool PuzzleFrame::leavesGame(int tag) const {
    return std::find(puzzle_.backTags.begin(), puzzle_.backTags.end(), tag) != puzzle_.backTags.end();
}

void PuzzleFrame::onButtonReleased(engine::ui::Widget* widget, int tag) {
    // Comes before the back tags, so 28 in backTags counts only while playAgain is null. With a
    // null playAgain, tag 28 is handled like any other and can reach onOtherButton.
    if (tag == kPlayAgainTag && puzzle_.playAgain) {
        playAgain(puzzle_.playAgain);
        return;
    }
    // Reads the list itself, not leavesGame: an override of leavesGame does not change which tags
    // leave here.
    if (std::find(puzzle_.backTags.begin(), puzzle_.backTags.end(), tag) != puzzle_.backTags.end()) {
        keyBackPressed();
        return;
    }
    onOtherButton(widget, tag);
}

} // namespace puzzle
