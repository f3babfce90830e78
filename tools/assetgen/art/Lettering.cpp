// Rounded display lettering, drawn from strokes so that every machine draws the same letters
// without depending on installed fonts. Each glyph is a few polylines in a box one unit high
// (y down); they are stroked three times: a thick outline, the fill colour, a faint shine.
#include <cmath>
#include "engine/Math.hpp"
#include <map>
#include <vector>

#include "Kit.hpp"

namespace art {

namespace {

using engine::kPi;

// A point in glyph units; strokeText() scales it by Metrics::inner.
struct Pt {
  double x, y;
};
using Stroke = std::vector<Pt>;
// The width runs between the centres of the outermost strokes, not their edges, so a bare upright
// such as 'I' has width 0. The pen's thickness is added in glyphAdvance().
struct Glyph {
  double width;
  std::vector<Stroke> strokes;
};

// Points along an ellipse arc from a0 to a1 degrees (counter-clockwise as seen, y up).
Stroke arc(double cx, double cy, double rx, double ry, double a0, double a1) {
  Stroke s;
  // One segment per 10 degrees but at least 6: a half circle from 90 to -90 gets 18 segments and
  // 19 points, both ends included. When a1 is below a0 the arc runs clockwise.
  const int steps = std::max(6, int(std::abs(a1 - a0) / 10));
  for (int i = 0; i <= steps; ++i) {
    double a = (a0 + (a1 - a0) * i / steps) * kPi / 180;
    s.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return s;
}
// Appends b's points to a copy of a. Nothing is inserted between them, so any distance between the
// two ends is drawn as a straight line; 'B' closes its bowls that way.
Stroke join(Stroke a, const Stroke& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built on the first call and shared afterwards. It holds capitals only, so callers must fold
// lower case before looking up.
const std::map<char, Glyph>& glyphs() {
  static const std::map<char, Glyph> g = [] {
    std::map<char, Glyph> m;
    m['A'] = {0.8, {{{0, 1}, {0.4, 0}, {0.8, 1}}, {{0.16, 0.64}, {0.64, 0.64}}}};
    m['B'] = {0.66,
              {{{0, 0}, {0, 1}},
               join(join({{0, 0}, {0.3, 0}}, arc(0.3, 0.25, 0.3, 0.25, 90, -90)), {{0, 0.5}}),
               join(join({{0, 0.5}, {0.34, 0.5}}, arc(0.34, 0.75, 0.32, 0.25, 90, -90)), {{0, 1}})}};
    m['C'] = {0.78, {arc(0.45, 0.5, 0.45, 0.5, 50, 310)}};
    m['D'] = {0.74,
              {{{0, 0}, {0, 1}},
               join(join({{0, 0}, {0.25, 0}}, arc(0.25, 0.5, 0.48, 0.5, 90, -90)), {{0, 1}})}};
    m['E'] = {0.6, {{{0.6, 0}, {0, 0}, {0, 1}, {0.6, 1}}, {{0, 0.5}, {0.5, 0.5}}}};
    m['F'] = {0.58, {{{0.6, 0}, {0, 0}, {0, 1}}, {{0, 0.5}, {0.5, 0.5}}}};
    m['G'] = {0.84, {join(arc(0.45, 0.5, 0.45, 0.5, 50, 360), {{0.9, 0.55}}), {{0.5, 0.55}, {0.9, 0.55}}}};
    m['H'] = {0.68, {{{0, 0}, {0, 1}}, {{0.68, 0}, {0.68, 1}}, {{0, 0.5}, {0.68, 0.5}}}};
    m['I'] = {0.0, {{{0, 0}, {0, 1}}}};
    m['J'] = {0.55, {join({{0.55, 0}, {0.55, 0.68}}, arc(0.28, 0.68, 0.27, 0.32, 0, -180))}};
    m['K'] = {0.64, {{{0, 0}, {0, 1}}, {{0.62, 0}, {0, 0.6}}, {{0.2, 0.44}, {0.64, 1}}}};
    m['L'] = {0.56, {{{0, 0}, {0, 1}, {0.56, 1}}}};
    m['M'] = {0.86, {{{0, 1}, {0, 0}, {0.43, 0.62}, {0.86, 0}, {0.86, 1}}}};
    m['N'] = {0.7, {{{0, 1}, {0, 0}, {0.7, 1}, {0.7, 0}}}};
    m['O'] = {0.9, {arc(0.45, 0.5, 0.45, 0.5, 0, 360)}};
    m['P'] = {0.62,
              {join(join({{0, 1}, {0, 0}, {0.32, 0}}, arc(0.32, 0.27, 0.3, 0.27, 90, -90)), {{0, 0.54}})}};
    m['Q'] = {0.92, {arc(0.45, 0.5, 0.45, 0.5, 0, 360), {{0.58, 0.72}, {0.92, 1.02}}}};
    m['R'] = {0.66,
              {join(join({{0, 1}, {0, 0}, {0.32, 0}}, arc(0.32, 0.27, 0.3, 0.27, 90, -90)), {{0, 0.54}}),
               {{0.28, 0.54}, {0.66, 1}}}};
    // Both arcs meet at (0.32, 0.5): the first ends there at 270 degrees and the second starts
    // there at 90, turning the other way.
    m['S'] = {0.64, {join(arc(0.32, 0.25, 0.3, 0.25, 30, 270), arc(0.32, 0.75, 0.32, 0.25, 90, -150))}};
    m['T'] = {0.7, {{{0, 0}, {0.7, 0}}, {{0.35, 0}, {0.35, 1}}}};
    m['U'] = {0.66, {join(join({{0, 0}, {0, 0.64}}, arc(0.33, 0.64, 0.33, 0.36, 180, 360)), {{0.66, 0}})}};
    m['V'] = {0.76, {{{0, 0}, {0.38, 1}, {0.76, 0}}}};
    m['W'] = {1.04, {{{0, 0}, {0.26, 1}, {0.52, 0.32}, {0.78, 1}, {1.04, 0}}}};
    m['X'] = {0.68, {{{0, 0}, {0.68, 1}}, {{0.68, 0}, {0, 1}}}};
    m['Y'] = {0.7, {{{0, 0}, {0.35, 0.5}, {0.7, 0}}, {{0.35, 0.5}, {0.35, 1}}}};
    m['Z'] = {0.66, {{{0, 0}, {0.66, 0}, {0, 1}, {0.66, 1}}}};
    m['0'] = {0.7, {arc(0.35, 0.5, 0.35, 0.5, 0, 360)}};
    m['1'] = {0.34, {{{0.0, 0.22}, {0.3, 0}, {0.3, 1}}}};
    m['2'] = {0.64, {join(arc(0.32, 0.3, 0.3, 0.3, 160, -35), {{0, 1}, {0.66, 1}})}};
    m['3'] = {0.62, {join(arc(0.3, 0.26, 0.28, 0.26, 150, -90), arc(0.3, 0.75, 0.32, 0.25, 90, -150))}};
    m['4'] = {0.7, {{{0.5, 1}, {0.5, 0}, {0, 0.7}, {0.72, 0.7}}}};
    m['5'] = {0.64, {join({{0.6, 0}, {0.08, 0}, {0.04, 0.46}}, arc(0.3, 0.68, 0.33, 0.32, 135, -150))}};
    m['6'] = {0.66, {{{0.55, 0.02}, {0.1, 0.55}}, arc(0.33, 0.68, 0.33, 0.32, 0, 360)}};
    m['7'] = {0.64, {{{0, 0}, {0.66, 0}, {0.24, 1}}}};
    m['8'] = {0.64, {arc(0.32, 0.25, 0.26, 0.25, 0, 360), arc(0.32, 0.74, 0.32, 0.26, 0, 360)}};
    m['9'] = {0.66, {arc(0.33, 0.32, 0.33, 0.32, 0, 360), {{0.64, 0.42}, {0.24, 1}}}};
    // The dot is a stroke only 0.01 long; the round caps swell it into a disc as wide as the pen.
    m['!'] = {0.0, {{{0, 0}, {0, 0.6}}, {{0, 0.97}, {0, 0.98}}}};
    m['?'] = {0.56, {join(arc(0.28, 0.26, 0.28, 0.26, 160, -60), {{0.28, 0.62}}), {{0.28, 0.97}, {0.28, 0.98}}}};
    m['.'] = {0.0, {{{0, 0.97}, {0, 0.98}}}};
    m[','] = {0.1, {{{0.1, 0.95}, {0.0, 1.12}}}};
    m['-'] = {0.4, {{{0, 0.55}, {0.4, 0.55}}}};
    m['+'] = {0.6, {{{0, 0.5}, {0.6, 0.5}}, {{0.3, 0.2}, {0.3, 0.8}}}};
    // Must stay in the table: it replaces every unknown character, and those lookups use the
    // result without checking for end().
    m[' '] = {0.3, {}};
    return m;
  }();
  return g;
}

// Glyph box geometry for a capital height h: stroke width, spacing.
struct Metrics {
  double h, stroke, inner, gap;
};
// The pen straddles its path, so the path gets only h - stroke for the ink to fill exactly h. For
// h = 100 the stroke is 22, inner 78 and gap 23.1.
Metrics metrics(double h) {
  double stroke = h * 0.22;
  return {h, stroke, h - stroke, stroke * 1.05};
}

double glyphAdvance(char c, const Metrics& m) {
  auto& g = glyphs();
  auto it = g.find(c);
  if (it == g.end()) it = g.find(' ');
  return it->second.width * m.inner + m.stroke + m.gap * 0.55;
}

// Gathers the whole text into one path and strokes it once with the caller's source. That single
// stroke keeps translucent passes even where letters or lines overlap. The path must be empty on
// entry, as anything already in it would be stroked too.
void strokeText(cairo_t* cr, std::string_view text, double x, double top, const Metrics& m,
                double width) {
  auto& g = glyphs();
  for (char raw : text) {
    // Only ASCII letters are folded. The text is read byte by byte, so each byte of a multi-byte
    // character becomes a space.
    char c = (raw >= 'a' && raw <= 'z') ? char(raw - 'a' + 'A') : raw;
    auto it = g.find(c);
    if (it == g.end()) it = g.find(' ');
    for (auto& s : it->second.strokes) {
      cairo_new_sub_path(cr);
      bool first = true;
      for (auto p : s) {
        // The offset uses the letter's own stroke, not the width argument, so passes of different
        // widths stay centred on the same lines.
        double px = x + m.stroke / 2 + p.x * m.inner, py = top + m.stroke / 2 + p.y * m.inner;
        if (first)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
        first = false;
      }
    }
    // Has to be the same advance that textWidth() sums, or the text would drift off centre.
    x += glyphAdvance(c, m);
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

double textWidth(std::string_view text, double h) {
  Metrics m = metrics(h);
  double w = 0;
  for (char raw : text) {
    char c = (raw >= 'a' && raw <= 'z') ? char(raw - 'a' + 'A') : raw;
    w += glyphAdvance(c, m);
  }
  // Drops the spacing after the last glyph. "HI" at h = 100 measures 87.7 + 34.7 - 12.7, about
  // 109.7, without any outline.
  return w - m.gap * 0.55;
}

// Paints from back to front, each pass partly covering the one before. The returned width is that
// of the letters alone, without outline or shadow.
double lettering(cairo_t* cr, std::string_view text, double cx, double cy, double h, Color fill,
                 double outlineWidth, Color outlineColor) {
  Metrics m = metrics(h);
  // Negative means the default of 9% of the height; 0 is kept and gives no rim.
  if (outlineWidth < 0) outlineWidth = h * 0.09;
  double w = textWidth(text, h);
  double x = cx - w / 2, top = cy - h / 2;
  // soft drop shadow, then outline, fill and a shine along the upper edges
  cairo_save(cr);
  cairo_translate(cr, 0, h * 0.05);
  setColor(cr, withAlpha(outlineColor, 0.35));
  // The outline is doubled because the stroke grows on both sides: at h = 100 a pen of 40 leaves 9
  // showing around the fill's 22.
  strokeText(cr, text, x, top, m, m.stroke + outlineWidth * 2);
  cairo_restore(cr);
  setColor(cr, outlineColor);
  strokeText(cr, text, x, top, m, m.stroke + outlineWidth * 2);
  // vertical gradient on the letters for light
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + h);
  Color a = lighter(fill, 0.35), b = darker(fill, 0.1);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, fill.r, fill.g, fill.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  // The gradient spans the line's full height, so every letter is lit alike.
  cairo_set_source(cr, g);
  strokeText(cr, text, x, top, m, m.stroke);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  // The shift is 0.2 of the stroke and the shine's half width 0.14, so the highlight stays within
  // the fill's half width of 0.5.
  cairo_translate(cr, -m.stroke * 0.12, -m.stroke * 0.16);
  setColor(cr, withAlpha(pal::white, 0.45));
  strokeText(cr, text, x, top, m, m.stroke * 0.28);
  cairo_restore(cr);
  return w;
}

void letteringFit(cairo_t* cr, std::string_view text, double cx, double cy, double h, double maxW,
                  Color fill) {
  // Allows for the outline: 9% of h on each side makes 0.18 h, and the rest is a small margin.
  double w = textWidth(text, h) + h * 0.2;
  // Every measure is proportional to h, so one scaling is enough: w = 500 against maxW = 400 turns
  // h = 50 into 40. Text that already fits is not enlarged.
  if (w > maxW) h *= maxW / w;
  lettering(cr, text, cx, cy, h, fill);
}

}  // namespace art
