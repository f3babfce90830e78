// speech_report: how well a speech recogniser understands the generated words. For each
// group of words (the letters, the numbers, the cheers, the animals, the bear's clothes)
// it decodes the generated MP3s, lets pocketsphinx (US English model) recognise them
// with a grammar that allows only that group's words, and does the same with the same
// text said by the plain speech engine (espeak-ng's default voice at its usual speed)
// as a control. A report for tuning and comparing the voices, not a pass/fail test: a
// recogniser trained on adults' read speech is a rough stand-in for a parent's ear.
//
//   speech_report ASSET_ROOT [--group NAME] [--keep DIR] [--verbose]
//
// The groups' lines below are the ones the sound sets say (sets/sounds_letters.cpp,
// sounds_numbers.cpp, sounds_shared.cpp, sounds_animals.cpp, sounds_bear.cpp): keep them
// in step when a line changes, or the report counts a right word as wrong.
//
// Needs the Debian packages pocketsphinx and pocketsphinx-en-us (it says so plainly when
// they are missing) and nothing else beyond what the build has.

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <espeak-ng/speak_lib.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Measures two voices against the same expected words. groups() builds a table of lines, each
// group with its own grammar. For each group, main turns every MP3 it can decode, and the same
// text spoken by espeak-ng, into a pair of 16 kHz WAVs, which recognise() hands to pocketsphinx in
// one batch. The answers come back keyed by WAV name and are compared with the expected words
// after scored() has trimmed both. The mixer and espeak-ng must be set up before that loop:
// decodeMp3 relies on the mixer's output format, and plainSpeech on the callback that fills the
// shared buffer spoken.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Holds both the acoustic model, in its own en-us subfolder, and the pronunciation dictionary
// beside that subfolder.
const char* const kModelDir = "/usr/share/pocketsphinx/model/en-us";
// A full path, because run() starts it with posix_spawn, which does not search PATH.
const char* const kBatch = "/usr/bin/pocketsphinx_batch";

// One line to score. The text serves twice: the control speaks it as written, and words() turns it
// into the expected answer.
struct Utterance {
    std::string file;  // game path under the asset root
    std::string text;  // what is said, as the control says it
};

// What of a line is scored: all its words; all but the first (the letters: the letter's
// name alone is a short sound both voices lose); or the first few (the animals: the
// naming, not the synthesised call that follows it).
enum class Score { Whole, AfterFirst, FirstThree };

// The grammar and the items have to agree: a line whose words the grammar cannot produce can never
// be heard in full, however clear the voice is.
struct Group {
    std::string name;
    std::string grammar;  // the JSGF rule body: what the recogniser may hear
    std::vector<Utterance> items;
    Score score = Score::Whole;
};

// The part of a line's words that counts.
std::string scored(const std::string& line, Score score) {
    // Splits on white space only, so it expects text already normalised by words(). "a ant" under
    // AfterFirst gives "ant", and "the cow says moo" under FirstThree gives "the cow says". Empty
    // input stays empty, and a line of three words or fewer is kept whole by FirstThree.
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string x; in >> x;) w.push_back(x);
    if (score == Score::AfterFirst && !w.empty()) w.erase(w.begin());
    if (score == Score::FirstThree && w.size() > 3) w.resize(3);
    std::string s;
    for (const auto& x : w) s += (s.empty() ? "" : " ") + x;
    return s;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The words of a text as the recogniser's dictionary spells them.
std::vector<std::string> words(const std::string& text) {
    // Everything except letters and apostrophes separates words, so "Green long-sleeved shirt!"
    // gives green, long, sleeved, shirt. recognise() also runs this over grammar text, where it
    // drops the brackets, bars and plus signs.
    std::vector<std::string> out;
    std::string w;
    // The added space ends the last word; without it, a text finishing in a letter would lose that
    // word.
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    // "Wa-hoooo" is said as one word
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == "wa" && out[i + 1].rfind("hoo", 0) == 0) out[i] = "wahoo", out.erase(out.begin() + long(i) + 1);
    return out;
}

// Single spaces with none at the ends, the form in which expected and heard texts are compared.
std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& w : v) s += (s.empty() ? "" : " ") + w;
    return s;
}

