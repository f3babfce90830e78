#pragma once
// The vehicles: a traffic picture with nine vehicles (boat, ship, aeroplane, ambulance,
// car, helicopter, police car, truck, train) that cruise across the screen by themselves,
// each in its own lane and direction, two units a frame, each with an endless animation.
// A tap on a vehicle plays its sound and sends it dashing off its side of the screen; it
// comes back from a start place off-screen and cruises in again. The boat waits at its
// start place until the ambulance also comes to wait, and the two set off together.
// Anywhere else a tap gives the tap feedback with the vehicles' burst.
//
// A vehicle's state lives in its own tag (the layout's tags are replaced once the vehicles
// are found): cruising, waiting, tapped (the dash starts at the next frame) or dashing.

#include "games/frame/GameFrame.hpp"

#include <array>

class TransportationGame : public GameFrame {
public:
    static constexpr int kVehicleCount = 9;
    // The vehicles, in the order of the table.
    enum Vehicle { kBoat, kShip, kAeroplane, kAmbulance, kCar, kHelicopter, kPoliceCar, kTruck, kTrain };
    // A vehicle's state, kept in its tag.
    static constexpr int kCruising = 8, kWaiting = 9, kTapped = 10, kDashing = 11;

    static engine::RefPtr<engine::Scene> createScene() { return makeScene<TransportationGame>(); }
    [[nodiscard]] std::string_view className() const override { return "TransportationGame"; }
    TransportationGame();

    void update(float dt) override;

    // Vehicle i of the table, or null.
    [[nodiscard]] engine::Node* vehicle(int i) const { return vehicles_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] int state(int i) const;

    // One step of every vehicle's cruise and dash.
    void moveVehicles();
    // Preloads 24 of the vehicle sounds (not the helicopter's).
    void PreloadSound();

    // The endless animations.
    void BoatAnimation() override { startAnimation(kBoat); }
    void ShipAnimation() { startAnimation(kShip); }
    void AeroplaneAnimation() { startAnimation(kAeroplane); }
    void AmbulanceAnimation() { startAnimation(kAmbulance); }
    void CarAnimation() { startAnimation(kCar); }
    void HelicoptorAnimation() { startAnimation(kHelicopter); }
    void PoliceCarAnimation() { startAnimation(kPoliceCar); }
    void TruckAnimation() { startAnimation(kTruck); }
    void TrainAnimation() { startAnimation(kTrain); }

    // The ends of the dashes: a dashing vehicle goes to its start place and waits.
    void BoatMoved() { dashEnded(kBoat); }
    void ShipMoved() { dashEnded(kShip); }
    void AeroplaneMoved() { dashEnded(kAeroplane); }
    void AmbulanceMoved() { dashEnded(kAmbulance); }
    void CarMoved() { dashEnded(kCar); }
    void HelicopterMoved() { dashEnded(kHelicopter); }
    void PoliceCarMoved() { dashEnded(kPoliceCar); }
    void TruckMoved() { dashEnded(kTruck); }
    void TrainMoved() { dashEnded(kTrain); }

protected:
    bool initGame() override;
    bool initAfterHome() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    void startAnimation(int i);
    void dashEnded(int i);
    void setState(int i, int state);
    void playSounds(int i);
    // Waiting (9) to cruising (8); false when it was not waiting.
    bool resume(int i);

    std::array<engine::Node*, kVehicleCount> vehicles_{};  // the layout's, valid while the scene lives
    std::array<int, kVehicleCount> soundCounters_{};
};
