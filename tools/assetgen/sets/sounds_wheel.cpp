// The prize wheel's sounds: the wheel's clicking whirr as it races and slows down, the
// prize chime when it has stopped, and the sounds of the sections' things (the rattle, the
// joker's "Hi there!", the bird, the butterfly, the rocking horse, the ball, the saxophone
// and the drum). The turtle, the helicopter, the train and the xylophone use the sounds
// of the other games.

#include "core/Random.hpp"
#include "engine/Math.hpp"
#include "core/Registry.hpp"
#include "games/assets/WheelScene.hpp"
#include "sound/Dsp.hpp"
#include "sound/Speech.hpp"
#include "sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace assetgen;
using namespace assetgen::synth;

namespace {

using engine::kPi;
constexpr double kTwoPi = 2 * kPi;

Audio blank(double seconds) { return Audio(static_cast<std::size_t>(seconds * kSampleRate)); }
double hold(double t, double len, double attack, double release) {
    if (t < 0 || t > len) return 0;
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > len - release) g = std::min(g, (len - t) / release);
    return g;
}

// The wheel spinning: a click each time a section passes the pointer, over a soft whirr
// that follows the speed. The times follow the wheel's own run for a spin to the middle of
// the wheel: half a second of turning back to the start, the turn to the section at 720
// degrees a second, two turns in 2 s, then 15-degree steps slowing from 705 to 23 degrees
// a second.
Audio wheelSpin() {
    struct Stretch {
        double seconds, degrees;
    };
    std::vector<Stretch> run = {{0.5, 0}, {0.25, 180}, {2.0, 720}};
    double v = 720;
    for (int k = 1; k <= 47; ++k) {
        v -= k == 46 ? 7 : 15;
        run.push_back({15 / v, 15});
    }
    std::vector<double> clicks;
    std::vector<std::pair<double, double>> speed;  // (time, degrees a second)
    double t = 0, angle = 0, next = 30;
    for (const Stretch& s : run) {
        const double rate = s.degrees / s.seconds;
        speed.emplace_back(t, rate);
        while (s.degrees > 0 && angle + s.degrees >= next) {
            clicks.push_back(t + (next - angle) / rate);
            next += 30;
        }
        angle += s.degrees;
        t += s.seconds;
    }
    const double length = t + 0.3;
    Audio out = blank(length);
    Random rnd(0x5917);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        mixInto(out, woodBlock(1700 + 120 * rnd.unit(), 0.8 + 0.2 * rnd.unit()), clicks[i]);
        mixInto(out, woodBlock(3400, 0.25), clicks[i] + 0.004);
    }
    auto rateAt = [speed](double at) {
        double r = 0;
        for (const auto& [from, rate] : speed)
            if (at >= from) r = rate;
        return at > speed.back().first + 15 / 23.0 ? 0.0 : r;
    };
    Audio whirr = sweptNoise(length, rnd, [rateAt](double at) { return 300 + 1.2 * rateAt(at); }, 2.0,
                             [rateAt, length](double at) { return 0.12 * std::min(1.0, rateAt(at) / 720) * hold(at, length, 0.1, 0.3); });
    mixInto(out, whirr, 0);
    return out;
}

// The prize chime: three bells rising, the last one ringing on.
Audio prizeDing() {
    Audio out = blank(1.8);
    const double notes[] = {1318.5, 1661.2, 1975.5};
    for (int k = 0; k < 3; ++k) mixInto(out, bell(notes[k], 0, 1.0 - 0.15 * k), 0.09 * k);
    mixInto(out, bell(2637.0, 0.4, 0.35), 0.27);
    return out;
}

// A baby's rattle: four shakes, each a handful of beads against the shell.
Audio rattle() {
    Audio out = blank(1.3);
    Random rnd(0x4a77);
    for (int shake = 0; shake < 4; ++shake) {
        const double at = 0.3 * shake;
        for (int bead = 0; bead < 14; ++bead) {
            Audio tick = whiteNoise(0.02, rnd);
            Biquad::bandPass(3000 + 2500 * rnd.unit(), 3.0).apply(tick);
            shape(tick, [](double x) { return percussive(x, 0.0005, 0.004); });
            mixInto(out, tick, at + 0.12 * rnd.unit(), 0.7 + 0.3 * rnd.unit());
        }
        mixInto(out, woodBlock(900 + 60 * shake, 0.35), at);
    }
    return out;
}

// A little bird: two tweets, then a twittering trill.
Audio tweetyBird() {
    Audio out = blank(1.4);
    auto chirp = [](double f, double len, double rise) {
        return tone(Wave::Sine, len,
                    [=](double x) {
                        const double u = x / len;
                        return f * (1.0 + rise * std::sin(kPi * u)) * (1.0 + 0.01 * std::sin(kTwoPi * 40 * x));
                    },
                    [len](double x) { return hold(x, len, 0.008, 0.03); });
    };
    mixInto(out, chirp(2600, 0.14, 0.4), 0.0);
    mixInto(out, chirp(2800, 0.14, 0.4), 0.22);
    for (int k = 0; k < 9; ++k) mixInto(out, chirp(3300 - 50 * k, 0.045, 0.25), 0.52 + 0.06 * k, 0.8);
    mixInto(out, chirp(2400, 0.2, -0.2), 1.1);
    return out;
}

