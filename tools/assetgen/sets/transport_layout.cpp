// "TransportLayer.csb", the vehicles picture: the traffic background with its lanes, the
// nine vehicles at their starting places (tags 21 boat … 29 train) and a hidden spare
// button (30) where the home button goes.
//
// Each vehicle has a lane of its own: the aeroplane and the helicopter in the sky, the
// train on the railway, the police car, the ambulance, the car and the truck on the four
// lanes of the road (their wheels on the lane lines of the background), the ship and the
// boat on the water. The lower lanes are drawn last, in front.

#include "sets/BoardLayout.hpp"

#include "games/assets/Shared.hpp"
#include "games/assets/TransportationGame.hpp"
#include "games/layouts/TransportLayout.hpp"

#include <string>

using namespace assetgen;
using namespace assetgen::board;

namespace {

constexpr const char* kBackground = assets::transport::kBackground;
constexpr const char* kHome = assets::shared::kHomeButton;

struct Place {
  int index;          // in the order of the layout's tags
  const char* name;
  double x;
  double bottom;      // where the picture's bottom edge stands, design units (y up)
};

// In drawing order, back to front. The wheels run along the middle of the road's four
// lanes, 580, 480, 380 and 305 from the bottom (the background's lane lines are at 560,
// 460 and 360); the pictures' wheels touch down 8 to 11 units above their bottom edges.
constexpr Place kPlaces[] = {
    {2, "plane", 220, 1060},
    {5, "helicopter", 520, 885},
    {8, "train", 330, 712},
    {6, "police_car", 180, 569},
    {3, "ambulance", 560, 472},
    {4, "car", 300, 369},
    {7, "truck", 480, 297},
    {1, "ship", 170, 96},
    {0, "boat", 560, 0},
};
static_assert(std::size(kPlaces) == layout::transport::kVehicles.size());

std::string firstFrame(const Place& p) { return assets::transport::kVehicles[std::size_t(p.index)].frames.first(); }

std::string transportLayout() {
  json children = json::array();
  children.push_back(sprite("bg", kBackground, 384, 640));
  for (const Place& p : kPlaces) {
    const std::string picture = firstFrame(p);
    const auto [w, h] = pictureSize(picture).value_or(std::pair{200, 120});
    json vehicle = sprite(p.name, picture, p.x, p.bottom + h / 2.0);
    vehicle["tag"] = layout::transport::kVehicles[static_cast<std::size_t>(p.index)];
    children.push_back(std::move(vehicle));
  }
  children.push_back(button("btn_home", layout::transport::kSpare, 0.9 * 768, 0.91 * 1280, kHome, kHome));
  return document(screen(std::move(children)));
}

}  // namespace

ASSETGEN_SET(transport_layout) {
  const std::string by = layout::transport::kFile;
  needPicture(kBackground, by);
  for (const Place& p : kPlaces) needPicture(firstFrame(p), by);
  needPicture(kHome, by);
  file(layout::transport::kFile, transportLayout);
}
