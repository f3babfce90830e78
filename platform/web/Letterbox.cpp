/*
 * Fits the design onto a canvas of any size and carries canvas points back into design units
 * through the resulting box.
 */
#include "platform/web/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace platform::web {

Letterbox Letterbox::fit(int outputWidth, int outputHeight, engine::Size design) {
    const int w = std::max(outputWidth, 1), h = std::max(outputHeight, 1);
    // The tighter axis decides: 1920 x 1080 gives min(2.5, 0.84375), so the picture is 648 x 1080
    // at x 636, y 0.
    const double scale = std::min(w / double(design.width), h / double(design.height));
    Letterbox box;
    box.design = design;
    box.width = std::clamp(int(std::lround(design.width * scale)), 1, w);
    box.height = std::clamp(int(std::lround(design.height * scale)), 1, h);
    box.x = (w - box.width) / 2;
    box.y = (h - box.height) / 2;
    return box;
}

engine::Vec2 Letterbox::toDesign(engine::Vec2 p) const {
    return {(p.x - float(x)) * design.width / float(width),
            (float(y + height) - p.y) * design.height / float(height)};
}

bool Letterbox::onPicture(engine::Vec2 p) const {
    return p.x >= float(x) && p.x < float(x + width) && p.y >= float(y) && p.y < float(y + height);
}

} // namespace platform::web
