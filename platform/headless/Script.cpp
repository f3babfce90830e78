/*
 * Turns script text into a list of commands, or into one error for the first line that cannot be
 * read. parseScript cuts the text at newlines and counts the lines from 1; parseLine rejects stray
 * control characters and hands the line to a LineParser. That splits it at blanks, picks a handler
 * by the first word and fills in a single Command. Handlers report trouble through fail(), and
 * run() looks at the outcome once, at the end. Seconds become frame counts here, so whoever
 * carries out the commands deals in frames.
 */
#include "platform/headless/Script.hpp"

#include "platform/StrictNumber.hpp"

#include <SDL_keyboard.h>

#include <cmath>

namespace platform::headless {
namespace {

// Touch ids a script may use; ten fingers are plenty for a toddler.
constexpr int kMaxTouchId = 9;
// Coordinates further out than this are typing mistakes, not taps beside the screen.
constexpr double kMaxCoordinate = 100000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text is a view into the line, not a copy, so the line must outlive the token. The offsets
// let a handler cut out a stretch of several words with its blanks intact.
struct Token {
    std::string_view text;
    size_t begin = 0, end = 0;  // offsets into the line
};

// "  tap 12" gives "tap" at 2 to 5 and "12" at 6 to 8, the end being one past the last character.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Trailing blanks leave i equal to start; skipping that case means no token is empty,
        // which run() relies on when it looks at a first character.
        if (i > start) out.push_back({line.substr(start, i - start), start, i});
    }
    return out;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = s[s.size() - suffix.size() + i];
        // Only s is lowered, so the suffix must be given in lower case: "A.PNG" ends with ".png".
        // Just A to Z are changed, whatever the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

// Parses one line and is used once, since run() moves the result out. It keeps views into the
// line, which must stay alive until then.
class LineParser {
public:
    LineParser(std::string_view line, int number) : line_(line), tokens_(tokenize(line)) {
        result_.line = number;
    }

    ParsedLine run() {
        // '#' matters only at the start of the first word; later it is ordinary text, so "shot
        // a#1.png" keeps it.
        if (tokens_.empty() || tokens_[0].text.front() == '#') return {};
        std::string_view word = tokens_[0].text;
        using K = Command::Kind;
        if (word == "wait") wait();
        else if (word == "frames") frames();
        else if (word == "tap") point(K::Tap, false);
        else if (word == "down") point(K::Down, true);
        else if (word == "move") point(K::Move, true);
        else if (word == "up") point(K::Up, true);
        else if (word == "drag") drag();
        else if (word == "key") key();
        else if (word == "window") window();
        else if (word == "click") point(K::Click, false);
        else if (word == "background") bare(K::Background);
        else if (word == "foreground") bare(K::Foreground);
        else if (word == "quit") bare(K::Quit);
        else if (word == "set") set();
        else if (word == "shot") path(K::Shot, ".png");
        else if (word == "dump") path(K::Dump, ".json");
        else fail("unknown command \"" + std::string(word) + "\"");
        // A handler may carry on after a failure and leave result_ half filled. Testing the error
        // first keeps such a command from getting out.
        if (error_) return {std::nullopt, std::move(error_)};
        return {std::move(result_), std::nullopt};
    }

private:
    void fail(std::string message) {
        // The first message wins: "tap foo bar" fails on both coordinates but names "foo".
        if (!error_) error_ = ScriptError{result_.line, std::move(message)};
    }

    bool arity(size_t min, size_t max, const char* usage) {
        // The command word is not counted. run() has returned already when there are no tokens, so
        // this cannot wrap below zero.
        size_t n = tokens_.size() - 1;
        if (n < min || n > max) {
            fail(std::string("usage: ") + usage);
            return false;
        }
        return true;
    }

    std::string quoted(size_t i) const { return std::string("\"").append(tokens_[i].text).append("\""); }

    float coordinate(size_t i) {
        auto v = parseDecimal(tokens_[i].text);
        // Negative values are allowed and the limit itself is still accepted. The 0 returned after
        // a failure just lets the caller go on; the command is dropped later.
        if (!v || std::fabs(*v) > kMaxCoordinate) {
            fail("not a coordinate: " + quoted(i));
            return 0;
        }
        return static_cast<float>(*v);
    }

