#pragma once
// Memory cards: eight cards, four pairs, face down in a 3 x 3 grid whose middle cell holds
// the hint button. A tap turns a card over in two steps (it narrows to its edge, takes its
// picture, widens again). When the second card of a turn is open the two are compared: a
// pair stays open with a sparkle on each card and a magic sound, a non-pair turns back.
// The hint shows every closed card for two seconds. The fourth pair starts the bursts and
// slides the well-done popup to the middle of the screen.
//
// While a card opens, cards turn back, or the hint runs (from the press until its cards
// have closed again), taps on cards count as taps elsewhere; a card counted as open is
// never turned face down by anything but its own turn's non-pair.
//
// Opened from icon 24 of menu page one; the back key and home go back there (with a
// full-page ad; the back key also stops the effects and the music). The cards are
// children of the layout root; the layer keeps non-owning references to them and to the
// hint button, valid while the scene lives. Main thread only.

#include "games/frame/PuzzleCommon.hpp"

#include "engine/Sprite.hpp"
#include "engine/ui/Widget.hpp"
#include "games/assets/MemoryMatch.hpp"

#include <array>
#include <string>
#include <vector>

class MemoryMatch : public puzzle::PuzzleFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<MemoryMatch>(); }
    [[nodiscard]] std::string_view className() const override { return "MemoryMatch"; }

    static constexpr int kCards = 8;
    static constexpr int kPairs = kCards / 2;
    static constexpr const char* kBack = assets::memory::kBack;
    static constexpr const char* kFlipSound = "res/sounds/MemoryMatch/flipCard.mp3";
    static constexpr const char* kMagicSound = "res/sounds/MemoryMatch/magic.mp3";
    static constexpr const char* kMagicParticle = "res/Particles/particle_CardMagic.plist";

    MemoryMatch();

    // The preloads, then the frame's creation step.

    // Chooses the window of four designs, shuffles it, lays out the cards and moves the
    // hint button into the middle cell.
    void InitObjects();
    // A card's opening flip: its picture at the edge, then the second half.
    void FlipAnimation1(int card);
    // End of an opening flip: the first card of a turn stays open; the second is compared.
    void FlipAnimation2();
    // Whether the turn's two open cards are a pair; a pair sparkles and counts.
    bool CheckIfMatched();
    // Turning a card back: to its edge, the card back, flat again.
    void ReverseFlip1(int card);
    void ReverseFlip2(int card);
    void CloseCardDone(int card);
    // The hint: every closed card opens, shows for 2 s and closes.
    void ShowCardsOnHint();
    void ShowAllCards(int card);
    void CloseAllCards(int card);

    // What the scene shows, for tests and tools.
    [[nodiscard]] const std::vector<engine::Sprite*>& cards() const { return cards_; }
    [[nodiscard]] int deck() const { return deck_; }
    [[nodiscard]] int deckStart() const;
    [[nodiscard]] int pairValue(int card) const;
    [[nodiscard]] const std::string& picture(int card) const;
    [[nodiscard]] bool isOpen(int card) const { return open_[static_cast<std::size_t>(card)]; }
    [[nodiscard]] int pairsFound() const { return pairsFound_; }
    [[nodiscard]] bool flipping() const { return flipping_; }
    [[nodiscard]] bool closing() const { return closing_ > 0; }
    [[nodiscard]] bool hintActive() const { return hintActive_; }
    [[nodiscard]] engine::ui::Widget* hintButton() const { return hint_; }

protected:
    bool prepare() override;
    bool initGame() override;
    // Cards (unless one is flipping or closing, or the hint runs), the boat, the feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The hint button (42).
    void onOtherButton(engine::ui::Widget* widget, int tag) override;

private:
    [[nodiscard]] bool cardsBlocked() const { return flipping_ || closing_ > 0 || hintActive_; }
    void OpenCard(int card);
    void EndHint();

    std::vector<int> pairValues_;        // the 16 table entries; the deck's 8 are shuffled
    std::vector<std::string> pictures_;  // likewise, with the same permutation
    int deck_ = 0;

    std::vector<engine::Sprite*> cards_;  // grid order, the middle cell left out
    std::array<bool, kCards> open_{};     // face up (turning up, open or matched)
    std::array<bool, kCards> inHint_{};   // shown by the running hint, not yet closed
    int previous_ = -1, current_ = -1;
    int cardsThisTurn_ = 0;
    int pairsFound_ = 0;
    bool flipping_ = false;               // a card is in its opening flip
    int closing_ = 0;                     // cards turning back
    bool hintActive_ = false;             // from the press until the hint's cards have closed
    int hintCards_ = 0;                   // the hint's cards not yet closed
    engine::ui::Widget* hint_ = nullptr;
};
