#include "sound/Music.hpp"

#include "core/Random.hpp"
#include "sound/Dsp.hpp"
#include "sound/Speech.hpp"
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen::music {

using namespace synth;

namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// A note of the key: degree d (0 = the root, 7 = an octave up, negative below).
double degreeMidi(int root, int d) {
    const int octave = d >= 0 ? d / 7 : -((-d + 6) / 7);
    const int step = d - octave * 7;
    return root + 12 * octave + kMajor[step];
}

enum class DrumKind { Kick, Snare, Hat, OpenHat, Shaker, Clap, Block };

// Everything a piece plays, in seconds, mixed to stereo by render().
class Score {
public:
    explicit Score(double bpm, double offset = 0.0) : beat_(60.0 / bpm), offset_(offset) {}

    [[nodiscard]] double beatSeconds() const { return beat_; }
    [[nodiscard]] double at(double beat) const { return offset_ + beat * beat_; }

    void note(Instrument inst, double beat, double beats, double midi, double velocity, double pan) {
        notes_.push_back({inst, at(beat), beats * beat_, midi, velocity, pan});
    }
    void drum(DrumKind kind, double beat, double velocity, double pan = 0.0) {
        drums_.push_back({kind, at(beat), velocity, pan});
    }
    void sample(Audio mono, double seconds, double level, double pan = 0.0) {
        samples_.push_back({std::move(mono), seconds, level, pan});
    }

    Audio render(double seconds, double reverbWet) const {
        Audio out(static_cast<std::size_t>(seconds * kSampleRate), 2);
        for (const auto& n : notes_) mixInto(out, n.inst(midiHz(n.midi), n.seconds, n.velocity), n.start, 1.0, n.pan);
        std::uint64_t seed = 1;
        for (const auto& d : drums_) mixInto(out, hit(d.kind, d.velocity, seed++), d.start, 1.0, d.pan);
        Audio wet = out;
        reverb(wet, 1.0, 0.045, 0.55);
        for (std::size_t i = 0; i < out.samples.size(); ++i)
            out.samples[i] = static_cast<float>(out.samples[i] + reverbWet * (wet.samples[i] - out.samples[i] * 0.5));
        for (const auto& s : samples_) mixInto(out, s.audio, s.start, s.level, s.pan);
        return out;
    }

private:
    struct Note {
        Instrument inst;
        double start, seconds, midi, velocity, pan;
    };
    struct Hit {
        DrumKind kind;
        double start, velocity, pan;
    };
    struct Sample {
        Audio audio;
        double start, level, pan;
    };

    static Audio hit(DrumKind kind, double v, std::uint64_t seed) {
        switch (kind) {
        case DrumKind::Kick: return kick(v);
        case DrumKind::Snare: return snare(v, seed);
        case DrumKind::Hat: return hat(v, false, seed);
        case DrumKind::OpenHat: return hat(v, true, seed);
        case DrumKind::Shaker: return shaker(v, seed);
        case DrumKind::Clap: return clap(v, seed);
        case DrumKind::Block: return woodBlock(900, v);
        }
        return kick(v);
    }

    double beat_, offset_;
    std::vector<Note> notes_;
    std::vector<Hit> drums_;
    std::vector<Sample> samples_;
};

// --- background tracks ---

enum class Comp { Strum, Arpeggio, Pad, OffBeat };
enum class Groove { Pop, Soft, Bouncy, Wood, Gentle };

struct Style {
    double bpm;
    int root;                   // midi of the key's root (lead octave)
    int bars;                   // loop length
    std::vector<int> chords;    // degree of each bar's chord, cycled
    Instrument lead;
    Instrument comp;
    Comp compStyle;
    Groove groove;
    Instrument counter;         // a second voice for the repeat (nullptr: none)
    std::uint64_t seed;
};

// The bars' rhythms for the tune: start and length in eighths, four patterns to pick from.
struct Rhythm {
    std::vector<std::pair<int, int>> notes;
};
const Rhythm kRhythms[] = {
    {{{0, 2}, {2, 2}, {4, 2}, {6, 2}}},
    {{{0, 3}, {3, 1}, {4, 2}, {6, 2}}},
    {{{0, 1}, {1, 1}, {2, 2}, {4, 4}}},
    {{{0, 2}, {2, 1}, {3, 1}, {4, 3}}},
    {{{0, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 2}}},
};

// The tune of one 8-bar section: a two-bar idea, an answer, the idea again over the
// new chords, and a close on the root.
std::vector<std::vector<std::pair<double, int>>> makeTune(const Style& s, Random& rnd) {
    // Per bar: (start in beats within bar, degree) and lengths follow the rhythm.
    std::vector<std::vector<std::pair<double, int>>> bars(8);
    const int ideaRhythm[2] = {rnd.range(0, 4), rnd.range(0, 4)};
    const int answerRhythm[2] = {rnd.range(0, 4), rnd.range(0, 4)};
    std::vector<int> ideaMoves;
    for (int i = 0; i < 16; ++i) ideaMoves.push_back(rnd.range(-2, 2));
    int degree = 2;
    for (int bar = 0; bar < 8; ++bar) {
        const int chord = s.chords[static_cast<std::size_t>(bar) % s.chords.size()];
        const bool idea = bar == 0 || bar == 1 || bar == 4 || bar == 5;
        const Rhythm& r = kRhythms[idea ? ideaRhythm[bar % 2] : answerRhythm[bar % 2]];
        int move = 0;
        for (std::size_t i = 0; i < r.notes.size(); ++i) {
            const int eighth = r.notes[i].first;
            if (eighth % 4 == 0) {
                // strong beat: the chord tone nearest the line
                int best = chord, bestDist = 99;
                for (int oct = -7; oct <= 7; oct += 7)
                    for (int t : {0, 2, 4}) {
                        const int cand = chord + t + oct;
                        if (cand < -1 || cand > 9) continue;
                        const int dist = std::abs(cand - degree);
                        if (dist < bestDist) bestDist = dist, best = cand;
                    }
                degree = best;
            } else {
                const int m = idea ? ideaMoves[static_cast<std::size_t>(move++ % 16)] : rnd.range(-2, 2);
                degree = std::clamp(degree + (m == 0 ? 1 : m), -1, 9);
            }
            if (bar == 7 && i + 1 == r.notes.size()) degree = degree > 3 ? 7 : 0;  // close on the root
            bars[static_cast<std::size_t>(bar)].push_back({eighth / 2.0, degree});
        }
        (void)move;
    }
    return bars;
}

const Style& style(int n) {
    static const Style styles[5] = {
        {112, 72, 16, {0, 4, 5, 3}, marimba, pluck, Comp::Strum, Groove::Pop, bell, 0x101},
        {92, 77, 16, {0, 3, 4, 0, 5, 3, 1, 4}, bell, pad, Comp::Pad, Groove::Soft, flute, 0x202},
        {126, 67, 24, {0, 5, 3, 4}, softLead, piano, Comp::OffBeat, Groove::Bouncy, marimba, 0x303},
        {104, 74, 16, {0, 3, 0, 4, 5, 3, 4, 0}, pluck, marimba, Comp::Arpeggio, Groove::Wood, bell, 0x404},
        {100, 70, 20, {0, 5, 1, 4}, flute, piano, Comp::Strum, Groove::Gentle, pluck, 0x505},
    };
    if (n < 1 || n > 5) throw std::invalid_argument("background tracks are 1–5");
    return styles[n - 1];
}

std::size_t loopFrames(const Style& s) {
    return static_cast<std::size_t>(std::llround(s.bars * 4 * 60.0 / s.bpm * kSampleRate));
}

void addChordPart(Score& sc, const Style& s, int bar, int chord) {
    const double b0 = bar * 4.0;
    const int low = s.root - 12;
    const double tones[3] = {degreeMidi(low, chord), degreeMidi(low, chord + 2), degreeMidi(low, chord + 4)};
    switch (s.compStyle) {
    case Comp::Strum:
        for (double beat : {0.0, 1.5, 2.0, 3.0})
            for (int k = 0; k < 3; ++k) sc.note(s.comp, b0 + beat + 0.02 * k, 0.4, tones[k], 0.35, -0.35);
        break;
    case Comp::Arpeggio: {
        const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e) sc.note(s.comp, b0 + 0.5 * e, 0.45, tones[order[e]] + (e == 2 || e == 6 ? 12 : 0), 0.4, -0.3);
        break;
    }
    case Comp::Pad:
        for (int k = 0; k < 3; ++k) sc.note(s.comp, b0, 3.9, tones[k], 0.5, k == 0 ? -0.4 : k == 1 ? 0.4 : 0.0);
        break;
    case Comp::OffBeat:
        for (double beat : {0.5, 1.5, 2.5, 3.5})
            for (int k = 0; k < 3; ++k) sc.note(s.comp, b0 + beat, 0.3, tones[k], 0.35, -0.3);
        break;
    }
    // bass: root on one, fifth on three, a step on the last eighth now and then
    const double bassRoot = degreeMidi(s.root - 24, chord);
    sc.note(bass, b0, 1.8, bassRoot, 0.8, 0.0);
    sc.note(bass, b0 + 2, 1.4, bassRoot + 7, 0.7, 0.0);
    if (bar % 2 == 1) sc.note(bass, b0 + 3.5, 0.45, bassRoot + 5, 0.6, 0.0);
}

