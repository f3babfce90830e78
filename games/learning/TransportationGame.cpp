#include "games/learning/TransportationGame.hpp"

#include "core/SoundManager.hpp"
#include "engine/Actions.hpp"
#include "games/assets/TransportationGame.hpp"
#include "games/kit/Busy.hpp"
#include "games/kit/Frames.hpp"
#include "games/kit/Hit.hpp"
#include "games/kit/SoundStep.hpp"
#include "games/layouts/TransportLayout.hpp"

#include <array>
#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;
using TG = TransportationGame;

namespace {

enum class Cruise { Left, Right };

// One row per vehicle, in the order of the layout's tags 21-29. Start places are
// fractions of the width W. A right-cruiser waits once it passes W + limit, a
// left-cruiser once it passes -200. A dash is a move to the target x (a left dash to
// `dashTarget`, a right one to W + `dashTarget`) in (x + reach) / 416 or (W - x + reach)
// / 416 seconds, x being where it starts.
struct VehicleRow {
    int tag;
    Cruise cruise;
    float limit;
    double startAfterCruise;
    float dashTarget;
    float reach;
    double startAfterDash;
    const assets::transport::Vehicle& files;  // its frames and sounds
    int cycle;  // how many of the sounds take turns
    void (TG::*animate)();
    void (TG::*moved)();
};

constexpr std::array<VehicleRow, TG::kVehicleCount> kVehicles{{
    {21, Cruise::Left, 0, 1.9, -100, 100, 1.9,
     assets::transport::kVehicles[assets::transport::kBoat], 3,
     &TG::BoatAnimation, &TG::BoatMoved},
    {22, Cruise::Right, 100, -0.3, 100, 100, -0.3,
     assets::transport::kVehicles[assets::transport::kShip], 3,
     &TG::ShipAnimation, &TG::ShipMoved},
    {23, Cruise::Right, 100, -0.9, 100, 100, -0.9,
     assets::transport::kVehicles[assets::transport::kPlane], 3,
     &TG::AeroplaneAnimation, &TG::AeroplaneMoved},
    {24, Cruise::Left, 0, 2.8, -100, 100, 2.8,
     assets::transport::kVehicles[assets::transport::kAmbulance], 3,
     &TG::AmbulanceAnimation, &TG::AmbulanceMoved},
    // the car comes back further out after a dash than after cruising off
    {25, Cruise::Left, 0, 1.3, -100, 100, 1.5,
     assets::transport::kVehicles[assets::transport::kCar], 3,
     &TG::CarAnimation, &TG::CarMoved},
    // eight frames; two sounds take turns
    {26, Cruise::Left, 0, 1.3, -100, 100, 1.3,
     assets::transport::kVehicles[assets::transport::kHelicopter], 2,
     &TG::HelicoptorAnimation, &TG::HelicopterMoved},
    // the police car and the train dash 100 units further in the same time: a little faster
    {27, Cruise::Left, 0, 2.8, -200, 100, 2.8,
     assets::transport::kVehicles[assets::transport::kPoliceCar], 3,
     &TG::PoliceCarAnimation, &TG::PoliceCarMoved},
    {28, Cruise::Right, 300, -0.3, 300, 300, -0.3,
     assets::transport::kVehicles[assets::transport::kTruck], 3,
     &TG::TruckAnimation, &TG::TruckMoved},
    // the train comes back nearer after a dash than after cruising off
    {29, Cruise::Right, 800, -1.9, 900, 800, -0.9,
     assets::transport::kVehicles[assets::transport::kTrain], 3,
     &TG::TrainAnimation, &TG::TrainMoved},
}};

static_assert([] {
    for (std::size_t i = 0; i < kVehicles.size(); ++i)
        if (kVehicles[i].tag != layout::transport::kVehicles[i]) return false;
    return true;
}(), "the table's tags are the layout's");

// The order of the per-frame step, of the hit test and of the animations at creation.
constexpr std::array kStepOrder{TG::kShip, TG::kBoat, TG::kAmbulance, TG::kAeroplane, TG::kHelicopter,
                                TG::kCar, TG::kPoliceCar, TG::kTruck, TG::kTrain};
constexpr std::array kTapOrder{TG::kShip, TG::kBoat, TG::kAeroplane, TG::kAmbulance, TG::kCar,
                               TG::kHelicopter, TG::kPoliceCar, TG::kTruck, TG::kTrain};
constexpr std::array kAnimationOrder{TG::kBoat, TG::kShip, TG::kAeroplane, TG::kAmbulance, TG::kCar,
                                     TG::kHelicopter, TG::kPoliceCar, TG::kTruck, TG::kTrain};
// Preloaded three passes over these, sound k of each in pass k: ambulance, car, sailboat,
// plane, police, truck, train, tugboat.
constexpr std::array kPreloadOrder{TG::kAmbulance, TG::kCar, TG::kBoat, TG::kAeroplane, TG::kPoliceCar,
                                   TG::kTruck, TG::kTrain, TG::kShip};

constexpr float kCruiseStep = 2;   // units a frame
constexpr float kLeftLimit = -200;
constexpr float kDashSpeed = 416;  // units a second, over the reach
constexpr float kFrameTime = 0.05f;
constexpr long kVibration = 30;

SceneProfile transportProfile() {
    SceneProfile p;
    p.layout = layout::transport::kFile;
    p.hiddenTag = layout::transport::kSpare;
    p.homeTag = layout::transport::kSpare;
    p.returnPage = 2;
    p.swallowTouches = false;
    p.feedback.burst = TapFeedback::Burst::Transport;
    p.feedback.order = {FeedbackStep::Vibrate, FeedbackStep::Particle, FeedbackStep::Sound};
    return p;
}

// k · W worked out in double precision and kept as a float.
float ofWidth(double k, float width) { return static_cast<float>(k * static_cast<double>(width)); }

const VehicleRow& row(int i) { return kVehicles[static_cast<std::size_t>(i)]; }

} // namespace

