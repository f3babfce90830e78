#pragma once
// The sounds of four play scenes: peekaboo's characters ("a-boo!" with each one's own
// call, and "peek"), the gift box (its closing, and the five surprises coming out), the
// construction site's machines and signs, and the hungry rabbit (the foods named, its
// munching, its giggles). Each returns mono Audio before loudness normalisation; all are
// deterministic.

#include "sound/Audio.hpp"

#include <string>

namespace assetgen::toys {

// who: puppy, joker, bear, rabbit, tiger, kitty.
Audio peek(const std::string& who);
Audio aboo(const std::string& who);

// The box shutting its lid, then the voice wondering what is inside.
Audio boxCloses();
// The surprises: jack (a spring and "Surprise!"), rabbit, helicopter, frog, happy.
Audio surprise(const std::string& what);

// The site: bigdrill, crane, digging, paintbrush, smalldrill, stop, truck, cart, board.
Audio machine(const std::string& what);

// The rabbit: a food's name said, the rabbit munching it ("crunchy" foods crunch, leaves
// rustle), and its giggles (variant 1, 2, or 3: tickled).
Audio foodName(const std::string& words);
Audio munching(const std::string& food, bool crunchy);
Audio rabbitGiggle(int variant);

} // namespace assetgen::toys
