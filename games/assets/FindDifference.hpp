#pragma once
// Find the difference's files so far: each animal's happy and grumpy calls (the jigsaw and
// the shape puzzle use the happy ones too) and the four words of praise.

#include <array>

namespace assets::finddifference {

// cow, puppy, elephant, frog, monkey, pig, rabbit, rhino
enum Animal : std::size_t { kCow, kPuppy, kElephant, kFrog, kMonkey, kPig, kRabbit, kRhino };
inline constexpr std::array<const char*, 8> kHappy{
    "res/sounds/FindDifference/cowgood.mp3",    "res/sounds/FindDifference/puppygood.mp3",
    "res/sounds/FindDifference/elephantgood.mp3", "res/sounds/FindDifference/froggood.mp3",
    "res/sounds/FindDifference/monkeygood.mp3", "res/sounds/FindDifference/piggood.mp3",
    "res/sounds/FindDifference/rabbitgood.mp3", "res/sounds/FindDifference/rhinogood.mp3"};
inline constexpr std::array<const char*, 8> kGrumpy{
    "res/sounds/FindDifference/cowbad.mp3",    "res/sounds/FindDifference/puppybad.mp3",
    "res/sounds/FindDifference/elephantbad.mp3", "res/sounds/FindDifference/frogbad.mp3",
    "res/sounds/FindDifference/monkeybad.mp3", "res/sounds/FindDifference/pigbad.mp3",
    "res/sounds/FindDifference/rabbitbad.mp3", "res/sounds/FindDifference/rhinobad.mp3"};
// The kinds of animal, by the stem of their calls' names, in the tables' order.
inline constexpr std::array<const char*, 8> kVoices{"cow", "puppy", "elephant", "frog",
                                                    "monkey", "pig", "rabbit", "rhino"};

inline constexpr std::array<const char*, 4> kPraise{
    "res/sounds/FindDifference/amazing.mp3", "res/sounds/FindDifference/congratulations.mp3",
    "res/sounds/FindDifference/yourthebest.mp3", "res/sounds/FindDifference/niceone.mp3"};

} // namespace assets::finddifference
