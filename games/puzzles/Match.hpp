#pragma once
// Match: eight animal shadows stand on the board; the picture of one animal at a time
// waits at home. The child drags it onto its shadow, or taps the shadow: the picture
// glides there and the shadow takes its colours, and the next picture comes home; a tap
// also says the animal. A wrong shadow wiggles. After all eight the celebration bursts go
// off and the well-done popup slides in (play again, home).
//
// No menu icon opens it: `plumbrook --start Match` does, and its own play-again button.
// The back key and home go to menu page one. Nothing in this scene vibrates. The board
// pictures and the match picture are children of the layout root; the layer keeps
// non-owning references to them. Main thread only.

#include "games/kit/Busy.hpp"
#include "games/layouts/MatchLayout.hpp"
#include "games/puzzles/DragBoard.hpp"
#include "games/frame/PuzzleCommon.hpp"

#include "engine/Sprite.hpp"

#include <string>
#include <utility>
#include <vector>

class Match : public puzzle::PuzzleFrame {
public:
    static engine::RefPtr<engine::Scene> createScene() { return makeScene<Match>(); }
    [[nodiscard]] std::string_view className() const override { return "Match"; }

    static constexpr int kPictures = layout::match::kPlaces;
    static constexpr int kNoRecord = -1;  // the match picture's tag once all are matched

    // A match picture waiting to be shown: its tag (that of its board picture) and path.
    using Record = std::pair<int, std::string>;

    Match();

    // The three lists shuffled alike, the board laid out, the first match picture home.
    void InitObjects();
    // The next match picture, drawn at random from those left, at home.
    void RandomImage();
    // The match picture has reached its board picture: the board shows it; the next turn,
    // or after the eighth the celebration.
    void AnimationComplete(engine::Sprite* board);

    // What the scene shows, for tests and tools.
    [[nodiscard]] const std::vector<engine::Sprite*>& board() const { return board_; }
    [[nodiscard]] engine::Sprite* matchPicture() const { return match_; }
    [[nodiscard]] const std::vector<Record>& records() const { return records_; }
    [[nodiscard]] const std::vector<std::string>& boardPictures() const { return boardPictures_; }
    [[nodiscard]] const std::vector<std::string>& placeSounds() const { return placeSounds_; }
    [[nodiscard]] int matches() const { return matches_; }
    [[nodiscard]] bool dragging() const { return carried_.held(); }
    [[nodiscard]] bool gliding() const { return gliding_.busy(); }
    [[nodiscard]] engine::Vec2 home() const { return home_; }

protected:
    bool initGame() override;
    // A board picture (the right one glides, a wrong one wiggles), the boat, the feedback.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // A finger moving over the match picture carries it.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Where it is let go decides: onto its board picture, or home.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // The match picture on its way to board picture i; the turn ends when it arrives.
    void glideTo(std::size_t i);

    std::vector<Record> records_;            // shuffled, then used up one by one
    std::vector<std::string> boardPictures_, placeSounds_;
    std::vector<engine::Sprite*> board_;     // board picture i at place 55 + i
    engine::Sprite* match_ = nullptr;
    puzzle::DragObject carried_;
    kit::BusyGuard gliding_;                 // the match picture on its way to its board picture
    engine::Vec2 home_;
    int matches_ = 0;
};
