#include "engine/SettingsStore.hpp"

#include "io/SettingsFile.hpp"
#include "io/Utf8.hpp"

#include "EventCapture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::SettingsStore;
using testing_support::EventCapture;

namespace {

// Reads raw bytes without newline translation. A file that cannot be opened gives an empty string,
// which the settings parser then rejects.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces any existing content. The stream closes at the end of the statement, so the store can
// read the file straight away.
void writeFile(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Counts the temporary files a save leaves behind when it is cut short. It looks only at the
// folder itself, and throws if that folder does not exist.
int countTemps(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".tmp") ++n;
    return n;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    testing_support::ScratchDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration. The "plumbrook" folder does not exist yet at this point.
    fs::path file = dir.path / "plumbrook" / "settings.json";
    SettingsStore& store = SettingsStore::instance();

    void SetUp() override { store.open(file.string()); }
    // Opening the same path again discards the values in memory, so what is read afterwards was
    // really saved.
    void reopen() { store.open(file.string()); }
};

} // namespace

TEST_F(SettingsStoreTest, ValuesSurviveReopeningWithAwkwardKeysAndStrings) {
    // Quotes, backslashes and control characters must be escaped in JSON, and the last character
    // needs four bytes in UTF-8. A key has to survive this just like a value.
    const std::string oddKey = "we\"ird\\ key\n\t\x01 \u00e9\U0001F600";
    const std::string oddText = "say \"hi\"\\ \n\x1f \u263a";
    store.setBool("Parent Mode", true);
    store.setBool("vibration_status", false);
    // The smallest int. It is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would have a wider type.
    store.setInt("count", -2147483647 - 1);
    store.setFloat("volume", 0.3f);
    store.setFloat("whole", 2.0f);
    store.setString(oddKey, oddText);
    store.setString("empty", "");

    reopen();
    EXPECT_TRUE(store.getBool("Parent Mode"));
    EXPECT_FALSE(store.has("parent mode")); // keys are case-sensitive
    EXPECT_FALSE(store.has("ParentMode"));
    EXPECT_FALSE(store.getBool("vibration_status", true));
    EXPECT_EQ(store.getInt("count"), -2147483647 - 1);
    // Exact comparison is intended: the shortest decimal form of a float reads back to the same
    // float.
    EXPECT_EQ(store.getFloat("volume"), 0.3f);
    EXPECT_EQ(store.getFloat("whole"), 2.0f);
    // The file must say 2.0 and not 2. A bare 2 would read back as an integer, and this call would
    // return 2 instead of the default.
    EXPECT_EQ(store.getInt("whole", 9), 9); // still a float after the round trip
    EXPECT_EQ(store.getString(oddKey), oddText);
    EXPECT_TRUE(store.has("empty"));
    // A stored empty string counts as a value, so the default is not used.
    EXPECT_EQ(store.getString("empty", "x"), "");

    // The file is the documented document, floats in their shortest form.
    std::string text = readFile(file);
    auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["format"], "plumbrook-settings");
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["values"]["Parent Mode"], true);
    EXPECT_EQ(doc["values"][oddKey], oddText);
    // The comma marks where the number ends, so longer forms such as 0.30000001 fail. It also
    // relies on "volume" not being the last entry.
    EXPECT_NE(text.find("\"volume\": 0.3,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;
}

TEST_F(SettingsStoreTest, GettersGiveTheDefaultForAbsentKeysAndOtherTypes) {
    store.setInt("n", 3);
    store.setString("s", "true");
    store.setBool("b", true);
    EXPECT_TRUE(store.getBool("absent", true));
    EXPECT_FALSE(store.getBool("absent"));
    EXPECT_EQ(store.getInt("absent", 7), 7);
    EXPECT_EQ(store.getString("absent", "d"), "d");
    EXPECT_FALSE(store.getBool("n"));
    // The text "true" is not interpreted as a bool. Getting back both defaults, one true and one
    // false, proves that the stored text had no influence.
    EXPECT_TRUE(store.getBool("s", true) && !store.getBool("s", false));
    EXPECT_EQ(store.getInt("b", 5), 5);
    // The one conversion shown here. It does not work the other way, as the round-trip test checks
    // with "whole".
    EXPECT_EQ(store.getFloat("n"), 3.0f); // an integer reads as a float
    EXPECT_EQ(store.getString("n", "d"), "d");

    store.setString("n", "now text"); // a set may change the type
    EXPECT_EQ(store.getInt("n", -1), -1);
    EXPECT_EQ(store.getString("n"), "now text");
}

TEST_F(SettingsStoreTest, FirstLaunchIsSilentAndTheFirstWriteCreatesTheFolder) {
    EventCapture events;
    // Two levels of folders are missing. An absent file is the normal state of a first launch, so
    // it must not be logged as damage.
    store.open((dir.path / "new" / "deeper" / "settings.json").string());
    EXPECT_FALSE(store.has("just_installed"));
    EXPECT_TRUE(store.getBool("just_installed", true));
    EXPECT_TRUE(events.logs().empty());

    store.setBool("just_installed", false);
    EXPECT_TRUE(fs::is_regular_file(dir.path / "new" / "deeper" / "settings.json"));
    // Nothing asked for a save explicitly, so the value can only come back if setBool wrote the
    // file itself.
    store.reload();
    EXPECT_FALSE(store.getBool("just_installed", true));
    EXPECT_TRUE(events.logs().empty());
}

TEST_F(SettingsStoreTest, DamagedFileReadsAsDefaultsWithOneLineAndTheNextWriteRepairsIt) {
    const std::string good = R"({"format": "plumbrook-settings", "version": 1, "values": {"Parent Mode": true, "x": 1}})";
    // The binary case gives its length, 11, because it begins with a NUL and would be an empty
    // string without it. The last case is a complete document plus one brace: trailing content
    // spoils the whole file, and the valid part is not rescued.
    const std::string cases[] = {
        good.substr(0, good.size() / 2), // truncated
        "",
        std::string("\x00\x01\x02garbage\xff", 11), // binary, with NULs
        "[1, 2]",
        R"({"format": "plumbrook-settings", "version": 1})",
        R"({"format": "plumbrook-settings", "version": 1, "values": [true]})",
        R"({"format": "other", "version": 1, "values": {}})",
        R"({"format": "plumbrook-settings", "version": 7, "values": {}})",
        good + "}",
    };
    for (const std::string& bad : cases) {
        writeFile(file, bad);
        EventCapture events;
        // Also drops the value that the previous round left in memory.
        reopen();
        // Checks has() as well, since getBool alone returns false both for an absent key and for a
        // stored false.
        EXPECT_FALSE(store.has("Parent Mode")) << bad;
        EXPECT_FALSE(store.getBool("Parent Mode"));
        auto logs = events.logs();
        ASSERT_EQ(logs.size(), 1u) << bad;
        EXPECT_NE(logs[0].find(file.string()), std::string::npos) << logs[0];

        store.setBool("vibration_status", false);
        std::string error;
        // Parses the bytes on disk directly, so the result does not depend on what the store holds
        // in memory.
        auto read = engine::settings_file::parse(readFile(file), error);
        ASSERT_TRUE(read) << error;
        // The repaired file holds only the new value; nothing from the damaged one is merged in.
        EXPECT_EQ(read->values.size(), 1u);
        EXPECT_EQ(read->values.count("vibration_status"), 1u);
        EXPECT_EQ(events.logs().size(), 1u); // the repair itself is quiet
    }
}

// A pipe (nobody writing) or a device in the file's place: opening it must not wait, the
// values are the defaults with one line, and a change leaves that thing as it is.
TEST_F(SettingsStoreTest, WhatIsNotARegularFileReadsAsDefaultsWithoutWaiting) {
    const fs::path fifo = dir.path / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& path : {fifo, fs::path("/dev/zero")}) {
        EventCapture events;
        store.open(path.string());
        EXPECT_FALSE(store.has("Parent Mode")) << path;
        auto logs = events.logs();
        ASSERT_EQ(logs.size(), 1u) << path;
        EXPECT_NE(logs[0].find(path.string()), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find("not a regular file"), std::string::npos) << logs[0];
        store.setBool("Parent Mode", true);
        EXPECT_TRUE(store.getBool("Parent Mode")); // held in memory
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(countTemps(dir.path), 0);
}

// A settings file that is a link (relative or absolute, or a link to a link) stays a link:
// the new values go to the file it names, written beside that file.
TEST_F(SettingsStoreTest, ALinkedFileIsWrittenThroughToItsTarget) {
    const fs::path real = dir.path / "real" / "settings.json";
    const fs::path hop = dir.path / "hop.json";
    struct Case {
        fs::path link, target;
    };
    const Case cases[] = {{file, "../real/settings.json"}, {file, real}, {file, hop}};
    fs::create_directories(file.parent_path());
    fs::create_symlink("real/settings.json", hop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        writeFile(real, R"({"format": "plumbrook-settings", "version": 1, "values": {"n": 1}})");
        fs::remove(c.link);
        fs::create_symlink(c.target, c.link);
        EventCapture events;
        store.open(c.link.string());
        EXPECT_EQ(store.getInt("n"), 1);
        store.setInt("n", 2);
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_TRUE(fs::is_symlink(hop));
        std::string error;
        auto read = engine::settings_file::parse(readFile(real), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(std::get<int>(read->values.at("n")), 2);
        EXPECT_EQ(countTemps(real.parent_path()), 0);
        EXPECT_EQ(countTemps(file.parent_path()), 0);
        EXPECT_TRUE(events.logs().empty());
    }
}

TEST_F(SettingsStoreTest, UnsupportedValuesAreDroppedWithOneLineAndTheRestKept) {
    // Eight values, of which three are kept. null, the array and the object have no matching type,
    // 4294967296 is 2 to the 32nd and too big for an int, and 1e300 is too big for a float.
    writeFile(file, R"({"format": "plumbrook-settings", "version": 1, "values": {
        "a": null, "b": [1], "big": 4294967296, "huge": 1e300, "keep": true, "n": 5, "f": 1.5, "o": {}}})");
    EventCapture events;
    reopen();
    auto logs = events.logs();
    // One line covers all five dropped values, however many there are.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("ignored 5 value(s)"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("\"a\""), std::string::npos) << logs[0];
    EXPECT_TRUE(store.getBool("keep"));
    EXPECT_EQ(store.getInt("n"), 5);
    EXPECT_EQ(store.getFloat("f"), 1.5f);
    EXPECT_FALSE(store.has("a") || store.has("b") || store.has("big") || store.has("huge") || store.has("o"));

    store.setBool("keep", false);
    // The next save writes only what was kept, so the dropped entries disappear from the file for
    // good.
    EXPECT_EQ(nlohmann::json::parse(readFile(file))["values"].size(), 3u);
}

