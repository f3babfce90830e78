#pragma once
// The neural voice: the Piper engine speaking one of its published voices, run by a few
// worker processes (tools/voice/piper_worker.py) in the engine's own virtual environment.
//
// Everything lives in the voice cache, one folder shared by every preset of a checkout
// (build/voice; PLUMBROOK_VOICE_CACHE moves it): the engine, the voice and every
// utterance already said, keyed by its text and delivery (PLUMBROOK_SPEECH_CACHE keeps
// the utterances elsewhere). A build whose utterances are
// all there starts no worker and downloads nothing. tools/voice/setup.sh fetches what is
// missing the first time a word is needed. When the engine or the voice cannot be had,
// available() is false and the generator says so in one line and speaks with espeak-ng.

#include "sound/Audio.hpp"

#include <optional>
#include <string>

namespace assetgen::piper {

// How the engine says a line: its own controls.
struct Delivery {
    double lengthScale = 1.0;  // > 1 slower
    double noiseScale = 0.667; // variation of the voice itself (liveliness)
    double noiseW = 0.8;       // variation of the phonemes' lengths (rhythm)
    int speaker = -1;          // for voices with several speakers; -1 the voice's default
};

// True when the engine and the voice are ready; the first call sets them up (and prints
// the one line that says which voice speaks, or why espeak-ng does).
bool available();

// The voice's name ("en_US-ljspeech-medium", or the model file's name for a voice of one's own).
std::string voiceName();

// Says text with the voice (mono, at the voice's own rate), from the cache when it was
// said before. std::nullopt when the engine could not say it.
std::optional<Audio> say(const std::string& text, const Delivery& delivery);

} // namespace assetgen::piper
