// The registry glue of the shared pictures. Each group file (menus, icons, characters, ui,
// particles, …) hands its list to the generator through registerPictures() from an asset
// set of its own, so a group never waits on another one being written.
#include "Art.hpp"
#include "core/Registry.hpp"

namespace art {

void registerPictures(const std::vector<Picture>& pictures) {
  for (const Picture& p : pictures) {
    auto draw = p.draw;
    assetgen::picture(p.path, p.width, p.height, [draw](cairo_t* cr, int, int) { draw(cr); });
  }
}

}  // namespace art
