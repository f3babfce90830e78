// The registry glue of the shared pictures. Each group file (menus, icons, characters, ui,
// particles, …) hands its list to the generator through registerPictures() from an asset
// set of its own, so a group never waits on another one being written.
#include "Art.hpp"
#include "core/Registry.hpp"

#include <iterator>

namespace art {

void registerPictures(const std::vector<Picture>& pictures) {
  for (const Picture& p : pictures) {
    auto draw = p.draw;
    assetgen::picture(p.path, p.width, p.height, [draw](cairo_t* cr, int, int) { draw(cr); });
  }
}

// The whole shared set in one list (for tools that look at all of it); the generator gets
// each group from that group's own set, not from here.
std::vector<Picture> allSharedPictures() {
  std::vector<Picture> all;
  for (auto group : {splashPictures, menuPictures, iconPictures, characterPictures,
                     particlePictures, settingsPictures, wellDonePictures}) {
    auto pictures = group();
    all.insert(all.end(), std::make_move_iterator(pictures.begin()),
               std::make_move_iterator(pictures.end()));
  }
  return all;
}

}  // namespace art
