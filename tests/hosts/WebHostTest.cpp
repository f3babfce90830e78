// The parts of the web page's host that run natively: where the picture sits on the
// canvas, pointers as touches, the audio id bookkeeping and the settings in storage.

#include "platform/web/Letterbox.hpp"
#include "platform/web/PointerInput.hpp"
#include "platform/web/StorageSettings.hpp"
#include "platform/web/WebAudio.hpp"

#include "engine/SettingsStore.hpp"
#include "io/SettingsFile.hpp"

#include "engine/services/EventCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using engine::TouchPhase;
using engine::Vec2;
using platform::web::Letterbox;
using platform::web::PointerInput;
using platform::web::StorageSettings;
using platform::web::WebAudio;

namespace {

// A real sound file is needed even though nothing is heard: a file that cannot be decoded is
// turned away before the page is asked to play it.
const std::string kTone = std::string(PLUMBROOK_TEST_DATA) + "/audio/tone_250ms.mp3";

} // namespace

TEST(WebLetterbox, TheDesignFitsCentredWithItsAspectKept) {
    // The side that runs out first sets the scale. At 1920 x 1080 that is the height: 1080 * 768 /
    // 1280 = 648 wide, and (1920 - 648) / 2 = 636 is the left bar. At 1080 x 2400 it is the width:
    // 1800 high with 300 above. For 1 x 1 the width would come to 0.6, so it is held at 1.
    struct Case {
        int w, h;
        int x, y, pw, ph;
    } cases[] = {
        {768, 1280, 0, 0, 768, 1280},      // the design size
        {1536, 2560, 0, 0, 1536, 2560},    // twice as many pixels
        {1920, 1080, 636, 0, 648, 1080},   // landscape: bars left and right
        {1080, 2400, 0, 300, 1080, 1800},  // a tall phone: bars above and below
        {1, 1, 0, 0, 1, 1},                // never empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, c.pw);
        EXPECT_EQ(box.height, c.ph);
        // The picture's top-left corner is the design's (0, 1280), its bottom-right (768, 0).
        const Vec2 topLeft = box.toDesign({float(box.x), float(box.y)});
        // The canvas counts y downwards and the design upwards, hence the flip. The 1 x 1 row
        // passes too, which means that each axis is scaled by its own side of the picture.
        const Vec2 bottomRight = box.toDesign({float(box.x + box.width), float(box.y + box.height)});
        EXPECT_NEAR(topLeft.x, 0, 1e-3);
        EXPECT_NEAR(topLeft.y, 1280, 1e-3);
        EXPECT_NEAR(bottomRight.x, 768, 1e-3);
        EXPECT_NEAR(bottomRight.y, 0, 1e-3);
    }
    // The picture covers x from 636 to 1284, so 100 and 1900 lie on the bars and 960 is its
    // middle.
    const Letterbox wide = Letterbox::fit(1920, 1080);
    EXPECT_FALSE(wide.onPicture({100, 500}));
    EXPECT_TRUE(wide.onPicture({960, 500}));
    EXPECT_FALSE(wide.onPicture({1900, 500}));
}

namespace {

struct Seen {
    TouchPhase phase;
    int id;
    Vec2 at;
};

// The callback holds a pointer to the fixture and fills its list, so the fixture must stay where
// it was made: a copy's input would still report to the original.
struct PointerFixture {
    std::vector<Seen> seen;
    PointerInput input{[this](TouchPhase p, int id, Vec2 at) { seen.push_back({p, id, at}); }};
    // The letterbox is set before any pointer event, since it decides both whether a press is on
    // the picture and where it lands.
    PointerFixture() { input.setLetterbox(Letterbox::fit(1920, 1080)); }  // picture x 636..1284
};

} // namespace

