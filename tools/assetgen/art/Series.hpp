// A character's or machine's frame series as one row of a game's table: the path up to the
// frame number, the number of frames, their size and the drawing of one phase. The
// animals, the vehicles and the construction site list theirs this way.
#pragma once

#include <cairo.h>

#include <initializer_list>

namespace art {

struct Series {
  const char* base;  // up to the four-digit frame number
  int frames;
  int width, height;
  // draws the picture w x h at phase 0..1 of the loop
  void (*draw)(cairo_t*, double w, double h, double phase);
};

// Registers the series' pictures: frame numbers 1 … frames, or the numbers `played` lists
// (one per frame, for a series that skips a number). The k-th picture is drawn at phase
// k / frames, scaled down so that `room` pixels stay clear at every edge.
// With `isSubject`, each frame's drawing is recorded as the picture's subject (art::subject),
// for the checks that the series of one game tell apart.
void addSeries(const Series& series, double room, std::initializer_list<int> played = {}, bool isSubject = false);

}  // namespace art
