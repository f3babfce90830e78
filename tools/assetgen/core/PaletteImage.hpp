#pragma once
// Pictures stored small: a picture becomes a palette PNG (at most 256 colours with their
// alpha, through libimagequant) when the palette version looks the same as the full-colour
// one, judged by how far the two are apart pixel by pixel; otherwise it stays full colour.
// A palette PNG decodes to the same RGBA the game draws, in a quarter of the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// How far a quantised picture may stray from the full-colour one, per channel (0-255,
// alpha-weighted colour and alpha itself): on average, and for all but one pixel in a
// thousand.
struct PaletteLimits {
    double meanError = 1.2;
    int nearlyAllError = 24;
};

// The palette PNG of a straight-alpha RGBA picture (rows from the top), or nothing when
// the palette version would look different.
std::optional<std::string> palettePng(const std::vector<std::uint8_t>& rgba, int w, int h, PaletteLimits limits = {});

// The difference measure: per-channel errors of `b` against `a` (colours weighted by
// their alpha, so invisible pixels do not count).
struct PictureDifference {
    double mean = 0;
    int nearlyAll = 0;  // 99.9th percentile
};
PictureDifference difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

} // namespace assetgen
