// mp3tone: writes a short sine tone as an MP3 file, for the audio tests' fixtures and for
// measuring decode times.
//
//   mp3tone OUT.mp3 SECONDS [HZ] [SAMPLE_RATE]
//
// Mono, 64 kbit/s constant bitrate, with an Info header holding the frame count; the
// tone fades in and out over 5 ms so it starts and ends without a click. The same
// arguments always give the same bytes.

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.mp3 SECONDS [HZ] [SAMPLE_RATE]\n", argv[0]);
        return 2;
    }
    const char* out = argv[1];
    double seconds = std::atof(argv[2]);
    double hz = argc > 3 ? std::atof(argv[3]) : 440.0;
    int rate = argc > 4 ? std::atoi(argv[4]) : 44100;
    if (!(seconds > 0 && seconds <= 600) || !(hz > 0 && hz < rate / 2.0) || rate < 8000 || rate > 48000) {
        std::fprintf(stderr, "%s: bad arguments\n", argv[0]);
        return 2;
    }

    auto frames = static_cast<size_t>(std::lround(seconds * rate));
    std::vector<short> pcm(frames);
    const double fade = 0.005 * rate;
    for (size_t i = 0; i < frames; ++i) {
        double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        pcm[i] = static_cast<short>(std::lround(12000.0 * envelope * std::sin(2 * std::numbers::pi * hz * double(i) / rate)));
    }

    lame_global_flags* gf = lame_init();
    lame_set_in_samplerate(gf, rate);
    lame_set_out_samplerate(gf, rate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 64);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        std::fprintf(stderr, "%s: the encoder rejected the settings\n", argv[0]);
        return 1;
    }

    std::vector<unsigned char> mp3(frames * 5 / 4 + 7200);
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), int(frames), mp3.data(), int(mp3.size()));
    if (n < 0) {
        std::fprintf(stderr, "%s: encoding failed (%d)\n", argv[0], n);
        return 1;
    }
    int tail = lame_encode_flush(gf, mp3.data() + n, int(mp3.size()) - n);
    if (tail < 0) {
        std::fprintf(stderr, "%s: encoding failed (%d)\n", argv[0], tail);
        return 1;
    }

    std::FILE* f = std::fopen(out, "wb+");
    if (!f) {
        std::perror(out);
        return 1;
    }
    bool ok = std::fwrite(mp3.data(), 1, size_t(n + tail), f) == size_t(n + tail);
    lame_mp3_tags_fid(gf, f);  // fills in the Info frame that the encoder left at the start
    ok = std::fclose(f) == 0 && ok;
    lame_close(gf);
    if (!ok) {
        std::perror(out);
        return 1;
    }
    return 0;
}
