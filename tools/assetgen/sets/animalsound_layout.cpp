// "AnimalSound.csb", the animal sounds picture: the farm under the jungle, the eight
// animals (sprites of their first frames, tags 87 monkey … 94 pig), a hidden spare button
// (95) and the boat "kids_in_boat0001" on the water.
//
// The animals stand in three rows where a finger finds each: the monkey hanging from the
// canopy and the lion in the jungle grass at the top, the frog at the pond, the rabbit and
// the cow in the middle, the dog, the goat and the pig in the meadow; no two pictures
// overlap, and all stay clear of the water where the boat and the home button are.

#include "sets/BoardLayout.hpp"

#include "games/assets/AnimalSounds.hpp"
#include "games/layouts/AnimalSoundLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kHome = assets::shared::kHomeButton;

struct Place {
  const char* name;
  double x, y;  // centre, design units (y up)
};

// In the order of the layout's tags; each shows its animal's first frame.
constexpr Place kPlaces[] = {
    {"monkey", 150, 1110}, {"frog", 125, 690}, {"rabbit", 370, 720}, {"lion", 560, 1010},
    {"cow", 620, 700},     {"dog", 135, 380},  {"goat", 392, 400},   {"pig", 640, 370},
};
static_assert(std::size(kPlaces) == assets::animals::kFrames.size());
static_assert(std::size(kPlaces) == layout::animalsound::kAnimals.size());

std::string animalLayout() {
  json children = json::array();
  children.push_back(sprite("bg", assets::animals::kBackground, 384, 640));
  for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
    const Place& p = kPlaces[i];
    json animal = sprite(p.name, assets::animals::kFrames[i].first(), p.x, p.y);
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
  needPicture(assets::animals::kBackground, by);
  for (const assets::Series& s : assets::animals::kFrames) needPicture(s.first(), by);
  needPicture(kHome, by);
  needPicture(kSmallBoat, by);
  file(layout::animalsound::kFile, animalLayout);
}