// Builds a JSGF choice: cow and pig give "(cow | pig)". An entry may be several words, such as
// "ice cream", and still counts as one alternative.
std::string alternatives(const std::vector<std::string>& v) {
    std::string s = "(";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? " | " : "") + v[i];
    return s + ")";
}

// Each block fills one group. The grammars are built from the same tables as the lines where
// possible, so that a changed word reaches both.
std::vector<Group> groups() {
    std::vector<Group> out;
    {
        Group g{"letters", "", {}};
        // Indexed by letter, so the order is A to Z. The spelling here is also the one in the file
        // name.
        const char* things[26] = {"ant",   "baker", "cow",   "dog",    "elephant", "frog",   "goat",
                                  "helicopter", "icecream", "joker", "kite", "lion", "monkey", "nest",
                                  "owl",   "pig",   "queen", "rabbit", "ship",     "truck",  "umbrella",
                                  "van",   "whale", "xylophone", "yacht", "zoo"};
        std::vector<std::string> letters, said;
        for (int k = 0; k < 26; ++k) {
            const std::string letter(1, char('A' + k));
            // The file is named with "icecream", but the text needs two words so that words()
            // yields the entries "ice" and "cream". Wrapping one side in std::string makes this a
            // comparison of text and not of pointers.
            const std::string thing = things[k] == std::string("icecream") ? "ice cream" : things[k];
            letters.push_back(lower(letter));
            said.push_back(thing);
            g.items.push_back({"res/sounds/Alphabets/" + letter + "-" + things[k] + ".mp3", letter + "! " + thing + "!"});
        }
        // Any letter may be followed by any thing, 26 x 26 = 676 sentences, so the grammar does
        // not give the thing away once the letter is heard.
        g.grammar = alternatives(letters) + " " + alternatives(said);
        g.score = Score::AfterFirst;
        out.push_back(g);
    }
    {
        Group g{"numbers", "", {}};
        struct P {
            const char *file, *number, *things;
        };
        // The first column is the stem of the file name; the loop below adds 1 or 2, so ten rows
        // make twenty items with two recordings of each text.
        const P ps[10] = {{"Onerabbit", "One", "rabbit"},     {"Twomonkeys", "Two", "monkeys"},
                          {"Threepigs", "Three", "pigs"},     {"Fourants", "Four", "ants"},
                          {"Fivetrucks", "Five", "trucks"},   {"Sixlions", "Six", "lions"},
                          {"Sevencows", "Seven", "cows"},     {"Eightpuppies", "Eight", "puppies"},
                          {"Ninefrogs", "Nine", "frogs"},     {"TenIcecreamcones", "Ten", "ice cream cones"}};
        std::vector<std::string> numbers, things;
        for (const P& p : ps) {
            numbers.push_back(lower(p.number));
            things.push_back(p.things);
            for (int v = 1; v <= 2; ++v)
                g.items.push_back({"res/sounds/Numbers/" + std::string(p.file) + std::to_string(v) + ".mp3",
                                   std::string(p.number) + " " + p.things + "."});
        }
        // As with the letters, number and thing are independent: "two pigs" is allowed, so a
        // confusion of either word can show up as a miss.
        g.grammar = alternatives(numbers) + " " + alternatives(things);
        out.push_back(g);
    }
    {
        // The plus allows repeats, which "Go, go, go!" needs. The number of repeats counts too,
        // since this group is scored on the whole line.
        Group g{"cheers", "(yay | wahoo | hooray | go | i love you)+", {}};
        const std::pair<const char*, const char*> cheers[] = {
            {"1", "Yay!"},          {"2", "Wahoo!"},          {"3", "Go, go, go!"},      {"4", "Hooray!"},
            {"Gogogo", "Go go go go!"}, {"iloveyou", "I love you!"}, {"Wahoo", "Wa-hoooo!"}, {"Yay", "Yay, yay, yay!"}};
        for (const auto& [file, text] : cheers) g.items.push_back({std::string("res/sounds/BoatSound/") + file + ".mp3", text});
        out.push_back(g);
    }
    {
        Group g{"animals", "", {}};
        const std::pair<const char*, const char*> animals[] = {
            {"cow", "The cow says moo!"},         {"frog", "The frog says ribbit!"},
            {"goat", "The goat says meh!"},       {"lion", "The lion says roar!"},
            {"monkey", "The monkey says ooh ooh ah ah!"}, {"pig", "The pig says oink oink!"},
            {"puppy", "The puppy says woof woof!"}, {"rabbit", "The rabbit goes hop, hop, hop!"}};
        std::vector<std::string> names;
        for (const auto& [name, text] : animals) {
            names.push_back(name);
            g.items.push_back({std::string("res/sounds/AnimalSound/") + name + "3.mp3", text});
        }
        // The calls after the verb are a free repeat of sounds, so that the recogniser has
        // something to match there; scoring stops at the verb.
        g.grammar = "the " + alternatives(names) + " (says | goes) (moo | ribbit | meh | roar | ooh | ah | oink | woof | hop)+";
        g.score = Score::FirstThree;
        out.push_back(g);
    }
    {
        Group g{"clothes", "", {}};
        const std::pair<const char*, const char*> lines[] = {
            {"bluejeans1", "Blue jeans!"}, {"bluejeans2", "Cool blue jeans!"}, {"brownshoes1", "Brown shoes!"},
            {"brownshoes2", "Nice brown shoes!"}, {"cutebear1", "Hee hee! What a cute bear!"}, {"cutebear2", "Ha ha! Hello, cute bear!"},
            {"greenlongsleevedshirt1", "Green long-sleeved shirt!"},
            {"greenlongsleevedshirt2", "A green shirt with long sleeves!"}, {"greenstarpants1", "Green star pants!"},
            {"greenstarpants2", "Pants with green stars!"}, {"overalls1", "Overalls!"}, {"overalls2", "Comfy overalls!"},
            {"purplehat1", "Purple hat!"}, {"purplehat2", "A pretty purple hat!"}, {"purpleshoes1", "Purple shoes!"},
            {"purpleshoes2", "Pretty purple shoes!"}, {"redflowershorts1", "Red flower shorts!"},
            {"redflowershorts2", "Shorts with red flowers!"}, {"redhat1", "Red hat!"}, {"redhat2", "A bright red hat!"},
            {"redheartshirt1", "Red heart shirt!"}, {"redheartshirt2", "A shirt with a red heart!"}};
        std::vector<std::string> phrases;
        for (const auto& [file, text] : lines) {
            // Normalised by the same words() and join() as the expected text, so a phrase that is
            // recognised exactly compares equal.
            phrases.push_back(join(words(text)));
            g.items.push_back({std::string("res/sounds/BearDressUp/") + file + ".mp3", text});
        }
        // Whole phrases are the alternatives here, so the recogniser picks one complete line and
        // cannot mix words from two.
        g.grammar = alternatives(phrases);
        out.push_back(g);
    }
    return out;
}

