#pragma once
// What the puzzle games share: the celebration bursts (five firework bursts, one a second,
// at five places in a shuffled order), the well-done popup that slides in from the top
// ("WellDone.csb", play again tag 28, home tag 29), the popup button handler, and the
// minimal standard generator with its Fisher-Yates shuffle seeded from the real-time clock.
//
// A puzzle game derives from PuzzleFrame and hands it its scene profile and a
// PuzzleProfile: what differs between the puzzles (its fresh scene for play again, the
// tags that leave, where and how the popup ends). docs/puzzles.md walks through it.
//
// The pieces stand on their own too (MinStd, shuffle, clockSeed, Bursts, showWellDone),
// for a game that uses the bursts without the popup. Everything added belongs to the
// scene graph; the frame keeps non-owning references, valid while the scene lives.
// Main thread only.

#include "games/frame/GameFrame.hpp"

#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "engine/Types.hpp"
#include "engine/ui/Widget.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace puzzle {

// --- the shuffle --------------------------------------------------------------------------

// The minimal standard generator: x := 16807 x mod (2^31 - 1). Its values are 1 ... 2^31 - 2.
class MinStd {
public:
    static constexpr std::uint32_t kModulus = 2147483647u;  // 2^31 - 1
    static constexpr std::uint32_t kMultiplier = 16807u;

    // The seed is taken modulo 2^31 - 1; 0 becomes 1 (0 would stay 0 for ever).
    explicit MinStd(std::uint64_t seed);

    std::uint32_t next();
    // Uniform in 0 ... n - 1 (n > 0), without the bias of a plain modulo: draws that fall
    // in the incomplete last block of n are drawn again.
    std::uint32_t below(std::uint32_t n);

private:
    std::uint32_t state_;
};

// A seed from the engine's real-time clock: nanoseconds modulo 2^31 - 1, 0 becoming 1.
[[nodiscard]] std::uint32_t clockSeed();

// Fisher-Yates from the front: for i = 1 ... n - 1, j uniform in 0 ... i, swap i and j.
// Every permutation is equally likely; lists shuffled with the same seed and the same
// length receive the same permutation, so lists that belong together stay aligned.
template <class T>
void shuffle(std::span<T> list, std::uint32_t seed) {
    MinStd rng(seed);
    for (std::size_t i = 1; i < list.size(); ++i) {
        std::size_t j = rng.below(static_cast<std::uint32_t>(i + 1));
        if (j != i) std::swap(list[i], list[j]);
    }
}
template <class T>
void shuffle(std::vector<T>& list, std::uint32_t seed) {
    shuffle(std::span<T>(list), seed);
}

// --- the shared lists ---------------------------------------------------------------------

const std::vector<std::string>& firecrackerSounds();  // the four firework bangs
const std::vector<std::string>& wellDonePictures();   // the four popup bodies
const std::vector<std::string>& burstParticleFiles(); // "res/Particles/particle_Welldone.plist"

// The scene profile most puzzles start from, to be changed where a game differs: the
// window size, the layout with hidden tag 41, pressed 0.9 and rest 1.0, the home button
// at (0.9, 0.91) with tag 29 back to page one, a random background track at volume 0.2,
// the common tap feedback with the funny sounds and vibration 30, the layout's boat at
// speed 1.0 that vibrates when tapped, a full-page ad on the back key.
[[nodiscard]] SceneProfile baseProfile(std::string layout);

// --- celebration bursts -------------------------------------------------------------------

// Five firework bursts at five places in a shuffled order, one per run of a scheduled
// function. The places are filled once when the scene is made; start() shuffles them.
struct Bursts {
    static constexpr int kZ = 4;                       // on the game layer
    static constexpr float kInterval = 1.0f;           // seconds between bursts
    static constexpr const char* kKey = "ShowParticles";

    std::vector<engine::Vec2> positions;
    int counter = 0;  // bursts shown so far
    std::vector<std::string> particleFiles = burstParticleFiles();
    std::vector<std::string> sounds = firecrackerSounds();

