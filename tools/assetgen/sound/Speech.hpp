#pragma once
// Speech: the narrator of the games. Words come from the neural voice (sound/Piper.hpp)
// when the build has it, otherwise from the espeak-ng library. A Voice describes the
// delivery for both: the neural engine's own controls (length and noise scales, speaker)
// and a pitch shift after it, and espeak-ng's variant, rate and pitch for the fallback.
// The rate and pitch also move the neural delivery, relative to the narrator's: a voice
// set quicker or higher for espeak-ng is quicker or higher with Piper too. Every result
// is at 44.1 kHz with its silent ends trimmed and faded.

#include "sound/Audio.hpp"

#include <string>
#include <vector>

namespace assetgen {

struct Voice {
    // espeak-ng
    std::string name = "en-us+f2";  // language + variant
    int rate = 125;                 // words per minute (espeak's normal is 175)
    int pitch = 62;                 // 0–100, 50 normal
    int range = 85;                 // pitch range 0–100, 50 normal
    int wordGap = 0;                // extra pause between words, in 10 ms units
    // the neural voice; its speed is lengthScale · 125 / rate, its pitch semitones plus
    // 0.12 a step of pitch away from 62
    double lengthScale = 1.2;       // > 1 slower than the voice reads
    double noiseScale = 0.6;        // liveliness of the voice itself
    double noiseW = 0.7;            // how freely the sounds' lengths vary
    int speaker = -1;               // for voices with several speakers
    double semitones = 0;           // pitch shift after the engine
    bool shiftFormants = false;     // move the voice's colour with its pitch (a smaller voice)
};

// The narrator of the letters, numbers and clothes: slow, warm and steady.
Voice friendlyVoice();
// The narrator praising: brighter, livelier, a little higher and quicker.
Voice brightVoice();
// A child's voice for the boat's cheers: quicker and higher, its whole voice smaller.
Voice childVoice();

// Says text (plain text, or SSML when it starts with '<': the neural voice follows its
// <break time="…ms"/> and <prosody pitch="+N%">). Never empty: throws
// std::runtime_error when neither voice can speak.
Audio speak(const std::string& text, const Voice& voice = friendlyVoice());

// While one lives on a thread, every text that thread speaks or sings is added to `into`
// (without its markup): the generator records what each sound says.
class SpokenScope {
public:
    explicit SpokenScope(std::vector<std::string>& into);
    ~SpokenScope();
    SpokenScope(const SpokenScope&) = delete;
    SpokenScope& operator=(const SpokenScope&) = delete;

private:
    std::vector<std::string>* previous_;
};

// The words of a line without its markup ("<speak>A! <break …/> ant!</speak>" -> "A! ant!").
std::string plainText(const std::string& text);

// Sings a syllable on a note: said, then retuned so that its voiced middle sits on hz
// (the neural voice by the pitch shifter, keeping its length and colour; espeak-ng said
// on one flat pitch and resampled, so its length changes by a few tenths).
Audio sing(const std::string& syllable, double hz, const Voice& voice = friendlyVoice());

// The fundamental frequency of the loudest voiced stretch of a sound (autocorrelation
// over 70–600 Hz); 0 when nothing voiced is found.
double estimatePitch(const Audio& audio);

// The phonemes espeak-ng would say for text (to check pronunciations).
std::string phonemes(const std::string& text, const Voice& voice = friendlyVoice());

} // namespace assetgen
