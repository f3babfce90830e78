/*
 * Holds one constant table that ties menu icons and scene names to factories, and answers lookups
 * from it. A tap goes through openGameForIcon, which finds the row with gameForIcon and calls its
 * factory; registerGameScenes walks the same rows to publish them by name. Since both routes read
 * the same table, a game's icon and its registry name cannot lead to different factories.
 */
#include "app/GameIcons.hpp"

#include "engine/SceneRegistry.hpp"
#include "games/learning/AlphabetScene.hpp"
#include "games/learning/AnimalSounds.hpp"
#include "games/learning/NumberScene.hpp"
#include "games/learning/TransportationGame.hpp"
#include "games/play/BabyDress.hpp"
#include "games/play/BooScene.hpp"
#include "games/play/BubblesGame.hpp"
#include "games/play/BuildTruck.hpp"
#include "games/play/ConstructionScene.hpp"
#include "games/play/FeedDog.hpp"
#include "games/play/OpenBoxScene.hpp"
#include "games/play/PaintLayer.hpp"
#include "games/play/WheelScene.hpp"
#include "games/puzzles/DragPuzzle.hpp"
#include "games/puzzles/FindDifference.hpp"
#include "games/puzzles/Jigsaw.hpp"
#include "games/puzzles/Match.hpp"
#include "games/puzzles/MemoryMatch.hpp"
#include "games/puzzles/PuzzleLayer.hpp"

#include <array>
#include <string>

// A game adds its header's include here and puts its createScene in its row below.

namespace {

// The array's size is deduced from the rows, so adding a game needs no count changed. A page and
// tag pair should occur once, because the lookup stops at the first match. Match has page 0 and
// tag 0, which belong to no icon, so it is meant to be opened by its registry name.
constexpr std::array kGames = {
    // menu page one
    GameEntry{1, 21, "BubblesGame", &BubblesGame::createScene},
    GameEntry{1, 22, "FindDifference", &FindDifference::createScene},
    GameEntry{1, 23, "Jigsaw", &Jigsaw::createScene},
    GameEntry{1, 24, "MemoryMatch", &MemoryMatch::createScene},
    GameEntry{1, 25, "DragPuzzle", &DragPuzzle::createScene},
    GameEntry{1, 26, "PaintLayer", &PaintLayer::createScene},
    GameEntry{1, 27, "AlphabetScene", &AlphabetScene::createScene},
    GameEntry{1, 28, "WheelScene", &WheelScene::createScene},
    GameEntry{1, 29, "NumberScene", &NumberScene::createScene},
    // menu page two
    GameEntry{2, 21, "BabyDress", &BabyDress::createScene},
    GameEntry{2, 22, "FeedDog", &FeedDog::createScene},
    GameEntry{2, 23, "AnimalSounds", &AnimalSounds::createScene},
    GameEntry{2, 24, "TransportationGame", &TransportationGame::createScene},
    GameEntry{2, 25, "BooScene", &BooScene::createScene},
    GameEntry{2, 26, "BuildTruck", &BuildTruck::createScene},
    GameEntry{2, 27, "PuzzleLayer", &PuzzleLayer::createScene},
    GameEntry{2, 28, "ConstructionScene", &ConstructionScene::createScene},
    GameEntry{2, 29, "OpenBoxScene", &OpenBoxScene::createScene},
    // no icon
    GameEntry{0, 0, "Match", &Match::createScene},
};

} // namespace

std::span<const GameEntry> gameEntries() { return kGames; }

// Tags repeat across the pages, so both numbers must match: (2, 23) passes over Jigsaw at (1, 23)
// and returns AnimalSounds. The pointer refers into the static table, so it stays valid and the
// caller must not free it.
const GameEntry* gameForIcon(int page, int iconTag) {
    for (const GameEntry& g : kGames)
        if (g.page == page && g.iconTag == iconTag) return g.createScene ? &g : nullptr;
    return nullptr;
}

engine::RefPtr<engine::Scene> openGameForIcon(int page, int iconTag) {
    // Rows without a factory have already been turned into null by gameForIcon, so createScene can
    // be called without another check.
    const GameEntry* game = gameForIcon(page, iconTag);
    return game ? game->createScene() : nullptr;
}

void registerGameScenes() {
    for (const GameEntry& g : kGames)
        if (g.createScene) engine::SceneRegistry::add(std::string(g.layerClass), g.createScene);
}
