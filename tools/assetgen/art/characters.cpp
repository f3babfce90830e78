// The moving characters of the menu pages and the game scenes: the children's boats, the
// walking turtle, the aeroplane and the sparrow. Each is a frame series whose last frame leads
// smoothly back into the first (the drawing takes the frame's phase in the loop).
#include "Art.hpp"

namespace art {

std::vector<Picture> characterPictures() {
  std::vector<Picture> out;
  // The boats play frames 1-8 then 10 (there is no frame 9).
  const std::vector<int> boatFrames{1, 2, 3, 4, 5, 6, 7, 8, 10};
  addFrames(out, "res/B_Menu_page/KIDS-BOAT-ANIMATION/kids_in_boat", 320, 220, boatFrames,
            [](cairo_t* cr, double ph) { rowingBoat(cr, 320, 220, ph); });
  addFrames(out, "res/R_Background_for_all/KIDS-BOAT-ANIMATION-SMALL/kids_in_boat", 200, 138,
            boatFrames, [](cairo_t* cr, double ph) { rowingBoat(cr, 200, 138, ph); });
  addFrames(out, "res/B_Menu_page/TurtleAnimation/T", 200, 130, {1, 2, 3, 4, 5, 6, 7, 8, 9},
            [](cairo_t* cr, double ph) { turtle(cr, 200, 130, ph); });
  // Flyers are shown at scale 0.4: drawn large so that they stay crisp.
  addFrames(out, "res/B_Menu_page/Animations/A/A", 520, 300, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
            [](cairo_t* cr, double ph) { aeroplane(cr, 520, 300, ph); });
  addFrames(out, "res/B_Menu_page/Animations/sparrow/sparrow", 300, 240,
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
            [](cairo_t* cr, double ph) { sparrow(cr, 300, 240, ph); });
  return out;
}

}  // namespace art