TEST(WebPointerInput, FingersTakeTheSmallestFreeIdsAndTheMouseIsOneFinger) {
    PointerFixture f;
    // The arguments are the page's pointer id, the button and the canvas point. Pointer ids may be
    // any number; the touch ids reported in turn are small and handed out from 0.
    f.input.down(1, 0, {700, 540});   // the mouse
    f.input.down(11, 0, {800, 540});  // a finger
    f.input.down(12, 0, {900, 540});  // another
    f.input.up(1, {700, 540});
    f.input.down(13, 0, {1000, 540});  // takes the id the mouse left
    // Four presses and one release. The release gave back id 0, so the fourth press gets 0 and not
    // 3.
    ASSERT_EQ(f.seen.size(), 5u);
    EXPECT_EQ(f.seen[0].id, 0);
    EXPECT_EQ(f.seen[1].id, 1);
    EXPECT_EQ(f.seen[2].id, 2);
    EXPECT_EQ(f.seen[3].phase, TouchPhase::Ended);
    EXPECT_EQ(f.seen[3].id, 0);
    EXPECT_EQ(f.seen[4].phase, TouchPhase::Began);
    EXPECT_EQ(f.seen[4].id, 0);
    // (700, 540) on a 648 x 1080 picture at x 636: design (64 * 768 / 648, 640).
    EXPECT_NEAR(f.seen[0].at.x, 64.0f * 768 / 648, 1e-3);
    // 540 is half of the 1080 high picture, and half of the design's 1280 is 640, whichever way y
    // runs.
    EXPECT_NEAR(f.seen[0].at.y, 640, 1e-3);
    EXPECT_EQ(f.input.activeTouches(), 3);
}

TEST(WebPointerInput, OtherButtonsBarsAndStrayEventsMakeNoTouch) {
    PointerFixture f;
    f.input.down(1, 2, {700, 540});   // the right mouse button
    f.input.down(2, 0, {100, 540});   // on the bar
    f.input.move(3, {700, 540});      // a pointer never pressed
    f.input.up(3, {700, 540});
    f.input.cancel(3);
    EXPECT_TRUE(f.seen.empty());
    // Two presses more than there are touch ids. They hit the picture with the right button, so
    // only the limit can turn them away.
    for (int p = 0; p < PointerInput::kMaxTouches + 2; ++p) f.input.down(100 + p, 0, {700, 540});
    EXPECT_EQ(f.input.activeTouches(), PointerInput::kMaxTouches);
    f.input.down(100, 0, {700, 540});  // pressed again without an up: still the one touch
    // Neither the two surplus presses nor the repeated one was reported, so the list is as long as
    // the limit.
    EXPECT_EQ(f.seen.size(), std::size_t(PointerInput::kMaxTouches));
}

TEST(WebPointerInput, ATouchIsFollowedOffThePictureAndCancelledWhereItWasLast) {
    PointerFixture f;
    f.input.down(5, 0, {1200, 540});
    // The point is not clamped: (1900 - 636) * 768 / 648 is about 1498, well beyond the design's
    // width of 768. Only a press has to be on the picture, a move does not.
    f.input.move(5, {1900, 100});  // out over the bar: beyond the design's right edge
    f.input.cancel(5);
    f.input.up(5, {1900, 100});    // after the cancel: nothing
    ASSERT_EQ(f.seen.size(), 3u);
    EXPECT_EQ(f.seen[1].phase, TouchPhase::Moved);
    EXPECT_GT(f.seen[1].at.x, 768);
    EXPECT_EQ(f.seen[2].phase, TouchPhase::Cancelled);
    // A cancel carries no point of its own, so the last one reported is given again and must match
    // exactly.
    EXPECT_EQ(f.seen[2].at.x, f.seen[1].at.x);
    EXPECT_EQ(f.seen[2].at.y, f.seen[1].at.y);
    EXPECT_EQ(f.input.activeTouches(), 0);
}

namespace {

// Writes each call to the page as a line of text, so a test can compare the whole conversation in
// order. The list belongs to the test and has to outlive the audio object that owns these voices.
struct FakeVoices final : WebAudio::Voices {
    std::vector<std::string>* log;
    explicit FakeVoices(std::vector<std::string>* l) : log(l) {}
    void preload(const std::string&) override { log->push_back("preload"); }
    void start(int id, const std::string&, bool loop, float volume) override {
        // Volumes are noted in whole tenths, so 0.5 reads "5" and 1.0 reads "10", and the texts
        // need no decimals.
        log->push_back("start " + std::to_string(id) + (loop ? " loop " : " once ") + std::to_string(int(volume * 10)));
    }
    void stop(int id) override { log->push_back("stop " + std::to_string(id)); }
    void stopAll() override { log->push_back("stop all"); }
    void setVolume(int id, float volume) override {
        log->push_back("volume " + std::to_string(id) + " " + std::to_string(int(volume * 10)));
    }
};

} // namespace

