#pragma once
// The short effects of the games: pops, funny sounds, water and boats, fireworks, the
// menu's plane and bird, and the animals' calls (a synthesised call, the call said in a
// playful voice, and the friendly voice naming the animal). Each returns mono Audio
// before loudness normalisation; all are deterministic.

#include "sound/Audio.hpp"

#include <string>

namespace assetgen::effects {

// A balloon pop; variant 1–4 sets its pitch.
Audio pop(int variant);
// A bell ding.
Audio ding();
// The funny sounds of the tap feedback: 1 boing, 2 slide whistle, 3 bubbles,
// 4 squeaky toy, 5 wah-wah horn.
Audio funny(int variant);
// A rubbery double squeak.
Audio squeakyShoe();
// The painting game's funny noises 1–6: boops, a zip, a wobble, a blip run, a honk, a
// bouncing ball.
Audio funnyNoise(int variant);

// Oars in water: strokes with splashes and drips; variant 1–3.
Audio rowing(int variant);
// A child cheering `words`: one clear voice, with a soft bell glint under its start;
// `chord` picks the glint's note (semitones above C6).
Audio cheer(const std::string& words, int chord);
// Children giggling.
Audio laughing();

// A soft crackle burst, and three firework variants (whistle, thump, sparkles), 2–4.
Audio firecracker();
Audio firework(int variant);

// The menu page's propeller plane passing by, and a bird's tweets.
Audio plane();
Audio bird();

// An animal's sound: animal is cow, frog, goat, lion, monkey, pig, puppy, rabbit,
// elephant, rhino or turtle. variant 1 is the synthesised call, 2 the call said in a
// playful voice, 3 the friendly voice naming the animal with its call.
Audio animal(const std::string& animal, int variant);
// The synthesised call alone.
Audio animalCall(const std::string& animal);

} // namespace assetgen::effects
