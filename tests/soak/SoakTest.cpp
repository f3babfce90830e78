// A short soak of every registered scene: a simulated minute and a half of the monkey in
// each, and two minutes of the whole app from its launch, failing on a missing file, a
// log line, a node count that keeps growing, or (in the asan build) any sanitizer report.
// `make soak` runs the long form: an hour a scene.

#include "app/GameIcons.hpp"
#include "platform/AppFactory.hpp"
#include "platform/headless/Monkey.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform::headless;

std::vector<std::string> soakedScenes() {
    std::vector<std::string> scenes{"", "MainScene", "MainScene2"};  // "": the app from its launch
    for (const GameEntry& g : gameEntries())
        if (g.createScene) scenes.emplace_back(g.layerClass);
    return scenes;
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, TheMonkeyFindsNothing) {
    std::ostringstream report;
    MonkeyConfig config;
    config.start = GetParam();
    config.seconds = config.start.empty() ? 120 : 90;
    config.seed = 1;
    config.report = &report;
    config.app = platform::makeApplication;
    const MonkeyResult r = runMonkey(config);
    std::string why = r.error;
    for (const std::string& p : r.missing) why += "\nmissing " + p;
    for (const std::string& l : r.logLines) why += "\nlog " + l;
    for (const auto& [name, f] : r.scenes)
        if (f.grew) why += "\n" + name + ": its node count keeps growing";
    EXPECT_TRUE(r.clean()) << why << '\n' << report.str();
    EXPECT_GT(r.gestures, static_cast<std::uint64_t>(3 * config.seconds) * 9 / 10);
    if (!config.start.empty()) {
        ASSERT_TRUE(r.scenes.contains(config.start));
        // A menu page opens a game at most taps once its icons are wired, so it keeps the
        // monkey for less of the time than a game does; a game whose home button is one of
        // the few things to touch (the bubbles before the first ones rise into view) is left
        // often too, and the monkey brings it back each time.
        const bool menu = config.start == "MainScene" || config.start == "MainScene2";
        EXPECT_GT(r.scenes.at(config.start).seconds, config.seconds / (menu ? 6 : 4)) << "the monkey keeps to its scene";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Soak, ::testing::ValuesIn(soakedScenes()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                             return p.param.empty() ? std::string("WholeApp") : p.param;
                         });

} // namespace

namespace {

// Every other start of a scene is under Parent Mode, so the monkey's held home buttons and
// back key meet the hold they need.
TEST(SoakCheck, HalfTheStartsAreUnderParentMode) {
    std::ostringstream events;
    platform::headless::MonkeyConfig config;
    config.start = "AnimalSounds";
    config.seconds = 30;
    config.events = &events;
    config.app = platform::makeApplication;
    const platform::headless::MonkeyResult r = platform::headless::runMonkey(config);
    ASSERT_GE(r.lives, 2u);
    const std::string log = events.str();
    EXPECT_NE(log.find(R"("key":"Parent Mode","value":true)"), std::string::npos);
    EXPECT_NE(log.find(R"("key":"Parent Mode","value":false)"), std::string::npos);
}

// The soak must be able to fail: with no assets at all, every picture and sound is missing.
TEST(SoakCheck, MissingFilesAreFound) {
    const std::string empty = ::testing::TempDir() + "/plumbrook-empty-assets";
    std::filesystem::create_directories(empty);
    platform::headless::MonkeyConfig config;
    config.start = "MainScene";
    config.seconds = 10;
    config.res = empty;
    config.app = platform::makeApplication;
    const platform::headless::MonkeyResult r = platform::headless::runMonkey(config);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.missing.empty());
    EXPECT_FALSE(r.clean());
}

} // namespace
