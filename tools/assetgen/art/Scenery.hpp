// Scenery: the layers a background is built from, so every scene reads as a place with depth.
//
// A background is painted back to front in three layers. The back layer (far hills, a tree
// line, a town's roofs) is paled towards the sky's haze, drawn small and with thin, paled
// outlines; the middle layer holds the scene's own setting (the barn, the street, the burrow)
// at full colour; the foreground layer is a few big, darker shapes at the bottom edge and the
// corners (grass, leaves, reeds) that overlap what stands behind them. `depth` runs from 0
// (right in front) to 1 (the far distance).
#pragma once

#include "Kit.hpp"

#include <cstdint>

namespace art::scenery {

// The haze colour far things fade into: a light blue close to a clear sky's horizon.
inline constexpr Color kHaze{0.86, 0.93, 0.99};

// c seen at a distance: mixed towards the haze by up to 0.6 at depth 1.
Color far(Color c, double depth);
// The outline width for a shape at this depth (a near outline of lw thins towards a third).
double farLine(double lw, double depth);
// The kit's shaded fill and outline for a shape at a distance: fill and outline paled, the
// outline thinned; clears the path.
void paintFar(cairo_t* cr, Color c, double y0, double y1, double lw, double depth);

// Rolling hills along baseY (the kit's hill band) down to bottom, at a distance.
void hills(cairo_t* cr, double w, double baseY, double amp, double wavelength, double phase,
           double bottom, Color c, double depth);
// A row of round tree crowns standing on y from x0 to x1, about h tall, at a distance.
void treeLine(cairo_t* cr, double x0, double x1, double y, double h, double depth,
              std::uint32_t seed);
// A town's roofs on groundY from x0 to x1: houses and blocks of flats, about h tall, with
// rows of windows, at a distance.
void skyline(cairo_t* cr, double x0, double x1, double groundY, double h, double depth,
             std::uint32_t seed);
// A soft shadow on the ground under something standing at (cx, cy).
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.18);
// Foreground grass: tall dark blades along the bottom edge from x0 to x1, their roots below y
// (they run off the picture's edge).
void foregroundGrass(cairo_t* cr, double x0, double x1, double y, double h, Color c,
                     std::uint32_t seed);
// A big leaf in front, its stalk at (x, y) pointing along angle (degrees, 0 = up), len long.
void foregroundLeaf(cairo_t* cr, double x, double y, double len, double angle, Color c);
// A reed: a long stalk from (x, y) up h with a brown head, leaning by lean (-1..1).
void reed(cairo_t* cr, double x, double y, double h, double lean);
// A wooden fence from x0 to x1 whose posts stand on groundY, h tall, at a distance.
void fence(cairo_t* cr, double x0, double x1, double groundY, double h, double spacing,
           Color wood, double depth);

}  // namespace art::scenery
