// "AnimalSound.csb", the animal sounds picture: the farm under the jungle, the eight
// animals (sprites of their first frames, tags 87 monkey … 94 pig), a hidden spare button
// (95) and the boat "kids_in_boat0001" on the water.
//
// The animals stand in three rows where a finger finds each: the monkey hanging from the
// canopy and the lion in the jungle grass at the top, the frog at the pond, the rabbit and
// the cow in the middle, the dog, the goat and the pig in the meadow; no two pictures
// overlap, and all stay clear of the water where the boat and the home button are.

#include "sets/BoardLayout.hpp"

#include "games/layouts/AnimalSoundLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = "res/N_Animal_sounds/animal_bg.png";
constexpr const char* kHome = "res/Q_Well_done/home_btn.png";

struct Place {
  const char* name;
  const char* firstFrame;
  double x, y;  // centre, design units (y up)
};

// In the order of the layout's tags.
constexpr Place kPlaces[] = {
    {"monkey", "res/N_Animal_sounds/monkey/monkey0001.png", 150, 1110},
    {"frog", "res/N_Animal_sounds/frog/frog0001.png", 125, 690},
    {"rabbit", "res/N_Animal_sounds/rabit/rabit0001.png", 370, 720},
    {"lion", "res/N_Animal_sounds/lion/lion0001.png", 560, 1010},
    {"cow", "res/N_Animal_sounds/cow/cow0001.png", 620, 700},
    {"dog", "res/N_Animal_sounds/dog/dog0001.png", 135, 380},
    {"goat", "res/N_Animal_sounds/goat/goat0001.png", 392, 400},
    {"pig", "res/N_Animal_sounds/pig/pig0001.png", 640, 370},
};
static_assert(std::size(kPlaces) == layout::animalsound::kAnimals.size());

std::string animalLayout() {
  json children = json::array();
  children.push_back(sprite("bg", kBackground, 384, 640));
  for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
    const Place& p = kPlaces[i];
    json animal = sprite(p.name, p.firstFrame, p.x, p.y);
    animal["tag"] = layout::animalsound::kAnimals[i];
    children.push_back(std::move(animal));
  }
  children.push_back(button("btn_home", layout::animalsound::kSpare, 384, 102, kHome, kHome));
  children.push_back(boat(30));
  return document(screen(std::move(children)));
}

}  // namespace

ASSETGEN_SET(animalsound_layout) {
  const std::string by = layout::animalsound::kFile;
  needPicture(kBackground, by);
  for (const Place& p : kPlaces) needPicture(p.firstFrame, by);
  needPicture(kHome, by);
  needPicture(kSmallBoat, by);
  file(layout::animalsound::kFile, animalLayout);
}