    // (0.5, 0.5), (0.15, 0.85), (0.85, 0.85), (0.15, 0.15), (0.85, 0.15) of the size.
    void fill(engine::Size measured);
    // Counter 0, the places shuffled with `seed`, and `tick` scheduled on `layer` every
    // second, once per place plus once more (the scheduler's repeat count is the number of
    // places), the first after `firstDelay`.
    void start(engine::Node* layer, float firstDelay, std::function<void(float)> tick, std::uint32_t seed);
    void start(engine::Node* layer, float firstDelay, std::function<void(float)> tick) {
        start(layer, firstDelay, std::move(tick), clockSeed());
    }
    // One burst: a particle system from a random file, removing itself when done, at the
    // place of the counter, on `layer` at z 4, and a random firecracker; counter + 1.
    // False, and nothing, once every place has had its burst.
    bool showNext(engine::Node* layer);
};

// --- the well-done popup ------------------------------------------------------------------

// How one game shows the popup: z in its parent, its picture, its scale and where it ends.
struct WellDoneStyle {
    enum class End {
        BelowTop,  // (0.5 w, h - half its content height): hanging from the top edge
        Centre,    // (0.5 w, 0.5 h)
    };
    std::optional<int> z;       // unset: the parent's default order
    bool randomPicture = true;  // one of the four well-done pictures; false: the layout's own
    float scale = 0.8f;
    End end = End::BelowTop;
};

inline constexpr const char* kWellDoneLayout = "WellDone.csb";
inline constexpr const char* kWellDoneBody = "well_done";
inline constexpr float kWellDoneSlide = 2.0f;  // seconds from above the top edge to the end

// Loads "WellDone.csb" into `parent`, dresses its body "well_done" as `style` says, puts
// it just above the top edge (0.5 w, h + its content height), gives every "btn" child of
// the body `onButton` and slides it to its end in 2.0 s. Returns the body (non-owning), or
// null when the layout or its body is missing (nothing is shown then).
engine::Node* showWellDone(engine::Node* parent, engine::Size measured, const WellDoneStyle& style,
                           const engine::ui::Widget::TouchCallback& onButton);

// --- the frame of a puzzle game -------------------------------------------------------------

struct PuzzleProfile {
    // Tag 28's fresh scene of the same game (its createScene); null: tag 28 does nothing.
    engine::RefPtr<engine::Scene> (*playAgain)() = nullptr;
    // The tags that call keyBackPressed (the popup's home and any of the game's own).
    std::vector<int> backTags{29};
    WellDoneStyle wellDone;
};

class PuzzleFrame : public GameFrame {
public:
    static constexpr int kPlayAgainTag = 28;
    static constexpr int kHomeTag = 29;

    // Scheduled by startBursts: the next burst, nothing once all five were shown.
    virtual void ShowParticles(float dt);
    // The well-done popup in the game's layout root, as its style says.
    virtual void WellDone();

    [[nodiscard]] const Bursts& bursts() const { return bursts_; }
    // The popup's body once WellDone ran, else null.
    [[nodiscard]] engine::Node* wellDoneBody() const { return wellDone_; }

protected:
    PuzzleFrame(SceneProfile scene, PuzzleProfile puzzle);

    // The burst places, from the measured size. A puzzle that prepares more calls this too.
    bool prepare() override;

    // Counter 0, the places shuffled with a fresh clock seed, ShowParticles every second
    // from `firstDelay` on.
    void startBursts(float firstDelay);

    // Released layout and popup buttons: 28 opens the game afresh (GameFrame::playAgain:
    // the old scene's music stops), the back tags leave;
    // every other tag goes to onOtherButton.
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;
    virtual void onOtherButton(engine::ui::Widget* /*widget*/, int /*tag*/) {}
    // The back tags (the popup's home among them) leave: held under Parent Mode.
    [[nodiscard]] bool leavesGame(int tag) const override;

    PuzzleProfile puzzle_;
    Bursts bursts_;
    engine::Node* wellDone_ = nullptr;
};

} // namespace puzzle