void addDrums(Score& sc, Groove g, int bar) {
    const double b0 = bar * 4.0;
    switch (g) {
    case Groove::Pop:
        sc.drum(DrumKind::Kick, b0, 0.8);
        sc.drum(DrumKind::Kick, b0 + 2, 0.7);
        sc.drum(DrumKind::Snare, b0 + 1, 0.45, 0.1);
        sc.drum(DrumKind::Snare, b0 + 3, 0.45, 0.1);
        for (int e = 0; e < 8; ++e) sc.drum(DrumKind::Hat, b0 + 0.5 * e, e % 2 ? 0.25 : 0.4, 0.35);
        break;
    case Groove::Soft:
        sc.drum(DrumKind::Kick, b0, 0.5);
        for (int e = 0; e < 8; ++e) sc.drum(DrumKind::Shaker, b0 + 0.5 * e, e % 2 ? 0.3 : 0.45, 0.3);
        break;
    case Groove::Bouncy:
        sc.drum(DrumKind::Kick, b0, 0.85);
        sc.drum(DrumKind::Kick, b0 + 1.5, 0.5);
        sc.drum(DrumKind::Kick, b0 + 2, 0.75);
        sc.drum(DrumKind::Clap, b0 + 1, 0.45, -0.1);
        sc.drum(DrumKind::Clap, b0 + 3, 0.45, -0.1);
        for (int e = 0; e < 8; ++e) sc.drum(e % 2 ? DrumKind::OpenHat : DrumKind::Hat, b0 + 0.5 * e, e % 2 ? 0.15 : 0.3, 0.35);
        break;
    case Groove::Wood:
        sc.drum(DrumKind::Kick, b0, 0.6);
        sc.drum(DrumKind::Kick, b0 + 2.5, 0.45);
        sc.drum(DrumKind::Block, b0 + 1, 0.35, 0.4);
        sc.drum(DrumKind::Block, b0 + 3, 0.35, 0.4);
        sc.drum(DrumKind::Block, b0 + 3.5, 0.2, 0.4);
        for (int e = 0; e < 8; ++e) sc.drum(DrumKind::Shaker, b0 + 0.5 * e, e % 2 ? 0.25 : 0.35, -0.3);
        break;
    case Groove::Gentle:
        sc.drum(DrumKind::Kick, b0, 0.6);
        sc.drum(DrumKind::Kick, b0 + 2, 0.5);
        sc.drum(DrumKind::Snare, b0 + 3, 0.3);
        for (int e = 0; e < 4; ++e) sc.drum(DrumKind::Hat, b0 + e + 0.5, 0.25, 0.3);
        break;
    }
}