// --- audio ---

// Low-passed under 8 kHz and resampled to the recogniser's 16 kHz, mono.
std::vector<short> to16k(const std::vector<float>& in, int rate) {
    // Input samples per output sample: 44100 Hz gives 2.75625, so the output is a little over a
    // third as long.
    const double ratio = static_cast<double>(rate) / 16000.0;
    // For 44100 Hz this is about 0.163 of the input rate, or 7200 Hz. Staying below 8 kHz, half
    // the output rate, leaves the short filter room to fall off before frequencies would alias.
    const double cutoff = 0.45 / ratio;  // of the input rate
    const int half = 24;
    std::vector<short> out;
    for (double pos = 0; pos < static_cast<double>(in.size()); pos += ratio) {
        const long centre = static_cast<long>(pos);
        double sum = 0, norm = 0;
        for (long k = centre - half; k <= centre + half; ++k) {
            const double x = static_cast<double>(k) - pos;
            // At x = 0 the quotient would be 0/0; 2 * cutoff is its limit there.
            const double sinc = x == 0 ? 2 * cutoff : std::sin(2 * M_PI * cutoff * x) / (M_PI * x);
            // A Hann window reaching zero at 25 samples from pos. The taps lie less than 25 away,
            // so the filter fades out without a step.
            const double window = 0.5 + 0.5 * std::cos(M_PI * x / (half + 1));
            const double w = sinc * window;
            // Summed even for taps outside the input, which therefore count as silence. Adding
            // only the inside taps would boost the first and last few samples.
            norm += w;
            if (k >= 0 && k < static_cast<long>(in.size())) sum += w * in[static_cast<std::size_t>(k)];
        }
        // Dividing by the sum of the weights keeps a constant level unchanged, wherever pos falls
        // between two samples.
        const double v = norm != 0 ? sum / norm : 0;
        // The clamp comes first because the filter can overshoot, and 32000 stays inside the range
        // of a short.
        out.push_back(static_cast<short>(std::lround(std::clamp(v, -1.0, 1.0) * 32000)));
    }
    return out;
}

