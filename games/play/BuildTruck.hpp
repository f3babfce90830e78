#pragma once
// The truck builder: buttons choose one of three truck bodies and dress the truck shown
// with one of three stickers, flags and sets of tyres. A part once chosen stays on when
// the body changes: the new body's parts take the pictures of the old one's, and each
// shows or not as its kind has been chosen. Each choice is named by the voice; a tap
// anywhere else bursts with particles of the builder's own, a funny sound and a buzz.
//
// Opened from icon 26 of menu page two; the back key and home go back there. The trucks
// and their parts belong to the layout root; the layer keeps non-owning references,
// valid while it lives. Main thread only.

#include "games/frame/GameFrame.hpp"

#include "engine/Sprite.hpp"

#include <array>
#include <string_view>

class BuildTruck : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<BuildTruck>(); }
    [[nodiscard]] std::string_view className() const override { return "BuildTruck"; }

    BuildTruck();


    // Makes the truck current: its parts take the pictures the current parts show, the
    // previous truck moves to its place, and each part shows as its kind has been chosen.
    void SetTruck(engine::Sprite* truck);
    // Puts the picture on the current sticker, flag or tyres, shown, its kind chosen.
    void SetSticker(std::string_view picture);
    void SetHorn(std::string_view picture);
    void SetTyre(std::string_view picture);

    // What the scene shows, for tests and tools.
    [[nodiscard]] engine::Sprite* truck(int i) const { return trucks_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] engine::Sprite* currentTruck() const { return current_; }
    [[nodiscard]] engine::Sprite* currentSticker() const { return sticker_; }
    [[nodiscard]] engine::Sprite* currentFlag() const { return flag_; }
    [[nodiscard]] engine::Sprite* currentTyres() const { return tyres_; }
    [[nodiscard]] bool stickerSet() const { return stickerSet_; }
    [[nodiscard]] bool flagSet() const { return flagSet_; }
    [[nodiscard]] bool tyresSet() const { return tyresSet_; }

protected:
    bool prepare() override;
    bool initGame() override;
    bool initAfterHome() override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    std::array<engine::Sprite*, 3> trucks_{};
    engine::Sprite* current_ = nullptr;
    engine::Sprite* sticker_ = nullptr;
    engine::Sprite* flag_ = nullptr;
    engine::Sprite* tyres_ = nullptr;
    bool stickerSet_ = false, flagSet_ = false, tyresSet_ = false;
};