    std::uint64_t duration(size_t i, bool allowZero) {
        auto v = parseDecimal(tokens_[i].text);
        if (!v || *v < 0 || (!allowZero && *v == 0)) {
            fail(std::string(allowZero ? "not a duration in seconds (0 or more): "
                                       : "not a duration in seconds (more than 0): ") + quoted(i));
            return 0;
        }
        // A huge number of seconds might not fit the integer, so it is not converted but set just
        // past the limit. 3600 s gives 216000 frames and passes; 3601 s gives 216060 and fails.
        std::uint64_t n = *v > static_cast<double>(kMaxFrames) ? kMaxFrames + 1 : framesFor(*v);
        if (n > kMaxFrames) fail("longer than an hour: " + quoted(i));
        return n;
    }

    void wait() {
        result_.kind = Command::Kind::Wait;
        // Zero is allowed: "wait 0" is valid and runs no frame.
        if (arity(1, 1, "wait SECONDS")) result_.frames = duration(1, true);
    }

    void frames() {
        result_.kind = Command::Kind::Frames;
        if (!arity(1, 1, "frames N")) return;
        auto n = parseInteger<std::uint64_t>(tokens_[1].text);
        if (!n) return fail("not a frame count: " + quoted(1));
        if (*n > kMaxFrames) return fail("more than an hour of frames: " + quoted(1));
        result_.frames = *n;
    }

    void point(Command::Kind kind, bool withId) {
        result_.kind = kind;
        const char* usage = kind == Command::Kind::Tap ? "tap X Y"
                            : kind == Command::Kind::Click ? "click X Y"
                            : kind == Command::Kind::Down ? "down X Y [ID]"
                            : kind == Command::Kind::Move ? "move X Y [ID]" : "up X Y [ID]";
        if (!arity(2, withId ? 3 : 2, usage)) return;
        result_.a = {coordinate(1), coordinate(2)};
        // Four tokens are the word, X, Y and an id; arity() has let that many through only for
        // commands that take an id. Without one the id stays 0.
        if (tokens_.size() == 4) {
            auto id = parseInteger<int>(tokens_[3].text);
            if (!id || *id < 0 || *id > kMaxTouchId) return fail("not a touch id (0 to 9): " + quoted(3));
            result_.id = *id;
        }
    }

    void drag() {
        result_.kind = Command::Kind::Drag;
        if (!arity(5, 5, "drag X1 Y1 X2 Y2 SECONDS")) return;
        result_.a = {coordinate(1), coordinate(2)};
        result_.b = {coordinate(3), coordinate(4)};
        // Zero is refused here, unlike for wait. 0.5 s becomes 30 moves.
        result_.frames = duration(5, false);
    }

    // key NAME [down|up]: NAME is SDL's name of the key, any case ("escape", "F11", "b",
    // "3", "keypad 1"), blanks included; "back" is the device's back key.
    void key() {
        result_.kind = Command::Kind::Key;
        if (tokens_.size() < 2) return fail("usage: key NAME [down|up]");
        std::size_t last = tokens_.size() - 1;
        // The test for a second argument keeps "key down" as the arrow key's name; "key down down"
        // presses that arrow without releasing it.
        if (last >= 2 && (tokens_[last].text == "down" || tokens_[last].text == "up")) {
            result_.keyAction = tokens_[last].text == "down" ? Command::KeyAction::Down : Command::KeyAction::Up;
            --last;
        }
        const std::string name(line_.substr(tokens_[1].begin, tokens_[last].end - tokens_[1].begin));
        result_.text = name;
        if (name == "back") {
            // A plain "key back" becomes KeyBack. "key back down" and "key back up" stay ordinary
            // key commands that send one half, with the codes set below.
            if (result_.keyAction == Command::KeyAction::Tap) result_.kind = Command::Kind::KeyBack;
            result_.key = SDLK_AC_BACK;
            result_.place = SDL_SCANCODE_AC_BACK;
            return;
        }
        result_.key = SDL_GetKeyFromName(name.c_str());
        result_.place = SDL_GetScancodeFromName(name.c_str());
        // The keycode alone decides whether a name is known; place may stay SDL_SCANCODE_UNKNOWN.
        if (result_.key == SDLK_UNKNOWN) fail("unknown key \"" + name + "\" (SDL's key names: escape, backspace, F11, b, 3, ...)");
    }

