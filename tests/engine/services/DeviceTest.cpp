// The device (vibration, message box, web pages) and the bridge to the app's Java side.

#include "EventCapture.hpp"
#include "engine/Device.hpp"
#include "engine/JavaBridge.hpp"
#include "platform/java/AppJavaSide.hpp"
#include "platform/sdl/DesktopShell.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

using engine::Device;
using engine::JavaBridge;
using testing_support::EventCapture;
using testing_support::ScratchDir;
namespace java = engine::java_side;

namespace {

// Each captured line is one JSON document, so callers compare typed fields instead of text.
// nlohmann's parse throws on a malformed line, which fails the test that asked for it.
std::vector<nlohmann::json> events(const EventCapture& log, std::string_view ev) {
    std::vector<nlohmann::json> parsed;
    for (const std::string& line : log.lines(ev)) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
}

// With a null backend nothing reaches a real device: each request becomes one event in the log,
// and openUrl still reports success for a web address.
TEST(Device, HeadlessLogsWhatTheDeviceIsAskedToDo) {
    Device::setBackend(nullptr);
    EventCapture log;
    Device::vibrate(5.0f);
    Device::messageBox("Enables \"Hold to Exit\" on Games.", "Parent Mode");
    EXPECT_TRUE(Device::openUrl("https://example.org/page"));

    auto vibrations = events(log, "vibrate");
    ASSERT_EQ(vibrations.size(), 1u);
    EXPECT_EQ(vibrations[0]["ms"].get<long>(), 50) << "5.0 hundredths of a second";
    auto boxes = events(log, "message_box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["title"], "Parent Mode");
    EXPECT_EQ(boxes[0]["text"], "Enables \"Hold to Exit\" on Games.");
    auto urls = events(log, "open_url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["url"], "https://example.org/page");
}

TEST(Device, OpensOnlyWebAddresses) {
    // The scheme is matched whatever its case, and characters a shell would treat specially, such
    // as & and $, are allowed in an address.
    for (const char* good : {"https://www.example.org/", "http://example.org", "HTTPS://Example.org/a?b=1&c=$x"})
        EXPECT_TRUE(Device::isWebAddress(good)) << good;
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "https:///etc",
                            "ftp://example.org", "-https://example.org", " https://example.org",
                            "https://example.org/a b", "https://example.org/\n--help", "example.org"})
        EXPECT_FALSE(Device::isWebAddress(bad)) << bad;

    // A refused address must leave no open_url event, just one plain log line. The capture starts
    // here, so the checks above add nothing to that count.
    Device::setBackend(nullptr);
    EventCapture log;
    EXPECT_FALSE(Device::openUrl("file:///etc/passwd"));
    EXPECT_TRUE(events(log, "open_url").empty());
    EXPECT_EQ(log.logs().size(), 1u);
}

// On the desktop the address reaches xdg-open as one argument, with no shell between:
// a stand-in xdg-open on PATH writes down the arguments it got.
TEST(Device, DesktopHandsTheAddressToXdgOpenAsOneArgument) {
    ScratchDir dir;
    auto record = dir.path / "args.txt";
    auto fake = dir.path / "xdg-open";
    {
        std::ofstream script(fake);
        // The script writes the argument count and then each argument on a line of its own. It
        // fills args.tmp first and renames it, so once args.txt exists it is complete and the wait
        // below can't read half of it.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << (dir.path / "args.tmp").string() << "\nmv "
               << (dir.path / "args.tmp").string() << ' ' << record.string() << "\n";
    }
    ::chmod(fake.c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    // The value is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    std::string savedPath = oldPath ? oldPath : "";
    // The scratch folder goes first so that its xdg-open is found before an installed one. The old
    // entries stay behind it because the script itself needs mv.
    setenv("PATH", (dir.path.string() + ":" + savedPath).c_str(), 1);

    // A shell would run the touch, the id and the redirection in this address and leave pwned or
    // pwned2 behind. ${IFS} stands where a blank would be, since isWebAddress refuses an address
    // with a real one.
    const std::string url = "https://example.org/p?a=1&b=$(touch${IFS}" + (dir.path / "pwned").string() +
                            ");c=`id`|d>" + (dir.path / "pwned2").string();
    Device::setBackend(engine::desktop::makeDevice());
    // The result is kept and checked after the backend and PATH are put back: a failing ASSERT
    // leaves the test at once, and later tests would then run with the desktop device and the
    // changed PATH.
    bool opened = Device::openUrl(url);
    Device::setBackend(nullptr);
    setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(opened);

    // The script runs as a separate process, so its record may appear after openUrl has returned.
    // If it hasn't come within ten seconds, the read below gives an empty string and the
    // comparison fails.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream got;
    got << in.rdbuf();
    // A count of 1 followed by the unchanged address shows that nothing split or expanded it on
    // the way.
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "pwned2"));
}