constexpr double kTailSeconds = 4.0;

// Mixes everything past `frames` back onto the start and cuts there.
void wrapTail(Audio& a, std::size_t frames) {
    const int ch = a.channels;
    for (std::size_t i = frames; i < a.frames(); ++i)
        for (int c = 0; c < ch; ++c) a.samples[(i - frames) % frames * ch + c] += a.samples[i * ch + c];
    setFrames(a, frames);
}

// --- songs ---

// A sung word: retuned onto the note, no longer than `maxSeconds` (said quicker when it
// would be, and faded at the end).
Audio sungWord(const std::string& word, double midi, double maxSeconds, int rate) {
    Voice v = friendlyVoice();
    for (v.rate = rate; v.rate <= 320; v.rate += 30) {
        Audio a = sing(word, midiHz(midi), v);
        if (a.seconds() <= maxSeconds || v.rate + 30 > 320) {
            if (a.seconds() > maxSeconds) setFrames(a, static_cast<std::size_t>(maxSeconds * kSampleRate));
            fadeOut(a, 0.03);
            normalisePeak(a, 0.8);
            return a;
        }
    }
    throw std::logic_error("unreachable");
}

} // namespace

std::size_t trackFrames(int n) { return loopFrames(style(n)); }

Audio backgroundTrack(int n) {
    const Style& s = style(n);
    Random rnd(s.seed);
    Score sc(s.bpm);
    const auto tune = makeTune(s, rnd);
    for (int bar = 0; bar < s.bars; ++bar) {
        const int chord = s.chords[static_cast<std::size_t>(bar) % s.chords.size()];
        addChordPart(sc, s, bar, chord);
        addDrums(sc, s.groove, bar);
        const int section = bar / 8;
        const auto& line = tune[static_cast<std::size_t>(bar % 8)];
        for (std::size_t i = 0; i < line.size(); ++i) {
            const double start = line[i].first;
            const double end = i + 1 < line.size() ? line[i + 1].first : 4.0;
            const double midi = degreeMidi(s.root, line[i].second);
            // every other section the second voice takes the tune an octave up, softly,
            // while the lead rests on the last bar for a breath
            if (section % 2 == 1 && s.counter != nullptr) {
                sc.note(s.counter, bar * 4.0 + start, (end - start) * 0.9, midi + 12, 0.45, 0.25);
                if (bar % 8 != 7) sc.note(s.lead, bar * 4.0 + start, (end - start) * 0.85, midi, 0.7, 0.0);
            } else {
                sc.note(s.lead, bar * 4.0 + start, (end - start) * 0.85, midi, 0.85, 0.0);
            }
        }
    }
    const std::size_t frames = loopFrames(s);
    Audio a = sc.render(static_cast<double>(frames) / kSampleRate + kTailSeconds, 0.25);
    wrapTail(a, frames);
    return a;
}

