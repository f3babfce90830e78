#pragma once
// Waiting for a game's files. The web page fetches the splash's and the menus' files before
// the app starts and each game's afterwards; a tap on the icon of a game whose files are
// still on their way asks for them first and shows a ring of dots around the icon that
// fill as the files come, so the tap is answered at once. When they have all come the page
// opens the game. A tap on another icon moves the wait there; on the desktop every game is
// ready and no ring is ever shown.
//
// The ring is a child of the page; the page calls step() every frame.

#include "engine/Node.hpp"
#include "engine/Sprite.hpp"
#include "engine/WeakRef.hpp"
#include "games/assets/Shared.hpp"

#include <string>
#include <vector>

class GameLoading {
public:
    static constexpr const char* kDotPicture = assets::shared::kLoadingDot;
    static constexpr int kDots = 12;

    // Starts waiting for the files of `group` (the game behind icon `iconTag`), drawing the
    // ring around `icon` on `page`; a wait already running is dropped.
    void wait(engine::Node* page, engine::Node* icon, std::string group, int iconTag);
    // The icon tag of the game whose files have all come (the ring is gone then), or 0.
    [[nodiscard]] int step();
    // Drops the wait, if any (a popup opened, the page turned).
    void cancel();

    [[nodiscard]] bool waiting() const { return iconTag_ != 0; }
    [[nodiscard]] int litDots() const { return lit_; }

private:
    engine::WeakRef<engine::Node> ring_;
    std::vector<engine::WeakRef<engine::Sprite>> dots_;
    std::string group_;
    int iconTag_ = 0;
    int lit_ = 0;
};