TEST_F(SettingsStoreTest, EverySetEmitsTheSettingEventWithTheJsonValue) {
    EventCapture events;
    store.setBool("Parent Mode", true);
    store.setInt("n", -4);
    store.setFloat("v", 0.5f);
    store.setString("s", "a\"b");
    store.setBool("Parent Mode", true); // unchanged values are written and reported too
    auto lines = events.lines("setting");
    ASSERT_EQ(lines.size(), 5u);
    // The closing brace in the pattern shows that the value is the last field and that nothing
    // follows it, so -4 cannot match a longer number.
    EXPECT_NE(lines[0].find(R"("ev":"setting","key":"Parent Mode","value":true})"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("key":"n","value":-4})"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(R"("key":"v","value":0.5})"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find(R"("key":"s","value":"a\"b"})"), std::string::npos) << lines[3];
    EXPECT_TRUE(events.logs().empty());
}

TEST_F(SettingsStoreTest, WriteFailuresLogOneLineAndKeepTheValueInMemory) {
    // The folder cannot be made: its place is taken by a file. (Root ignores read-only
    // permissions, so the failure is built from the tree instead.)
    writeFile(dir.path / "blocker", "x");
    struct Case {
        fs::path path;
        const char* what;
    };
    fs::create_directories(dir.path / "isdir" / "settings.json");
    const Case cases[] = {
        {dir.path / "blocker" / "settings.json", "cannot create folder"},
        {dir.path / "isdir" / "settings.json", "not a regular file"}, // the file's name is a folder
    };
    for (const Case& c : cases) {
        EventCapture events;
        store.open(c.path.string());
        events.clear(); // reading a folder as the file is a reported problem of its own
        store.setBool("Parent Mode", true);
        EXPECT_TRUE(store.getBool("Parent Mode"));
        store.setInt("n", 2);
        EXPECT_EQ(store.getInt("n"), 2);
        auto logs = events.logs();
        ASSERT_EQ(logs.size(), 2u) << c.path; // one per failed write
        EXPECT_NE(logs[0].find(c.path.string()), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find("cannot save \"Parent Mode\""), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find(c.what), std::string::npos) << logs[0];
        EXPECT_EQ(events.lines("setting").size(), 2u);
    }
    EXPECT_EQ(countTemps(dir.path / "isdir"), 0); // a failed rename cleans up
}

