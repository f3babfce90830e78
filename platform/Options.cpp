/*
 * Turns the argument list into an Options value or one error message, and holds the help text.
 * parseOptions() works in two stages: a loop looks each argument up in kSpecs, takes its value and
 * stores it, then the checks that need the whole line (which mode an option belongs to, which ones
 * go together) run over what was given. The first problem found ends the parse. The help text is
 * written by hand and not built from kSpecs, so a new option needs a row in the table, a branch in
 * the loop and a line in usage().
 */
#include "platform/Options.hpp"

#include "platform/StrictNumber.hpp"

#include <set>
#include <vector>

namespace platform {
namespace {

// The mode an option may be used in; checked only after the loop, when it is known whether
// --headless was given.
enum class Scope { Both, Headless, Desktop };

// takesValue decides whether the parser uses up the next argument, so a wrong entry would shift
// the reading of everything after it.
struct Spec {
    std::string_view name;
    bool takesValue;
    Scope scope;
};

// A row without a matching branch in parseOptions() would be accepted and then do nothing, as the
// chain of names there has no final else.
constexpr Spec kSpecs[] = {
    {"--headless", false, Scope::Both},  {"--help", false, Scope::Both},
    {"--res", true, Scope::Both},        {"--settings", true, Scope::Both},
    {"--start", true, Scope::Both},      {"--seed", true, Scope::Both},
    {"--script", true, Scope::Headless}, {"--events", true, Scope::Headless},
    {"--clock", true, Scope::Headless},  {"--fullscreen", false, Scope::Desktop},
    {"--window", true, Scope::Desktop},  {"--monkey", true, Scope::Headless},
    {"--list-scenes", false, Scope::Both}, {"--tour", false, Scope::Headless},
    {"--debug-log", false, Scope::Both},
    {"--files-used", true, Scope::Headless},
};

// Matches whole names only, so "--set" does not find "--settings". The pointer leads into the
// constant table and stays valid for the whole run.
const Spec* find(std::string_view name) {
    for (const Spec& s : kSpecs)
        if (s.name == name) return &s;
    return nullptr;
}

// "WxH" with both sides from 1 to 16384.
bool parseWindow(std::string_view v, int& w, int& h) {
    // Splits at the first 'x'. "800x600x2" leaves "600x2" for the height, which parseInteger()
    // refuses, and "x600" fails on its empty width. w and h are written only when both sides are
    // good.
    size_t x = v.find('x');
    if (x == std::string_view::npos) return false;
    auto a = parseInteger<int>(v.substr(0, x));
    auto b = parseInteger<int>(v.substr(x + 1));
    if (!a || !b || *a < 1 || *b < 1 || *a > 16384 || *b > 16384) return false;
    w = *a;
    h = *b;
    return true;
}

} // namespace

OptionsResult parseOptions(std::span<const std::string_view> args) {
    OptionsResult r;
    Options& o = r.options;
    std::set<std::string_view> seen;
    bool headless = false;
    std::vector<const Spec*> given;

    // Returns a copy of r that still holds the options stored so far, so a caller has to look at
    // error before using them.
    auto fail = [&](std::string message) {
        r.error = std::move(message);
        return r;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg, value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--res=a=b" has the value "a=b". An argument without the
        // leading dashes stays whole and is quoted in full by the error below.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const Spec* spec = find(name);
        if (!spec) {
            if (!arg.starts_with("-")) return fail("unexpected argument \"" + std::string(arg) + "\"");
            return fail("unknown option \"" + std::string(name) + "\"");
        }
        // The name from the table is the key, so "--seed 3" and "--seed=3" count as the same
        // option.
        if (!seen.insert(spec->name).second) return fail(std::string(spec->name) + " given twice");
        if (spec->takesValue) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) return fail(std::string(spec->name) + " needs a value");
                // Whatever follows is the value, even if it looks like an option: "--seed -3"
                // gives -3, and "--res --help" names a folder called "--help".
                value = args[++i];
            }
            // Also catches "--seed=" and an empty next argument. As no empty value gets through,
            // an empty string in Options can stand for an option that was not given; the script
            // and start checks at the end rely on this.
            if (value.empty()) return fail(std::string(spec->name) + " needs a value");
        } else if (inlineValue) {
            return fail(std::string(spec->name) + " takes no value");
        }
        // Kept for later, because --headless may come after the options that need it, as in
        // "--script FILE --headless".
        given.push_back(spec);

        std::string v(value);
        // --help and --list-scenes both write mode, so the later of the two wins. --headless only
        // sets a flag here and becomes the mode after the loop.
        if (name == "--headless") headless = true;
        else if (name == "--help") o.mode = Options::Mode::Help;
        else if (name == "--list-scenes") o.mode = Options::Mode::ListScenes;
        else if (name == "--res") o.res = v;
        else if (name == "--settings") o.settings = v;
        else if (name == "--start") o.start = v;
        else if (name == "--script") o.script = v;
        else if (name == "--events") o.events = v;
        else if (name == "--fullscreen") o.fullscreen = true;
        else if (name == "--tour") o.tour = true;
        else if (name == "--debug-log") o.debugLog = true;
        else if (name == "--files-used") o.filesUsed = v;
        else if (name == "--seed") {
            // Text such as "3x" or a number too large for long leaves the optional empty, which is
            // the error case.
            o.seed = parseInteger<long>(value);
            if (!o.seed) return fail("--seed needs a whole number, not \"" + v + "\"");
        } else if (name == "--clock") {
            o.clockNs = parseInteger<std::int64_t>(value);
            // The order matters: the value may be looked at only once it is known to be there.
            if (!o.clockNs || *o.clockNs < 0)
                return fail("--clock needs nanoseconds (a whole number, 0 or more), not \"" + v + "\"");
        } else if (name == "--monkey") {
            auto seconds = parseInteger<long>(value);
            // The upper limit is one day, 24 * 3600 = 86400 seconds.
            if (!seconds || *seconds < 1 || *seconds > 24 * 3600)
                return fail("--monkey needs whole seconds from 1 to 86400, not \"" + v + "\"");
            o.monkeySeconds = static_cast<double>(*seconds);
        } else if (name == "--window") {
            // On failure both sizes are still 0.
            if (!parseWindow(value, o.windowWidth, o.windowHeight))
                return fail("--window needs WIDTHxHEIGHT in pixels, not \"" + v + "\"");
        }
    }

    // These two skip the checks below, so "--help --script FILE" is accepted without --headless.
    // Unknown or repeated options and bad values have already failed in the loop.
    if (o.mode == Options::Mode::Help || o.mode == Options::Mode::ListScenes) return r;
    // Goes through the options in the order given, so the message names the first one that does
    // not fit the mode.
    for (const Spec* s : given) {
        if (s->scope == Scope::Headless && !headless)
            return fail(std::string(s->name) + " belongs to --headless");
        if (s->scope == Scope::Desktop && headless)
            return fail(std::string(s->name) + " is for the window, not --headless");
    }
    if (headless) {
        o.mode = Options::Mode::Headless;
        // A headless run needs exactly one source of input: this line refuses none, the next one
        // refuses both.
        if (o.script.empty() && !o.monkeySeconds) return fail("--headless needs --script FILE or --monkey SECONDS");
        if (!o.script.empty() && o.monkeySeconds) return fail("--script and --monkey cannot be given together");
        // Reached by "--headless --script FILE --tour", which passes the two checks above. Without
        // --headless the scope check has already refused --tour.
        if (o.tour && !o.monkeySeconds) return fail("--tour needs --monkey SECONDS (the time in each scene)");
        if (o.tour && !o.start.empty()) return fail("--tour visits every scene; it takes no --start");
    }
    // Without --headless the mode is still the default, Desktop.
    return r;
}

