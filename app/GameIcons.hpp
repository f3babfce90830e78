#pragma once
// Every game of the app: the menu page and icon that open it, its layer class and its
// scene factory. The single place where a game is wired in, where the app is put
// together: the application delegate hands openGameForIcon to the menu pages (which do
// not know the games) and registers every factory with the scene registry under the
// layer class (so `--start <class>` opens it).

#include "engine/Ref.hpp"
#include "engine/Scene.hpp"

#include <span>
#include <string_view>

struct GameEntry {
    int page;                  // 1 or 2; 0: no icon on either page
    int iconTag;               // 21-29 on its page
    std::string_view layerClass;
    engine::RefPtr<engine::Scene> (*createScene)();  // null: not built yet (the icon does nothing)
};

[[nodiscard]] std::span<const GameEntry> gameEntries();
// The game behind an icon, or null when the icon has none or its game is not built yet.
[[nodiscard]] const GameEntry* gameForIcon(int page, int iconTag);
// A new scene of the game behind an icon; null when there is none, or when its creation
// failed (the game has said why in the log). What the menu pages open.
[[nodiscard]] engine::RefPtr<engine::Scene> openGameForIcon(int page, int iconTag);
// Adds every built game to the scene registry.
void registerGameScenes();