TEST_F(SettingsStoreTest, RefusesWhatJsonCannotHold) {
    EventCapture events;
    // The byte FF never occurs in UTF-8, and a JSON string must be valid Unicode. The floats below
    // fail for a similar reason: JSON has no notation for NaN or infinity.
    store.setString("bad\xff key", "v");
    store.setString("k", "bad \xc0\xaf value"); // an overlong '/'
    store.setFloat("f", std::nanf(""));
    store.setFloat("g", INFINITY);
    EXPECT_EQ(events.logs().size(), 4u);
    // The check comes before everything else, so a refused value causes no event, no change in
    // memory and no save. This differs from a failed save, which keeps the value.
    EXPECT_TRUE(events.lines("setting").empty());
    EXPECT_FALSE(store.has("bad\xff key") || store.has("k") || store.has("f") || store.has("g"));
    EXPECT_FALSE(fs::exists(file)); // nothing was written
}

TEST(SettingsFile, Utf8CheckMatchesTheStandard) {
    using engine::utf8::valid;
    // The accepted strings include the highest code point and U+FFFF, which is not an assigned
    // character but is well-formed UTF-8.
    for (std::string_view ok : {"", "plain", "\u00e9", "\u20ac", "\U0010FFFF", "\xEF\xBF\xBF"}) EXPECT_TRUE(valid(ok)) << ok;
    // In order: a continuation byte alone, overlong forms in two and three bytes, a surrogate, a
    // value past 10FFFF, a sequence cut short, a five-byte form, and a lead byte followed by an
    // ordinary character.
    for (std::string_view bad : {"\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82",
                                 "\xF8\x88\x80\x80\x80", "\xC3("})
        EXPECT_FALSE(valid(bad));
}

