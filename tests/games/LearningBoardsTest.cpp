// What the letters and the numbers boards share, checked on both from one table.

#include "engine/Director.hpp"
#include "engine/ui/Widget.hpp"
#include "games/BoardTestSupport.hpp"
#include "games/frame/BoardCommon.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

namespace {

using namespace board_test;

struct Board {
    const char* scene;
    int button;  // a letter or number button of the board
    float step;  // the boat's move a frame (the letters' boat waits for a tap)
};
const Board kBoards[] = {{"AlphabetScene", 211, 0}, {"NumberScene", 36, 3}};

LearningBoard* board() { return runningLayer<LearningBoard>(); }
engine::ui::Widget* button(int tag) { return board()->picture()->getParent()->getChildByTag<engine::ui::Widget>(tag); }

} // namespace

// The boat wraps at its own width until a letter or number is chosen, then at the picture's.
TEST(LearningBoards, TheBoatWrapsByThePictureWidthOnceAButtonIsChosen) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.scene);
        Harness h{b.scene, {.seed = 1}};
        engine::Node* boat = h.nodeByName("kids_in_boat0001");
        ASSERT_NE(boat, nullptr);
        const float boatHalf = 0.5f * boat->getContentSize().width;
        const float pictureHalf = 0.5f * board()->picture()->getContentSize().width;
        ASSERT_GT(pictureHalf, boatHalf + b.step + 1) << "the test needs a picture wider than the boat";
        const float x0 = boat->getPositionX();
        h.advance(1.0);
        EXPECT_FLOAT_EQ(boat->getPositionX(), x0 + 60 * b.step) << "a second of drifting";

        struct Case {
            bool chosen;
            float x;         // put there before one frame
            float expected;  // where the frame leaves it
        };
        const Case cases[] = {
            {false, 768 + boatHalf + 1, -boatHalf},
            {true, 768 + boatHalf + 1, 768 + boatHalf + 1 + b.step},
            {true, 768 + pictureHalf + 1, -pictureHalf},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "chosen " << c.chosen << ", x " << c.x);
            if (c.chosen && board()->picture()->getNumberOfRunningActions() == 0) h.tap(button(b.button));
            boat->setPositionX(c.x);
            h.frames(1);
            EXPECT_FLOAT_EQ(boat->getPositionX(), c.expected);
        }
    }
}
