/*
 * Turns one row of a frame table into numbered picture registrations, each with a callback that
 * draws its own phase inside the clear margin.
 */
#include "art/Series.hpp"

#include "art/Kit.hpp"
#include "core/Registry.hpp"

#include <cassert>
#include <vector>

namespace art {

// Phase follows the position, not the number: with nine frames numbered 1-8 and 10, picture 10 is
// drawn at 8/9. The callback copies its values, but base stays a pointer, so that string must
// outlive it.
void addSeries(const Series& series, double room, std::initializer_list<int> played, bool isSubject) {
  assert(played.size() == 0 || int(played.size()) == series.frames);
  const std::vector<int> numbers(played);
  for (int i = 0; i < series.frames; ++i) {
    const int frame = numbers.empty() ? i + 1 : numbers[std::size_t(i)];
    const double phase = double(i) / series.frames;
    auto draw = series.draw;
    assetgen::picture(assetgen::framePath(series.base, frame), series.width, series.height,
                      [draw, phase, room, isSubject, base = series.base](cairo_t* cr, int w, int h) {
                        withRoom(cr, w, h, room, [&] {
                          if (isSubject) subject(cr, base, [&] { draw(cr, w, h, phase); });
                          else draw(cr, w, h, phase);
                        });
                      });
  }
}

}  // namespace art
