// The dot of the ring a menu icon shows while its game's files are still on their way
// (menus/GameLoading): a small round sun-yellow bead with the usual outline and shine,
// drawn at full size (the ring shows unlit dots smaller and faint).
#include "Kit.hpp"
#include "core/Registry.hpp"
#include "games/assets/Shared.hpp"

ASSETGEN_SET(loading_dot) {
  assetgen::picture(assets::shared::kLoadingDot, 30, 30, [](cairo_t* cr, int w, int) {
    const double c = w / 2.0;
    art::circle(cr, c, c, c - 3);
    art::paint(cr, art::pal::yellow, 3, w - 3, 3.5);
    art::shine(cr, c - 4, c - 5, 4, 3);
  });
}
