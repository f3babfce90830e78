#pragma once
// Speech from the espeak-ng library: the friendly, slow voice of the games. The library
// keeps global state, so every utterance is made under one lock, with its voice and its
// parameters set afresh; the result is upsampled to 44.1 kHz and its silent ends trimmed.

#include "sound/Audio.hpp"

#include <string>

namespace assetgen {

struct Voice {
    std::string name = "en-us+f2";  // language + variant
    int rate = 125;                 // words per minute (espeak's normal is 175)
    int pitch = 62;                 // 0–100, 50 normal
    int range = 85;                 // pitch range 0–100, 50 normal
    int wordGap = 0;                // extra pause between words, in 10 ms units
};

// The voice of the letters, numbers and clothes: clear, slow, a little high.
Voice friendlyVoice();
// A child's voice for the boat's cheers: quicker and higher.
Voice childVoice();

// Says text (plain text, or SSML when it starts with '<'). Never empty: throws
// std::runtime_error when espeak-ng cannot speak.
Audio speak(const std::string& text, const Voice& voice = friendlyVoice());

// Sings a syllable on a note: said on one flat pitch, then retuned so that its voiced
// middle sits on hz (the length changes with the retuning, by less than a few tenths).
Audio sing(const std::string& syllable, double hz, const Voice& voice = friendlyVoice());

// The fundamental frequency of the loudest voiced stretch of a sound (autocorrelation
// over 70–600 Hz); 0 when nothing voiced is found.
double estimatePitch(const Audio& audio);

// The phonemes espeak-ng would say for text (to check pronunciations).
std::string phonemes(const std::string& text, const Voice& voice = friendlyVoice());

} // namespace assetgen
