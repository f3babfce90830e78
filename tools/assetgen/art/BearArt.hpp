// The dressing-up bear's pictures and where they sit (art/bear.cpp draws them, the layout
// in sets/bear_layout.cpp places them). Every part of the bear and every garment is drawn
// in one figure, 460 x 780 with y down, and cut out to its own box; the layout puts each
// box back at its place in the figure, so the clothes fit the bear by construction.
#pragma once

#include "games/assets/BabyDress.hpp"

#include <array>

namespace art::bear {

struct Box {
  double x, y, w, h;  // in the figure, y down
};

inline constexpr double kFigureW = 460, kFigureH = 780;
// The figure's top left corner on the screen (y up from the bottom).
inline constexpr double kFigureLeft = 384 - kFigureW / 2, kFigureTop = 1000;

inline constexpr const char* kBackground = "res/I_Dress_up/dress_up_bg.png";
inline constexpr const char* kBody = "res/I_Dress_up/teddy_bear.png";
inline constexpr Box kBodyBox{20, 300, 420, 480};
inline constexpr Box kHeadBox{85, 88, 290, 270};
inline constexpr const char* kSmileBase = assets::bear::kSmile.base;
inline constexpr const char* kGiggleBase = assets::bear::kGiggle.base;
inline constexpr int kFaceFrames = assets::bear::kSmile.count;
static_assert(assets::bear::kGiggle.count == kFaceFrames);

// The garments in the game's order (nodes 72-81, buttons 61-70).
struct Garment {
  const char* name;  // its picture "res/I_Dress_up/Clothes/<name>.png", its button "…/Buttons/btn_<name>.png"
  Box box;
  int drawOrder;     // lower first: shoes, pants, shirts, overalls (the head goes after), hats
};
inline constexpr std::array<Garment, 10> kGarments{{
    {"overalls", {92, 328, 276, 380}, 3},
    {"green_shirt", {28, 312, 404, 270}, 2},
    {"heart_shirt", {48, 312, 364, 262}, 2},
    {"purple_hat", {118, 16, 224, 136}, 5},
    {"flower_shorts", {88, 528, 284, 130}, 1},
    {"blue_jeans", {88, 528, 284, 222}, 1},
    {"star_pants", {88, 528, 284, 176}, 1},
    {"red_hat", {108, 14, 244, 160}, 5},
    {"purple_shoes", {78, 678, 304, 100}, 0},
    {"brown_shoes", {78, 678, 304, 100}, 0},
}};
inline constexpr int kHeadOrder = 4;  // the head is drawn after the overalls and before the hats

inline constexpr const char* kClothes = "res/I_Dress_up/Clothes/";
inline constexpr const char* kButtons = "res/I_Dress_up/Buttons/";
inline constexpr const char* kUndo = "res/I_Dress_up/Buttons/btn_undo.png";
inline constexpr int kButtonSize = 130;

}  // namespace art::bear