// The butterfly: a soft twinkling run up and down, fluttering.
Audio butterfly() {
    Audio out = blank(1.8);
    const double run[] = {72, 76, 79, 84, 88, 91, 88, 84};
    for (int k = 0; k < 8; ++k) mixInto(out, bell(midiHz(run[k]), 0, 0.55), 0.09 * k);
    Audio pad = note(Wave::Triangle, midiHz(72), 1.2, Adsr{0.2, 0.3, 0.6, 0.4}, 0.25);
    shape(pad, [](double x) { return 0.6 + 0.4 * std::sin(kTwoPi * 9 * x); });
    mixInto(out, pad, 0);
    return out;
}

// The rocking horse: clip-clop, clip-clop with a creak of the rockers, and "Giddy up!".
Audio rockingHorse() {
    Audio out = blank(0.1);
    for (int k = 0; k < 3; ++k) {
        const double at = 0.42 * k;
        mixInto(out, woodBlock(1150, 0.9), at);
        mixInto(out, woodBlock(860, 0.8), at + 0.16);
        Audio creak = tone(Wave::Saw, 0.25, [k](double x) { return 330 + 70 * std::sin(kPi * x / 0.25) + 10 * k; },
                           [](double x) { return 0.12 * hold(x, 0.25, 0.05, 0.1); });
        Biquad::bandPass(900, 2.0).apply(creak);
        mixInto(out, creak, at + 0.05);
    }
    Voice v = childVoice();
    Audio words = speak("Giddy up!", v);
    normalisePeak(words, 0.8);
    mixInto(out, words, 1.35);
    return out;
}

// The ball: the voice says "B! … ball!", and the ball bounces twice.
Audio ball() {
    Audio out = speak("<speak>B! <break time=\"350ms\"/> ball!</speak>");
    normalisePeak(out, 0.8);
    const double end = out.seconds();
    for (int k = 0; k < 2; ++k) {
        Audio bounce = sweep(Wave::Sine, 260 - 40 * k, 120, 0.18, 0.003, 0.05);
        mixInto(out, bounce, end + 0.05 + 0.28 * k, 0.6 - 0.2 * k);
    }
    return out;
}

// A saxophone's little tune: a reedy voice bending into its notes, the last one held.
Audio saxophone() {
    struct Note {
        double midi, at, len;
    };
    const Note tune[] = {{67, 0.0, 0.18}, {70, 0.2, 0.18}, {72, 0.4, 0.18}, {74, 0.6, 0.55}, {72, 1.2, 0.16}, {74, 1.4, 0.5}};
    Audio out = blank(2.1);
    for (const Note& n : tune) {
        const double hz = midiHz(n.midi), len = n.len;
        Audio reed = tone(Wave::Saw, len,
                          [hz, len](double x) {
                              const double scoop = 1.0 - 0.03 * std::exp(-x / 0.04);  // slides up into the note
                              const double vib = x > 0.25 ? 0.012 * std::sin(kTwoPi * 5.5 * x) * std::min(1.0, (x - 0.25) / 0.15) : 0.0;
                              return hz * scoop * (1.0 + vib);
                          },
                          [len](double x) { return hold(x, len, 0.03, 0.06); });
        Biquad::lowPass(2600, 0.9).apply(reed);
        Biquad::peaking(1300, 1.2, 6).apply(reed);
        mixInto(out, reed, n.at, 0.6);
    }
    reverb(out, 0.2);
    return out;
}

// The drum: a quick roll, then "ba-dum" and a cymbal.
Audio drum() {
    Audio out = blank(1.7);
    for (int k = 0; k < 10; ++k) mixInto(out, snare(0.3 + 0.05 * k, 0xd0 + static_cast<std::uint64_t>(k)), 0.055 * k);
    mixInto(out, snare(1.0, 0xe1), 0.65);
    mixInto(out, kick(0.8), 0.85);
    mixInto(out, kick(1.0), 1.05);
    mixInto(out, hat(1.0, true, 0xe2), 1.05);
    return out;
}

} // namespace

ASSETGEN_SET(sounds_wheel) {
    sound(assets::wheel::kSpin, SoundKind::Effect, wheelSpin);
    sound(assets::wheel::kStop, SoundKind::Effect, prizeDing);
    sound(assets::wheel::kSections[0].sound, SoundKind::Effect, rattle);
    sound(assets::wheel::kSections[1].sound, SoundKind::Speech, [] { return speak("Hi there!", childVoice()); });
    sound(assets::wheel::kSections[3].sound, SoundKind::Effect, tweetyBird);
    sound(assets::wheel::kSections[4].sound, SoundKind::Effect, butterfly);
    sound(assets::wheel::kSections[7].sound, SoundKind::Effect, rockingHorse);
    sound(assets::wheel::kSections[8].sound, SoundKind::Speech, ball);
    sound(assets::wheel::kSections[9].sound, SoundKind::Effect, saxophone);
    sound(assets::wheel::kSections[11].sound, SoundKind::Effect, drum);
}
