#pragma once
// Where the 768 x 1280 design sits on the page's canvas: as large as it fits, its aspect
// kept, centred, with black bars on the two sides that are left over (a phone held
// portrait, a laptop in landscape, a rotated tablet). Output pixels are the canvas's own,
// from its top-left corner; design units have their origin at the bottom left, y up.

#include "engine/Types.hpp"

namespace platform::web {

struct Letterbox {
    // The picture on the output, in whole pixels: left, top, width, height.
    int x = 0, y = 0, width = 768, height = 1280;
    engine::Size design{768, 1280};

    // The design fitted onto an output of `outputWidth` x `outputHeight` pixels (at least 1 x 1).
    [[nodiscard]] static Letterbox fit(int outputWidth, int outputHeight, engine::Size design = {768, 1280});

    // An output point (pixels from the top left) in design units; outside the picture
    // it lies beyond the design rectangle.
    [[nodiscard]] engine::Vec2 toDesign(engine::Vec2 output) const;
    // Whether the output point falls on the picture (not on a bar).
    [[nodiscard]] bool onPicture(engine::Vec2 output) const;
};

} // namespace platform::web
