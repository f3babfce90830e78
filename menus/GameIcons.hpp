#pragma once
// Every game of the app: the menu page and icon that open it, its layer class and its
// scene factory. The single place where a game is wired in: the menu pages open the
// factory of the icon tapped, and the application registers every factory with the
// scene registry under the layer class (so `--start <class>` opens it).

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
// Adds every built game to the scene registry.
void registerGameScenes();