TEST(WebAudioBook, IdsCountUpAndNameOneSoundUntilItStopsOrEnds) {
    std::vector<std::string> calls;
    WebAudio audio(std::make_unique<FakeVoices>(&calls));
    const int a = audio.play(kTone, false, 0.5f);
    const int b = audio.play(kTone, true, 0.3f);
    const int c = audio.play(kTone, false, 1.0f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(audio.playingIds(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(audio.volume(b), 0.3f);

    audio.ended(a);  // played to its end
    // Only the first stop reaches the page. After it the id is unknown, and the second stop and
    // the late end are dropped.
    audio.stop(c);
    audio.stop(c);     // once only
    audio.ended(c);    // a late word from the page about a stopped sound
    audio.ended(42);   // and about one it never had
    audio.setVolume(a, 0.9f);  // ended: nothing
    audio.setVolume(b, 0.8f);
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_TRUE(audio.isPlaying(b));
    EXPECT_FLOAT_EQ(audio.volume(b), 0.8f);
    // An id that no longer plays answers with volume 0, not with the last one it had.
    EXPECT_FLOAT_EQ(audio.volume(a), 0.0f);
    EXPECT_EQ(audio.playingIds(), (std::vector<int>{1}));

    // Ids 0 and 2 are free by now but are not handed out again, unlike touch ids. A late message
    // about an old sound can therefore not hit a new one.
    EXPECT_EQ(audio.play(kTone, false, 1.0f), 3);  // never an id used before
    audio.stopAll();
    EXPECT_TRUE(audio.playingIds().empty());
    // The list is complete, so it also proves what was not sent: nothing for the sounds that
    // ended, no second stop, no volume for id 0, and one "stop all" in place of a stop for each
    // sound.
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0 once 5", "start 1 loop 3", "start 2 once 10", "stop 2",
                                               "volume 1 8", "start 3 once 10", "stop all"}));
}

TEST(WebAudioBook, ADamagedFileIsReportedOnceAndNeverReachesThePage) {
    testing_support::ScratchDir dir;
    const std::string broken = (dir.path / "broken.mp3").string();
    // 3000 bytes of one letter make a file that exists and can be read but is no sound, so it is
    // the decoding that fails.
    std::ofstream(broken, std::ios::binary) << std::string(3000, 'Z');
    testing_support::EventCapture events;
    std::vector<std::string> calls;
    WebAudio audio(std::make_unique<FakeVoices>(&calls));
    EXPECT_EQ(audio.play(broken, false, 1.0f), -1);
    EXPECT_EQ(audio.play(broken, true, 1.0f), -1);
    audio.preload(broken);
    audio.preload(kTone);
    // The one entry is from the intact file; two plays and a preload of the broken one left no
    // call.
    EXPECT_EQ(calls, (std::vector<std::string>{"preload"}));
    const auto logs = events.logs();
    // Three attempts at the same file, one message: a sound asked for again and again does not
    // flood the log.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("audio: cannot decode " + broken), std::string::npos);
    EXPECT_EQ(audio.play(kTone, false, 1.0f), 0);  // the failures used no id
}

namespace {

// Stands in for the browser's storage. The map belongs to the test and outlives this object, which
// is how a second open can find what the first one stored.
struct MapStorage final : StorageSettings::Storage {
    std::map<std::string, std::string>* items;
    // A text set here makes every read or write fail with it, until it is cleared.
    std::string refuseRead, refuseWrite;
    explicit MapStorage(std::map<std::string, std::string>* i) : items(i) {}
    // An empty result has two meanings: with the error filled in the storage refused, with the
    // error untouched the key is simply not there.
    std::optional<std::string> get(const std::string& key, std::string& error) override {
        if (!refuseRead.empty()) {
            error = refuseRead;
            return std::nullopt;
        }
        auto it = items->find(key);
        return it == items->end() ? std::nullopt : std::optional(it->second);
    }
    std::string set(const std::string& key, const std::string& value) override {
        // The refused value is not stored, and the reason goes back as the result; success returns
        // an empty text.
        if (!refuseWrite.empty()) return refuseWrite;
        (*items)[key] = value;
        return {};
    }
};

class WebSettings : public ::testing::Test {
protected:
    std::map<std::string, std::string> items;
    // One store serves the whole program, so what a test opens stays open for the next one unless
    // it is replaced.
    engine::SettingsStore& store = engine::SettingsStore::instance();
    testing_support::EventCapture events;

