#pragma once
// Files that arrive while the app runs. On the desktop and headless every file is on disk
// from the start, so every group is ready. The web page fetches what the splash and the
// menu pages need before the app starts and each game's files afterwards, in the
// background or first when asked: a menu page asks here before it opens a game and, while
// that game's files are on their way, shows how far they have come on the icon.
//
// A group is named by the game's layer class ("AlphabetScene"). A group the backend does
// not know is ready. Main thread only.

#include <memory>
#include <string_view>

namespace engine {

class ContentBackend {
public:
    virtual ~ContentBackend() = default;
    // The share of the group's files that has arrived, 0 to 1 (1: all of them).
    [[nodiscard]] virtual float progress(std::string_view group) = 0;
    // Puts the group's files before every other file still to come.
    virtual void request(std::string_view group) = 0;
};

class Content {
public:
    [[nodiscard]] static bool isReady(std::string_view group) { return progress(group) >= 1.0f; }
    [[nodiscard]] static float progress(std::string_view group);
    static void request(std::string_view group);

    // Replaces the backend (null restores the one for which every file is already there).
    static void setBackend(std::unique_ptr<ContentBackend> backend);
};

} // namespace engine
