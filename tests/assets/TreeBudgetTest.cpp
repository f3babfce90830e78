// The size of the generated tree, held to a budget that leaves room for all nineteen
// games within 40 MB: what every game shares (menus, music, the common sounds and
// pictures) plus an allowance for each game built. A game born larger than its share
// fails here, whichever game it is.

#include "app/GameIcons.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kWholeTreeMiB = 40;  // with all nineteen games
constexpr int kGames = 19;
constexpr double kPerGameMiB = 1.55;
constexpr double kSharedMiB = kWholeTreeMiB - kGames * kPerGameMiB;

TEST(TreeBudget, TheGeneratedTreeLeavesRoomForEveryGame) {
    const fs::path root = PLUMBROOK_BINARY_DIR "/assets";
    ASSERT_TRUE(fs::is_directory(root));
    std::map<std::string, std::uintmax_t> byFolder;
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        total += e.file_size();
        const fs::path rel = fs::relative(e.path(), root);
        auto it = rel.begin();
        std::string folder = it->string();
        if (++it != rel.end() && std::next(it) != rel.end()) folder += "/" + it->string();
        byFolder[folder] += e.file_size();
    }
    int built = 0;
    for (const GameEntry& g : gameEntries())
        if (g.createScene) ++built;
    ASSERT_GT(built, 0);
    const double budget = kSharedMiB + built * kPerGameMiB;
    std::string largest;
    for (const auto& [folder, bytes] : byFolder)
        if (double(bytes) / kMiB > 0.5) largest += "\n  " + folder + " " + std::to_string(double(bytes) / kMiB) + " MiB";
    EXPECT_LE(double(total) / kMiB, budget) << built << " games built: the tree may hold " << budget << " MiB;" << largest;
    static_assert(kSharedMiB + kGames * kPerGameMiB <= kWholeTreeMiB);
}

} // namespace