TEST(SettingsDefaultPath, FollowsXdgThenHome) {
    // Copies the text, because a later setenv may invalidate the pointer from getenv. An unset
    // variable is kept apart from an empty one so that it can be unset again.
    auto saved = [](const char* n) { const char* v = std::getenv(n); return v ? std::optional<std::string>(v) : std::nullopt; };
    auto xdg = saved("XDG_CONFIG_HOME"), home = saved("HOME");
    auto restore = [](const char* n, const std::optional<std::string>& v) {
        if (v) ::setenv(n, v->c_str(), 1);
        else ::unsetenv(n);
    };

    ::setenv("HOME", "/home/kid", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // XDG_CONFIG_HOME wins while both are set, and the ".config" part is added only when falling
    // back to HOME.
    EXPECT_EQ(SettingsStore::defaultPath(), "/cfg/plumbrook/settings.json");
    ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1); // not absolute: ignored
    EXPECT_EQ(SettingsStore::defaultPath(), "/home/kid/.config/plumbrook/settings.json");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::defaultPath(), "/home/kid/.config/plumbrook/settings.json");

    // The environment belongs to the whole process, so later tests would otherwise see the made-up
    // folders.
    restore("XDG_CONFIG_HOME", xdg);
    restore("HOME", home);
}

namespace {

// The pipe a writer stopped at a step of its write says so on (see stopAtStep).
int gStopPipe = -1;
engine::settings_file::WriteStep gStopAt{};

void stopAtStep(engine::settings_file::WriteStep step) {
    if (step != gStopAt) return;
    const char one = 1;
    (void)!::write(gStopPipe, &one, 1);
    for (;;) ::pause();  // killed here
}

} // namespace

