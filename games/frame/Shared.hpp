#pragma once
// What the menu pages and the game frame share: a random entry of a list, vibration when
// it is on, the boat of children, the tap feedback, and making a scene around a layer.
// The menu pages use these without the frame; the frame builds its profile from them.
// Main thread only.

#include "core/SoundLists.hpp"
#include "engine/Events.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"
#include "engine/Ref.hpp"
#include "engine/Scene.hpp"
#include "engine/Types.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A random entry of a list: list[lrand48() % size]. The list must not be empty.
const std::string& randomEntry(const std::vector<std::string>& list);

// True when vibration is on in the settings store; then asks the platform bridge to
// vibrate for `value` (30, 50 or 500).
bool vibrateIfOn(long value);

// The boat of children drifting along the bottom of a scene: a non-owning reference to
// its node (valid while the scene lives), its size and its speed in design units a step.
struct Boat {
    engine::Node* node = nullptr;
    engine::Size size;
    float speed = 0;

    // Past the right edge by half its width: back to the left edge of the visible area
    // (half its width beyond it); otherwise `speed` to the right. Never vertical.
    void step(float measuredWidth, float originX);
    // A point in the boat's parent space inside its box: new speed 1-6 (lrand48), a step
    // right by it at once, and a random one of `sounds`. False, and nothing, otherwise.
    bool tap(engine::Vec2 point, const std::vector<std::string>& sounds);
};

// One step of the tap feedback. Their order is the order of the random draws.
enum class FeedbackStep { Sound, Particle, Vibrate };

struct TapFeedback {
    enum class Form {
        Common,       // a burst of the particle collection, added at z 3
        OwnParticle,  // a burst of the game's own files and pictures, added at z 5
    };
    // Which burst of the particle collection the common form makes.
    enum class Burst { Common, Transport };

    Form form = Form::Common;
    Burst burst = Burst::Common;
    std::vector<std::string> effects;  // the funny sounds; empty: no sound
    long vibration = 30;               // handed to KZAdsHelper::vibrate when vibration is on; 0: none
    // Empty: the form's usual order (common: sound, particle, vibrate; own particle:
    // vibrate, sound, particle).
    std::optional<std::array<FeedbackStep, 3>> order;
    std::vector<std::string> particleFiles;     // own-particle form
    std::vector<std::string> particlePictures;  // own-particle form
};

struct BoatProfile {
    enum class Source {
        None,
        Layout,  // the layout root's child "kids_in_boat0001"
        Sprite,  // a sprite of the small boat picture the frame makes
    };
    static constexpr const char* kLayoutName = "kids_in_boat0001";
    static constexpr const char* kPicture = "res/R_Background_for_all/KIDS-BOAT-ANIMATION-SMALL/kids_in_boat0001.png";

    Source source = Source::None;
    // Source::Sprite: where the boat is put, in design units; unset: (0.5 × measured
    // width, origin y + 0.5 × boat height). Its z in the layer.
    std::optional<engine::Vec2> position;
    int z = 0;
    float speed = 0;                       // design units a step; 0 waits for the first tap
    std::vector<std::string> sounds = sounds::boatSounds();
    bool vibrates = false;                 // a boat tap also vibrates (duration 30)
    float stepInterval = 0;                // seconds between boat steps; 0: every frame
};

// How a scene's layer hears the child: one touch at a time (began always; moved and ended
// when given) and the keyboard. The listeners go with the layer's place in the scene graph
// and end with it.
struct LayerInput {
    std::function<bool(engine::Touch*, engine::Event*)> began;
    std::function<void(engine::Touch*, engine::Event*)> moved;  // empty: not heard
    std::function<void(engine::Touch*, engine::Event*)> ended;  // empty: not heard
    bool swallowTouches = true;
    std::function<void(engine::KeyCode)> keyPressed;
    std::function<void(engine::KeyCode)> keyReleased;
};
void listen(engine::Node* layer, LayerInput input);
// The keyboard alone, for a layer that hears its touches otherwise.
void listenToKeys(engine::Node* layer, std::function<void(engine::KeyCode)> pressed,
                  std::function<void(engine::KeyCode)> released);

// The least time between two tap feedbacks of keys: four a second.
inline constexpr double kKeyFeedbackInterval = 0.25;

// The tap feedback of `fb` at `point` (layer space) on `layer`.
void playTapFeedback(engine::Node* layer, engine::Vec2 point, const TapFeedback& fb);

// One log line: the layer class could not be made, and the current scene stays.
void reportFailedCreation(std::string_view layerClass);

// A new scene holding a new layer of class `L`; null, with one log line naming the layer
// class, when the layer's creation step fails. Callers then stay where they are: a player
// is never sent to an empty scene without a home button or back key.
template <class L>
engine::RefPtr<engine::Scene> makeLayerScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<L> layer = engine::make<L>();
    if (!layer->init()) {
        reportFailedCreation(layer->className());
        return nullptr;
    }
    scene->addChild(layer);
    return scene;
}
