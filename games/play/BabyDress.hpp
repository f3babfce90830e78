#pragma once
// The teddy bear to dress. Ten garment buttons put a garment on the bear or, when it is
// already worn, take it off; garments of one kind replace each other, and the overalls
// and the shirts and pants exclude each other. Each change says the garment's name (or
// giggles) and the bear pulls a face; a tap on its head tickles it; undo takes everything
// off. Every garment word and giggle comes from one counter shared by all the pairs:
// entries 0, 1, 0, 0, 1, 0, 0, 1, ...
//
// Opened from icon 21 of menu page two; the back key and home go back there (with a
// full-page ad). What is worn lives in the garment nodes' visibility; the kind flags only
// decide what a new garment takes off, and may stay set after the garment was taken off.
// The bear's nodes belong to the layout root; the layer keeps non-owning references,
// valid while it lives. Main thread only.

#include "games/frame/GameFrame.hpp"

#include "engine/Animation.hpp"
#include "engine/Sprite.hpp"
#include "games/kit/SoundStep.hpp"
#include "games/layouts/BabyDressLayout.hpp"

#include <array>

class BabyDress : public GameFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<BabyDress>(); }
    [[nodiscard]] std::string_view className() const override { return "BabyDress"; }

    enum class Kind { Overalls, Shirt, Hat, Pants, Shoes };

    BabyDress();


    // Each hides its kind's garments and clears the kind's flag.
    void RemoveOveralls();
    void RemoveAllShirts();
    void RemoveHats();
    void RemoveAllPants();
    void RemoveShoes();
    // Hides all ten garments; no flag changes.
    void Undo();
    // The two face animations (2.0 s each); one asked for while the head still pulls a
    // face is dropped.
    void Animation1();
    void Animation2();

    // What the scene shows, for tests and tools.
    [[nodiscard]] engine::Sprite* head() const { return head_; }
    [[nodiscard]] engine::Node* garment(int i) const { return garments_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] bool worn(Kind kind) const { return flags_[static_cast<std::size_t>(kind)]; }
    [[nodiscard]] int soundCounter() const { return step_.count(); }

protected:
    bool initGame() override;
    bool initAfterHome() override;
    // A tap on the head tickles the bear; every other tap does nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onButtonReleased(engine::ui::Widget* widget, int tag) override;

private:
    // Plays the entry of the pair the shared counter gives.
    void playPair(const std::array<const char*, 2>& pair);
    void playFace(engine::Animation* face);
    void garmentReleased(int i);
    void setWorn(Kind kind, bool on) { flags_[static_cast<std::size_t>(kind)] = on; }
    void hideGarments(std::initializer_list<int> tags);

    engine::Sprite* head_ = nullptr;
    std::array<engine::Node*, layout::bear::kGarments> garments_{};  // tags 72-81
    engine::RefPtr<engine::Animation> smile_, giggle_;               // Animation1, Animation2
    kit::SoundStep step_;  // one counter for every pair
    std::array<bool, 5> flags_{};  // by Kind
};