Audio alphabetSong() {
    const Schedule& sch = kAlphabetSchedule;
    // One letter a beat, four a bar, from the first step; key of G, the voice's range.
    Score sc(60.0 / sch.step, sch.firstStep);
    const int root = 55;  // G3
    // the tune, in degrees of the key, one per letter A … Z
    const int tune[26] = {0, 2, 4, 2,  3, 5, 4, 2,  1, 3, 5, 3,  2, 4, 2, 0,
                          0, 2, 4, 2,  3, 5, 4, 3,  1, 0};
    const int chords[7] = {0, 3, 1, 0, 0, 3, 4};
    for (int bar = 0; bar < 7; ++bar) {
        const int chord = chords[bar];
        const int low = root - 12;
        for (int beat = 0; beat < 4; ++beat) {
            const double b = bar * 4 + beat;
            for (int k = 0; k < 3; ++k) sc.note(piano, b + 0.01 * k, 0.8, degreeMidi(low + 12, chord + 2 * k), 0.3, -0.3);
            sc.drum(beat % 2 ? DrumKind::Shaker : DrumKind::Block, b, 0.3, 0.3);
        }
        sc.note(bass, bar * 4, 1.8, degreeMidi(root - 24, chord), 0.7, 0);
        sc.note(bass, bar * 4 + 2, 1.8, degreeMidi(root - 24, chord) + 7, 0.6, 0);
    }
    for (int k = 0; k < 26; ++k) {
        const std::string letter(1, static_cast<char>('A' + k));
        const double midi = degreeMidi(root, tune[k]);
        // the bells play the tune with the voice, so it sits on the music
        sc.note(bell, k, 0.5, midi + 12, 0.25, 0.2);
        sc.sample(sungWord(letter, midi, sch.step - 0.05, 150), sch.stepTime(k), 0.9);
    }
    // after Z: a cadence and a cheer, over well before the board's tail ends
    const double end = 28;
    for (int k = 0; k < 3; ++k) sc.note(pad, end, 3.5, degreeMidi(root, 2 * k), 0.5, k - 1.0);
    sc.note(bass, end, 3.5, root - 12, 0.7, 0);
    for (int k = 0; k < 4; ++k) sc.note(bell, end + 0.5 * k, 0.5, degreeMidi(root + 12, 2 * k), 0.4, 0.2);
    Audio yay = speak("Yay!", childVoice());
    normalisePeak(yay, 0.8);
    sc.sample(yay, sc.at(end), 0.8);
    const double length = sc.at(end + 4) + 1.5;
    Audio a = sc.render(length, 0.2);
    fadeOut(a, 1.0);
    return a;
}