    MapStorage* open(std::string refuseRead = {}) {
        auto storage = std::make_unique<MapStorage>(&items);
        storage->refuseRead = std::move(refuseRead);
        // The plain pointer is taken before the ownership moves on. It is good only until the
        // store opens something else.
        MapStorage* raw = storage.get();
        store.open(std::make_unique<StorageSettings>(std::move(storage)), "local storage");
        return raw;
    }
    // The store outlives the fixture, and its storage points at the fixture's map. Opening another
    // place here, before the members are destroyed, keeps it from using a map that is gone.
    void TearDown() override { store.open(std::string("/nonexistent-folder-for-tests/settings.json")); }
};

} // namespace

TEST_F(WebSettings, TheDocumentIsTheSettingsFilesAndSurvivesAReload) {
    open();
    EXPECT_TRUE(store.getBool("just_installed", true));  // nothing stored yet: the default
    store.setBool("Parent Mode", true);
    store.setFloat("volume", 0.5f);
    // The document is there straight after the setters, with no separate save.
    ASSERT_EQ(items.count(StorageSettings::kKey), 1u);
    std::string error;
    auto parsed = engine::settings_file::parse(items[StorageSettings::kKey], error);
    ASSERT_TRUE(parsed) << error;
    // Parsing the stored text and writing it again gives the same text, so the page stores exactly
    // the form that the settings file's own writer produces.
    EXPECT_EQ(items[StorageSettings::kKey], engine::settings_file::serialize(parsed->values));

    // A second open builds a new storage object over the same map, so the values below can come
    // only from the stored document.
    open();  // the page reloaded
    EXPECT_TRUE(store.getBool("Parent Mode"));
    EXPECT_FLOAT_EQ(store.getFloat("volume"), 0.5f);
    // Starting with nothing stored is normal and leaves no message.
    EXPECT_TRUE(events.logs().empty());
}

TEST_F(WebSettings, DamagedOrRefusedStorageReadsAsDefaultsAndTheValuesHoldForTheSession) {
    struct Case {
        const char* what;
        std::string stored;
        std::string refuseRead;
        const char* logged;
    } cases[] = {
        {"cut short", R"({"format":"plumbrook-settings","version":1,"values":{"Parent Mode":tr)", "", "not JSON"},
        {"another document", R"({"format":"something else","version":1,"values":{}})", "", "format is not"},
        {"unreadable", "", "SecurityError: storage is off", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        items.clear();
        if (!c.stored.empty()) items[StorageSettings::kKey] = c.stored;
        // Emptied before the open, so the single message expected below belongs to this case
        // alone.
        events.clear();
        MapStorage* storage = open(c.refuseRead);
        // The cut-off document did name "Parent Mode", but nothing is salvaged from it: the value
        // is false, and the next key gives the default it is asked with.
        EXPECT_FALSE(store.getBool("Parent Mode"));
        EXPECT_TRUE(store.getBool("vibration_status", true));
        ASSERT_EQ(events.logs().size(), 1u);
        EXPECT_NE(events.logs()[0].find(c.logged), std::string::npos) << events.logs()[0];
        // Lets the storage answer again before the write; in the first two rows there was no
        // refusal to lift.
        storage->refuseRead.clear();
        store.setBool("Parent Mode", true);  // repairs what it can write
        std::string error;
        // A key still missing would be created empty by the [] and fail to parse, so passing means
        // that a whole new document was written over the damage.
        EXPECT_TRUE(engine::settings_file::parse(items[StorageSettings::kKey], error)) << error;
    }
    MapStorage* full = open();
    // Set after opening, so the document loads normally and only the write fails.
    full->refuseWrite = "QuotaExceededError";
    events.clear();
    store.setBool("sav_snd_enable", false);
    // Asked with a default of true, the answer false can come only from the value kept in memory.
    EXPECT_FALSE(store.getBool("sav_snd_enable", true));  // holds for this session
    ASSERT_EQ(events.logs().size(), 1u);
    EXPECT_NE(events.logs()[0].find("QuotaExceededError"), std::string::npos);
}