TransportationGame::TransportationGame() : GameFrame(transportProfile()) {}

bool TransportationGame::initGame() {
    for (int i = 0; i < kVehicleCount; ++i)
        vehicles_[static_cast<std::size_t>(i)] = layoutRoot_ ? layoutRoot_->getChildByTag(row(i).tag) : nullptr;
    // Only once all are found: the states take the place of the layout's tags.
    for (int i = 0; i < kVehicleCount; ++i) setState(i, kCruising);
    return true;
}

bool TransportationGame::initAfterHome() {
    soundCounters_.fill(0);
    for (int i : kAnimationOrder) (this->*row(i).animate)();
    // At the scheduler's next tick; the timer is the layer's own and ends with it.
    scheduleOnce([this](float) { PreloadSound(); }, 0, "PreloadSound");
    scheduleUpdate();
    return true;
}

int TransportationGame::state(int i) const {
    const engine::Node* v = vehicle(i);
    return v ? v->getTag() : -1;
}

void TransportationGame::setState(int i, int state) {
    if (engine::Node* v = vehicle(i)) v->setTag(state);
}

void TransportationGame::startAnimation(int i) {
    engine::Node* v = vehicle(i);
    // The train's starts whatever runs; the others' only on an idle vehicle.
    if (!v || (i != kTrain && kit::isBusy(v))) return;
    const VehicleRow& r = row(i);
    RefPtr<engine::Animation> animation =
        kit::makeAnimation(kit::frameSeries(r.files.frames), kFrameTime, engine::Animation::kLoopForever);
    v->runAction(engine::Animate::create(animation));
}

void TransportationGame::PreloadSound() {
    SoundManager* sound = SoundManager::getInstance();
    for (std::size_t k = 0; k < 3; ++k)
        for (int i : kPreloadOrder) sound->PreloadEffect(row(i).files.sounds[k]);
}

void TransportationGame::moveVehicles() {
    const float width = measured_.width;
    for (int i : kStepOrder) {
        engine::Node* v = vehicle(i);
        if (!v) continue;
        const VehicleRow& r = row(i);
        switch (v->getTag()) {
        case kCruising: {
            const float x = v->getPositionX();
            const bool off = r.cruise == Cruise::Right ? x > width + r.limit : x < kLeftLimit;
            if (off) {
                v->setPositionX(ofWidth(r.startAfterCruise, width));
                v->setTag(kWaiting);
            } else {
                v->setPositionX(x + (r.cruise == Cruise::Right ? kCruiseStep : -kCruiseStep));
            }
            break;
        }
        case kTapped: {
            v->setTag(kDashing);
            const float x = v->getPositionX();
            const bool right = r.cruise == Cruise::Right;
            const float target = right ? width + r.dashTarget : r.dashTarget;
            const float seconds = (right ? width - x + r.reach : x + r.reach) / kDashSpeed;
            auto moved = r.moved;
            // The call's receiver is the layer, an ancestor of the vehicle it runs on.
            v->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, {target, v->getPositionY()}),
                                                  engine::CallFunc::create([this, moved] { (this->*moved)(); })));
            break;
        }
        default: break;  // waiting or dashing
        }
    }
}

bool TransportationGame::resume(int i) {
    if (state(i) != kWaiting) return false;
    setState(i, kCruising);
    return true;
}

void TransportationGame::update(float /*dt*/) {
    moveVehicles();
    resume(kShip);
    // The boat sets off only with the ambulance.
    if (state(kBoat) == kWaiting && state(kAmbulance) == kWaiting) {
        setState(kBoat, kCruising);
        setState(kAmbulance, kCruising);
    }
    for (int i : {kAeroplane, kHelicopter, kCar, kAmbulance, kPoliceCar, kTruck, kTrain}) resume(i);
}

void TransportationGame::dashEnded(int i) {
    engine::Node* v = vehicle(i);
    if (!v || v->getTag() != kDashing) return;
    v->setPositionX(ofWidth(row(i).startAfterDash, measured_.width));
    v->setTag(kWaiting);
}

void TransportationGame::playSounds(int i) {
    SoundManager* sound = SoundManager::getInstance();
    const VehicleRow& r = row(i);
    // The ship sails and hoots at once: a sailboat sound and the next tugboat one.
    if (i == kShip) sound->playEffect(row(kBoat).files.sounds[static_cast<std::size_t>(lrand48() % 2)]);
    int& counter = soundCounters_[static_cast<std::size_t>(i)];
    sound->playEffect(r.files.sounds[static_cast<std::size_t>(kit::nextSound(counter, r.cycle))]);
}

bool TransportationGame::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    for (int i : kTapOrder) {
        if (!kit::hits(vehicle(i), touch)) continue;
        playSounds(i);
        // Whatever it was doing; a vehicle still dashing dashes again from where it is.
        setState(i, kTapped);
        vibrateIfOn(kVibration);
        return true;
    }
    tapFeedback(convertTouchToNodeSpace(touch));
    return true;
}

void TransportationGame::onButtonReleased(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == layout::transport::kSpare) keyBackPressed();
}