// The continuation lines are padded by the length of the program's name, so their options line up
// with those above. For "plumbrook" that is 7 + 9 blanks and the one before the bracket.
std::string usage(std::string_view program) {
    std::string p(program);
    return "usage: " + p + " [--res DIR] [--settings FILE] [--start SCENE] [--seed N] [--debug-log]\n"
           "       " + std::string(p.size(), ' ') + " [--fullscreen] [--window WxH]\n"
           "       " + p + " --headless --script FILE [--events FILE] [--seed N] [--clock NS]\n"
           "       " + std::string(p.size(), ' ') + " [--settings FILE] [--res DIR] [--start SCENE]\n"
           "       " + p + " --headless --monkey SECONDS [--seed N] [--start SCENE] [--events FILE]\n"
           "       " + p + " --headless --monkey SECONDS --tour [--seed N]\n"
           "       " + p + " --list-scenes\n"
           "\n"
           "  --res DIR        asset root (default: the assets folder of the build)\n"
           "  --settings FILE  settings file (default: the user's; headless: a fresh empty one)\n"
           "  --start SCENE    open the scene of this layer class instead of the splash\n"
           "  --seed N         srand48(N) before anything runs\n"
           "  --debug-log      the games' own trace lines too (standard error, the event log)\n"
           "  --fullscreen     start in full screen (F11 switches)\n"
           "  --window WxH     window size in pixels (default: fit the screen)\n"
           "  --headless       no window, no audio device; time advances only by the script\n"
           "  --script FILE    the commands to run (see docs/headless.md)\n"
           "  --events FILE    event log, one JSON object a line (default: standard output)\n"
           "  --clock NS       real-time clock at frame 0, in nanoseconds since the epoch\n"
           "  --monkey SECONDS toddler-like random input for that long (simulated), reported on\n"
           "                   standard error; exit code 1 when it found a problem\n"
           "  --tour           with --monkey: every registered scene in turn, SECONDS each, in one\n"
           "                   process; a table of each scene's textures and the peak resident\n"
           "                   memory; exit code 1 also when over the memory goals\n"
           "  --files-used FILE headless: every asset file the run opened, one a line, in the\n"
           "                   order first opened (the web page loads by it)\n"
           "  --list-scenes    the layer classes --start accepts, one a line\n"
           "\n"
           "The window keeps the picture's shape on any screen: scaled to fit, centred, the\n"
           "spare width or height painted as its background continued. The mouse is one\n"
           "finger. Keys:\n"
           "  Escape, Backspace  back to the menu (on a menu page: quit); under Parent Mode\n"
           "                     only when held 2.5 s, like the home button\n"
           "  F11                full screen on and off; nothing under Parent Mode\n"
           "  A-Z                on the letters board: press that letter's button\n"
           "  1-9, 0             on the numbers board: press 1 to 9, and 0 for ten\n"
           "  any other key that types something (letters and digits elsewhere too): the\n"
           "                     scene's tap feedback at a free spot, four a second at most\n"
           "Under Parent Mode in full screen the window holds the keyboard (Alt+Tab and the\n"
           "like reach the game where the window system allows it) and the mouse cursor\n"
           "hides while touches play. The window's close button always closes it; Parent\n"
           "Mode is switched off in the settings popup (hold the cog 2 s on a menu page).\n";
}

} // namespace platform
