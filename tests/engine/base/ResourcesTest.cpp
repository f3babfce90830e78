/*
 * Runs the file lookup against real files in a temporary folder and the trace log against a
 * string. The two top.png files hold different text, so a read tells which one won. The trace sink
 * is shared by the process, so each test sets it back to null before its stream is destroyed.
 */
#include "engine/Resources.hpp"
#include "engine/Trace.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TempTree {
    fs::path root = fs::temp_directory_path() / ("pb_files_" + std::to_string(::getpid()));
    TempTree() {
        fs::create_directories(root / "res" / "sounds");
        std::ofstream(root / "top.png") << "root";
        std::ofstream(root / "res" / "top.png") << "res";
        std::ofstream(root / "res" / "sounds" / "pop.mp3") << "pop";
    }
    ~TempTree() { fs::remove_all(root); }
};

} // namespace

TEST(Resources, RootComesBeforeSearchPathsAndMissingIsReportedOnce) {
    TempTree t;
    auto& files = engine::Resources::instance();
    files.setAssetRoot(t.root.string());
    files.setSearchPaths({"res"});
    std::ostringstream events;
    engine::trace::reset();
    engine::trace::setSink(&events);

    // top.png lies in the root and in res, and the root wins; sounds/pop.mp3 is not directly under
    // the root, so it comes from the search path.
    EXPECT_EQ(files.readText("top.png"), "root");
    EXPECT_EQ(files.readText("res/top.png"), "res");
    EXPECT_EQ(files.readText("sounds/pop.mp3"), "pop");
    EXPECT_FALSE(files.readText("sounds/none.mp3"));
    EXPECT_FALSE(files.readText("sounds/none.mp3"));
    engine::trace::setSink(nullptr);

    std::string log = events.str();
    size_t first = log.find("\"ev\":\"missing\",\"path\":\"sounds/none.mp3\"");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("\"ev\":\"missing\"", first + 1), std::string::npos) << log;
}

TEST(Trace, EscapesStringsAndStampsTime) {
    std::ostringstream events;
    engine::trace::setSink(&events);
    engine::trace::setTime(75, 1.25);
    engine::trace::emit("log", {{"text", "say \"hi\"\n"}, {"loop", false}, {"id", 3}, {"volume", 0.3}});
    engine::trace::setSink(nullptr);
    // Time is printed with three decimals, 1.25 as 1.250, while 0.3 keeps its short form.
    EXPECT_EQ(events.str(), "{\"t\":1.250,\"f\":75,\"ev\":\"log\",\"text\":\"say \\\"hi\\\"\\n\",\"loop\":false,\"id\":3,\"volume\":0.3}\n");
}