Audio countingSong() {
    const Schedule& sch = kCountingSchedule;
    // One number a bar of four beats, sung on the bar's first beat; key of G.
    Score sc(4 * 60.0 / sch.step, sch.firstStep);
    const int root = 55;
    const char* words[10] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    const int tune[10] = {0, 1, 2, 3, 4, 5, 6, 7, 4, 7};  // up the scale, a leap back, home on the octave
    const int chords[10] = {0, 4, 0, 3, 0, 3, 4, 0, 4, 0};
    for (int k = 0; k < 10; ++k) {
        const double b0 = k * 4.0;
        const int chord = chords[k];
        const double midi = degreeMidi(root, tune[k]);
        sc.sample(sungWord(words[k], midi, 1.2, 140), sch.stepTime(k), 0.9);
        sc.note(bell, b0, 1.0, midi + 12, 0.3, 0.2);
        // a little answer on beats three and four
        sc.note(marimba, b0 + 2, 0.5, degreeMidi(root + 12, tune[k] + 2), 0.45, 0.3);
        sc.note(marimba, b0 + 3, 0.5, degreeMidi(root + 12, tune[k] + 4), 0.45, 0.3);
        for (int beat = 0; beat < 4; ++beat) {
            for (int j = 0; j < 3; ++j)
                sc.note(pluck, b0 + beat + 0.015 * j, 0.5, degreeMidi(root, chord + 2 * j), 0.3, -0.3);
            sc.drum(beat == 0 ? DrumKind::Kick : DrumKind::Shaker, b0 + beat, beat == 0 ? 0.6 : 0.3, 0.2);
        }
        sc.note(bass, b0, 1.8, degreeMidi(root - 24, chord), 0.7, 0);
        sc.note(bass, b0 + 2, 1.8, degreeMidi(root - 24, chord) + 7, 0.6, 0);
    }
    // the last bar rings out and stops inside the board's short tail
    const double length = sch.endStep() + 1.4;
    Audio a = sc.render(length, 0.2);
    fadeOut(a, 0.8);
    return a;
}

} // namespace assetgen::music
