// The memory cards: a card turned over, and the magic of a matched pair.

#include "core/Registry.hpp"
#include "sound/Puzzles.hpp"

using namespace assetgen;

ASSETGEN_SET(sounds_memory) {
    sound("res/sounds/MemoryMatch/flipCard.mp3", SoundKind::Effect, [] { return puzzles::cardFlip(); });
    sound("res/sounds/MemoryMatch/magic.mp3", SoundKind::Effect, [] { return puzzles::magic(); });
}