    // window W H: the size of the window the run pretends to have, in pixels.
    void window() {
        result_.kind = Command::Kind::Window;
        if (!arity(2, 2, "window WIDTH HEIGHT")) return;
        // Whole numbers only, so "800.5" is refused. Values up to 16384 are exact in a float, so
        // the runner gets the same integers back.
        auto w = parseInteger<int>(tokens_[1].text), h = parseInteger<int>(tokens_[2].text);
        if (!w || *w < 1 || *w > 16384) return fail("not a window width (1 to 16384 pixels): " + quoted(1));
        if (!h || *h < 1 || *h > 16384) return fail("not a window height (1 to 16384 pixels): " + quoted(2));
        result_.a = {static_cast<float>(*w), static_cast<float>(*h)};
    }

    void bare(Command::Kind kind) {
        result_.kind = kind;
        // Extra words are an error, not ignored: "quit now" stops the script from being accepted.
        if (tokens_.size() > 1) fail(std::string("\"").append(tokens_[0].text).append("\" takes no arguments"));
    }

    // set KEY true|false: the key is everything between the word and the value, so keys
    // with blanks ("Parent Mode") need no quoting.
    void set() {
        result_.kind = Command::Kind::Set;
        if (tokens_.size() < 3) return fail("usage: set KEY true|false");
        const Token& last = tokens_.back();
        if (last.text == "true") result_.value = true;
        else if (last.text == "false") result_.value = false;
        else return fail("not true or false: \"" + std::string(last.text) + "\"");
        // The key runs from the second token to the one before the value: "set Parent Mode true"
        // gives "Parent Mode". With three tokens both ends are the same token.
        result_.text = std::string(line_.substr(tokens_[1].begin, tokens_[tokens_.size() - 2].end - tokens_[1].begin));
    }

    // The path is the rest of the line, blanks inside included.
    void path(Command::Kind kind, std::string_view extension) {
        result_.kind = kind;
        std::string usage = std::string(tokens_[0].text) + " FILE" + std::string(extension);
        if (tokens_.size() < 2) return fail("usage: " + usage);
        // Ends at the last token, so blanks at the end of the line are dropped: "shot my
        // pics/a.png" gives "my pics/a.png".
        result_.text = std::string(line_.substr(tokens_[1].begin, tokens_.back().end - tokens_[1].begin));
        // The size test refuses a path that is nothing but the extension.
        if (!endsWith(result_.text, extension) || result_.text.size() == extension.size())
            fail("usage: " + usage + " (the file must end in " + std::string(extension) + ")");
    }

    std::string_view line_;
    std::vector<Token> tokens_;
    Command result_;
    std::optional<ScriptError> error_;
};

} // namespace

std::uint64_t framesFor(double seconds) {
    // Written as a negation so that NaN, for which every comparison is false, gives 0 along with
    // zero and negative values.
    if (!(seconds > 0)) return 0;
    // A little slack so that 0.5 is 30 frames and not 31 after rounding in the product.
    return static_cast<std::uint64_t>(std::ceil(seconds / kFrameSeconds - 1e-6));
}

ParsedLine parseLine(std::string_view line, int lineNumber) {
    // Lets files with Windows line ends through. One '\r' is removed; another one anywhere in the
    // line is refused below.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A '\0' would also cut a key name short when it is passed to SDL as a C string.
    for (char c : line) {
        if (c == '\0' || c == '\r' || c == '\n')
            return {std::nullopt, ScriptError{lineNumber, "control character in the line"}};
    }
    return LineParser(line, lineNumber).run();
}

Script parseScript(std::string_view text) {
    Script script;
    int number = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        // Without a newline nl is npos and the rest of the text is the line. A newline at the very
        // end adds no extra empty line.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ParsedLine parsed = parseLine(line, ++number);
        if (parsed.error) {
            // Commands already read are thrown away, so a caller that overlooks the error has
            // nothing to run.
            script.commands.clear();
            script.error = std::move(parsed.error);
            return script;
        }
        // Blank and comment lines give neither a command nor an error, but they have been counted,
        // so later line numbers match the file.
        if (parsed.command) script.commands.push_back(std::move(*parsed.command));
    }
    return script;
}

std::string describe(const ScriptError& error) {
    return "script:" + std::to_string(error.line) + ": " + error.message;
}

} // namespace platform::headless