// Writes 16 kHz mono 16-bit PCM with integers in the machine's own byte order, which matches WAV
// on little-endian hardware.
bool writeWav(const fs::path& path, const std::vector<short>& s) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
    // These fields add up to exactly 44 bytes, the header length that recognise() tells
    // pocketsphinx to skip, so an extra chunk here needs a change there. The byte rate of 32000 is
    // 16000 samples of 2 bytes.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(16000), u32(32000),
        u16(2), u16(16), out.write("data", 4), u32(bytes);
    out.write(reinterpret_cast<const char*>(s.data()), static_cast<std::streamsize>(bytes));
    return static_cast<bool>(out);
}

// A generated MP3 as the game's mixer decodes it (left channel; the voices are mono).
bool decodeMp3(const fs::path& path, std::vector<float>& mono) {
    // The mixer converts the file to its own output format while loading, so it must already be
    // open as 44100 Hz float stereo for the casts and sizes below to hold.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return false;
    const auto* f = reinterpret_cast<const float*>(chunk->abuf);
    // alen counts bytes and a stereo float frame takes 8, so 80000 bytes are 10000 frames.
    const std::size_t frames = chunk->alen / (2 * sizeof(float));
    mono.resize(frames);
    // The mean of the two interleaved channels; when both carry the same voice it equals either
    // one.
    for (std::size_t i = 0; i < frames; ++i) mono[i] = 0.5f * (f[2 * i] + f[2 * i + 1]);
    Mix_FreeChunk(chunk);
    return true;
}

// Shared by collect(), which appends, and plainSpeech(), which clears it before each text. One
// utterance at a time, then.
std::vector<short> spoken;
// espeak-ng delivers an utterance in pieces and marks its end with a null wav, hence the test.
// Returning 0 tells it to continue.
int collect(short* wav, int count, espeak_EVENT*) {
    if (wav != nullptr && count > 0) spoken.insert(spoken.end(), wav, wav + count);
    return 0;
}

// The control: the plain engine, its default English voice at its usual speed.
std::vector<float> plainSpeech(const std::string& text, int rate) {
    spoken.clear();
    espeak_SetVoiceByName("en-us");
    // The size includes the terminating zero. The samples arrive through collect(), at the rate
    // espeak_Initialize returned, and are resampled later by to16k().
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    // Waits until all speech has been delivered; spoken must not be read before that.
    espeak_Synchronize();
    std::vector<float> out(spoken.size());
    for (std::size_t i = 0; i < spoken.size(); ++i) out[i] = static_cast<float>(spoken[i]) / 32768.0f;
    (void)rate;
    return out;
}