// The engine on its own, before any host named the app's methods: the bridge knows none.
TEST(JavaBridge, KnowsNoMethodUntilTheHostNamesThem) {
    // An empty function takes the place of the host's registration, so even a method the app
    // normally has can't be found. Setting the real one below makes the same lookup succeed at
    // once.
    JavaBridge::setAppMethods({});
    EventCapture log;
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo(java::kAdsHelperClass, java::kOpenSocialPage, "()V"));
    JavaBridge::setAppMethods(java::registerAppMethods);
    EXPECT_TRUE(JavaBridge::getStaticMethodInfo(java::kAdsHelperClass, java::kOpenSocialPage, "()V"));
}

// The null backend keeps the page-opening methods from starting a browser. The bridge is shared by
// all tests, so each one starts from the app's methods and goes back to them afterwards.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::setBackend(nullptr);
        JavaBridge::setAppMethods(java::registerAppMethods);
    }
    void TearDown() override { JavaBridge::resetToAppMethods(); }
};

TEST_F(JavaBridgeTest, AppMethodsAreCalledAndTheSocialOnesOpenOurPages) {
    struct Case {
        std::string_view method;
        std::string_view url;  // empty: nothing to open
    };
    for (Case c : {Case{java::kShowFullPageAds, {}}, Case{java::kOpenSocialPage, java::kSocialPageUrl},
                   Case{java::kOpenVideoChannel, java::kVideoChannelUrl}}) {
        // A fresh capture for each row keeps the counts below at one call and at most one address.
        EventCapture log;
        auto method = JavaBridge::getStaticMethodInfo("com/helper/ads/AdsHelper", c.method, "()V");
        // This has to be an ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(method) << c.method;
        JavaBridge::callStaticVoidMethod(*method);

        auto calls = events(log, "bridge");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]["method"], c.method);
        auto urls = events(log, "open_url");
        if (c.url.empty()) {
            EXPECT_TRUE(urls.empty()) << c.method;
        } else {
            ASSERT_EQ(urls.size(), 1u) << c.method;
            EXPECT_EQ(urls[0]["url"], c.url);
            // openUrl refuses what isWebAddress rejects, so the app's own page constants must pass
            // that check too.
            EXPECT_TRUE(Device::isWebAddress(c.url));
        }
        EXPECT_TRUE(log.logs().empty());
    }
}

TEST_F(JavaBridgeTest, AMethodNotRegisteredIsNotFound) {
    struct Case {
        const char* classPath;
        const char* name;
        const char* signature;
    };
    // A lookup needs class path, name and signature to match exactly. The rows vary them in turn:
    // another class, another case of the first letter, a signature taking an int, and then three
    // empty strings.
    for (Case c : {Case{"com/helper/ads/AdHelper", "OpenFacebookPage", "()V"},
                   Case{"com/helper/ads/AdsHelper", "openFacebookPage", "()V"},
                   Case{"com/helper/ads/AdsHelper", "OpenFacebookPage", "(I)V"},
                   Case{"", "", ""}}) {
        EventCapture log;
        EXPECT_FALSE(JavaBridge::getStaticMethodInfo(c.classPath, c.name, c.signature)) << c.name;
        auto lines = log.logs();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("not found"), std::string::npos) << lines[0];
        // A failed lookup is reported as a plain log line and must not look like a call that was
        // made.
        EXPECT_TRUE(events(log, "bridge").empty());
    }
}

TEST_F(JavaBridgeTest, RegisteringReplacesAndUnregisteringRemoves) {
    int calls = 0;
    // The two callbacks add different amounts so that the sum tells which ran: 10 means just the
    // second, 1 just the first, 11 both. They refer to a local variable, so they must be gone from
    // the bridge before the test ends.
    JavaBridge::registerStaticVoidMethod("org/example/Tool", "poke", "()V", [&] { calls += 1; });
    JavaBridge::registerStaticVoidMethod("org/example/Tool", "poke", "()V", [&] { calls += 10; });
    auto method = JavaBridge::getStaticMethodInfo("org/example/Tool", "poke", "()V");
    ASSERT_TRUE(method);
    JavaBridge::callStaticVoidMethod(*method);
    EXPECT_EQ(calls, 10);

    // The return value says whether there was something to remove, so the second call gives false.
    EXPECT_TRUE(JavaBridge::unregisterStaticMethod("org/example/Tool", "poke", "()V"));
    EXPECT_FALSE(JavaBridge::unregisterStaticMethod("org/example/Tool", "poke", "()V"));
    EventCapture log;
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo("org/example/Tool", "poke", "()V"));
    // The app's methods are untouched.
    EXPECT_TRUE(JavaBridge::getStaticMethodInfo(java::kAdsHelperClass, java::kOpenSocialPage, "()V"));
}

} // namespace