// A writer killed at each step of a write: every time, the file must parse and hold the
// value from before or after the interrupted write, never a mix or nothing.
TEST_F(SettingsStoreTest, AWriterKilledAtAnyStepLeavesTheOldOrTheNewSettings) {
    using Step = engine::settings_file::WriteStep;
    // Large values, so that a half-written file could not pass for a whole one.
    const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
    store.setBool("Parent Mode", true);
    store.setString("blob", a);

    struct Case {
        const char* name;
        Step step;
        bool newValue;  // the file holds the new value (else the old one)
        bool tempLeft;  // the killed writer's temporary file is still there
    };
    const Case cases[] = {
        {"temporary file made", Step::Opened, false, true},
        {"document written", Step::Written, false, true},
        {"flushed and closed", Step::Synced, false, true},
        {"renamed over the file", Step::Renamed, true, false},
    };
    std::string before = a;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& after = before == a ? b : a;
        int stopped[2];
        ASSERT_EQ(::pipe(stopped), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::trace::setSink(nullptr);
            ::close(stopped[0]);
            gStopPipe = stopped[1];
            gStopAt = c.step;
            engine::settings_file::setWriteStepHook(stopAtStep);
            SettingsStore::instance().setString("blob", after);
            ::_exit(0);  // never reached: the writer is stopped in its write
        }
        ::close(stopped[1]);
        // Wait for the writer to reach the step, for at most 30 s.
        pollfd ready{stopped[0], POLLIN, 0};
        const bool reached = ::poll(&ready, 1, 30000) == 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(stopped[0]);
        ASSERT_TRUE(reached) << "the writer never reached the step";
        ASSERT_TRUE(WIFSIGNALED(status));

        EXPECT_EQ(fs::exists(file.string() + "." + std::to_string(child) + ".tmp"), c.tempLeft);
        std::string error;
        auto read = engine::settings_file::parse(readFile(file), error);
        ASSERT_TRUE(read) << error;
        const auto& values = read->values;
        ASSERT_EQ(values.count("blob"), 1u);
        const std::string& blob = std::get<std::string>(values.at("blob"));
        EXPECT_TRUE(blob == (c.newValue ? after : before)) << "a blob of " << blob.size() << " bytes";
        EXPECT_TRUE(std::get<bool>(values.at("Parent Mode")));
        before = blob;
    }

    // Reopening reads the survivor and clears what the killed writers left behind.
    EventCapture events;
    reopen();
    EXPECT_TRUE(store.getBool("Parent Mode"));
    EXPECT_EQ(store.getString("blob").size(), a.size());
    EXPECT_EQ(countTemps(file.parent_path()), 0);
    EXPECT_TRUE(events.logs().empty());
}