// Returns the program's exit code, or -1 if it could not be started or was ended by a signal.
int run(const std::vector<std::string>& args) {
    // posix_spawn wants writable char pointers and a null at the end. The pointers refer into this
    // copy, so it must outlive the call and not be changed after they are taken.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The dictionary of a group: the model's entries for its words (all their variants).
bool writeDictionary(const fs::path& path, const std::set<std::string>& needed) {
    // Used only for words the model's dictionary lacks. A new word in a group that is in neither
    // place stops that group from being recognised, so its pronunciation belongs here.
    static const std::map<std::string, std::string> extra = {{"meh", "M EH"}, {"oink", "OY NG K"}};
    std::ifstream in(std::string(kModelDir) + "/cmudict-en-us.dict");
    std::ofstream out(path);
    std::set<std::string> found;
    for (std::string line; std::getline(in, line);) {
        const std::string word = line.substr(0, line.find(' '));
        // Further pronunciations are listed as "word(2)"; cutting at the bracket makes them match
        // the plain word, so all variants are copied.
        const std::string base = word.substr(0, word.find('('));
        if (needed.count(base)) out << line << '\n', found.insert(base);
    }
    for (const auto& w : needed)
        if (!found.count(w)) {
            auto it = extra.find(w);
            if (it == extra.end()) {
                std::cerr << "speech_report: no pronunciation for \"" << w << "\"\n";
                return false;
            }
            out << w << ' ' << it->second << '\n';
        }
    return true;
}

// Recognises every WAV of ids in dir; returns id -> what was heard.
std::map<std::string, std::string> recognise(const fs::path& dir, const Group& g, const std::vector<std::string>& ids) {
    std::set<std::string> vocabulary;
    for (const auto& item : g.items)
        for (const auto& w : words(item.text)) vocabulary.insert(w);
    // The grammar can hold words that no line uses, and the recogniser needs a pronunciation for
    // each word in it.
    for (const auto& w : words(g.grammar)) vocabulary.insert(w);
    std::map<std::string, std::string> heard;
    // An empty result is not fatal: main then treats each item as heard as "", which counts as a
    // miss for both voices.
    if (!writeDictionary(dir / "words.dict", vocabulary)) return heard;
    // The temporary stream closes at the end of this statement, so the grammar is on disk before
    // the recogniser starts. The list below gets its own block for the same reason.
    std::ofstream(dir / "words.gram") << "#JSGF V1.0;\ngrammar words;\npublic <said> = " << g.grammar << ";\n";
    {
        std::ofstream ctl(dir / "list.ctl");
        for (const auto& id : ids) ctl << id << '\n';
    }
    const fs::path hyp = dir / "heard.txt";
    // Each id in the list is joined to -cepdir and -cepext to find its WAV. -adcin makes the tool
    // read audio instead of ready-made features, and -adchdr skips the WAV header.
    run({kBatch, "-hmm", std::string(kModelDir) + "/en-us", "-dict", (dir / "words.dict").string(), "-jsgf",
         (dir / "words.gram").string(), "-ctl", (dir / "list.ctl").string(), "-cepdir", dir.string(), "-cepext", ".wav",
         "-adcin", "yes", "-adchdr", "44", "-hyp", hyp.string(), "-logfn", (dir / "log.txt").string()});
    std::ifstream in(hyp);
    for (std::string line; std::getline(in, line);) {
        // "words said (id score)"
        const auto open = line.rfind('(');
        // The last bracket is the one that opens the id. "the cow says moo (gen0 -1234)" gives the
        // id gen0 and, once the trailing space is cut, "the cow says moo".
        if (open == std::string::npos) continue;
        std::istringstream tail(line.substr(open + 1));
        std::string id;
        tail >> id;
        std::string text = line.substr(0, open);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        heard[id] = text;
    }
    return heard;
}

} // namespace

int main(int argc, char** argv) {
    std::string root, only, keep;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value fails this test and the root test below, and so
        // ends in the usage message. So does a second path.
        if (a == "--group" && i + 1 < argc) only = argv[++i];
        else if (a == "--keep" && i + 1 < argc) keep = argv[++i];
        else if (a == "--verbose" || a == "-v") verbose = true;
        else if (root.empty() && a[0] != '-') root = a;
        else {
            std::cerr << "usage: speech_report ASSET_ROOT [--group NAME] [--keep DIR] [--verbose]\n";
            return 2;
        }
    }
    if (root.empty()) {
        std::cerr << "usage: speech_report ASSET_ROOT [--group NAME] [--keep DIR] [--verbose]\n";
        return 2;
    }
    // Checked before any audio is set up, with its own exit code 3, so a script can tell a missing
    // package from wrong arguments (2) or a failed start (1).
    if (access(kBatch, X_OK) != 0 || !fs::exists(std::string(kModelDir) + "/en-us/mdef")) {
        std::cerr << "speech_report: pocketsphinx is not installed (" << kBatch << " or its model in " << kModelDir
                  << " is missing).\n  Install it with: sudo apt-get install pocketsphinx pocketsphinx-en-us\n";
        return 3;
    }
    // Has to come before SDL_Init, which chooses the driver. The dummy driver lets the decoding
    // work on a machine without a sound device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        std::cerr << "speech_report: cannot open the mixer to decode: " << SDL_GetError() << '\n';
        return 1;
    }
    Mix_Init(MIX_INIT_MP3);
    // Returns the sample rate of the engine's speech, needed later for resampling, or a negative
    // value on error. The DONT_EXIT flag makes it return when its data is missing instead of
    // ending the process.
    const int espeakRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (espeakRate <= 0) {
        std::cerr << "speech_report: espeak-ng does not start\n";
        return 1;
    }
    espeak_SetSynthCallback(collect);

    // The process id keeps the temporary folders of two simultaneous runs apart. A folder given
    // with --keep is used directly and stays afterwards.
    const fs::path work = keep.empty() ? fs::temp_directory_path() / ("speech-report-" + std::to_string(getpid())) : fs::path(keep);
    std::printf("%-9s %5s  %-18s  %-18s\n", "group", "items", "generated", "plain engine");
    int allGen = 0, allCtl = 0, allN = 0;
    for (const Group& g : groups()) {
        if (!only.empty() && g.name != only) continue;
        const fs::path dir = work / g.name;
        fs::create_directories(dir);
        std::vector<std::string> ids;
        std::map<std::string, std::string> expected;
        for (std::size_t i = 0; i < g.items.size(); ++i) {
            const Utterance& u = g.items[i];
            std::vector<float> mono;
            // The index ties everything together: item 3 becomes gen3 and ctl3, as file names, as
            // ids in the list and as keys when scoring.
            const std::string gen = "gen" + std::to_string(i), ctl = "ctl" + std::to_string(i);
            if (!decodeMp3(fs::path(root) / u.file, mono)) {
                // The item is left out for both voices, so they are still compared over the same
                // lines, and the totals shrink by one.
                std::cerr << "speech_report: cannot decode " << u.file << '\n';
                continue;
            }
            writeWav(dir / (gen + ".wav"), to16k(mono, 44100));
            // The control passes through the same resampler and WAV format as the generated sound,
            // so the two differ in the voice and not in the processing.
            writeWav(dir / (ctl + ".wav"), to16k(plainSpeech(u.text, espeakRate), espeakRate));
            ids.push_back(gen), ids.push_back(ctl);
            expected[gen] = expected[ctl] = join(words(u.text));
        }
        const auto heard = recognise(dir, g, ids);
        int gen = 0, ctl = 0, n = 0;
        std::vector<std::string> misses;
        for (std::size_t i = 0; i < g.items.size(); ++i) {
            const std::string gid = "gen" + std::to_string(i), cid = "ctl" + std::to_string(i);
            // Skips the items that could not be decoded; expected has an entry only for those that
            // were written.
            if (!expected.count(gid)) continue;
            ++n;
            const auto hg = heard.count(gid) ? heard.at(gid) : "", hc = heard.count(cid) ? heard.at(cid) : "";
            // Both sides are trimmed alike. For the letters, "b ant" heard for "a ant" still
            // counts as right, because only "ant" is compared.
            if (scored(hg, g.score) == scored(expected[gid], g.score)) ++gen;
            else misses.push_back("  " + g.items[i].file + ": \"" + expected[gid] + "\" heard as \"" + hg + "\"");
            if (scored(hc, g.score) == scored(expected[cid], g.score)) ++ctl;
            else if (verbose) misses.push_back("  (plain engine) \"" + expected[cid] + "\" heard as \"" + hc + "\"");
        }
        // Guards the division for a group in which nothing could be decoded. 25 of 26 prints as
        // "25/26 (96%)".
        auto pct = [](int a, int b) { return b == 0 ? 0.0 : 100.0 * a / b; };
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%d/%d (%.0f%%)", gen, n, pct(gen, n));
        std::snprintf(b, sizeof b, "%d/%d (%.0f%%)", ctl, n, pct(ctl, n));
        std::printf("%-9s %5d  %-18s  %-18s\n", g.name.c_str(), n, a, b);
        for (const auto& m : misses) std::printf("%s\n", m.c_str());
        // The last row adds up items, not percentages, so a large group weighs more than a small
        // one.
        allGen += gen, allCtl += ctl, allN += n;
    }
    char a[32], b[32];
    std::snprintf(a, sizeof a, "%d/%d", allGen, allN);
    std::snprintf(b, sizeof b, "%d/%d", allCtl, allN);
    std::printf("%-9s %5d  %-18s  %-18s\n", "all", allN, a, b);
    // Only the temporary folder is deleted, never one named with --keep, whose WAVs, grammar and
    // log remain for inspection.
    if (keep.empty()) fs::remove_all(work);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
