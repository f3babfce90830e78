// The settings popup over a probe page: shown states, what each button does, closing.

#include "core/GameData.hpp"
#include "core/ParentGate.hpp"
#include "core/SettingLayer.hpp"
#include "core/SoundManager.hpp"
#include "engine/AudioEngine.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "harness/Harness.hpp"
#include "games/assets/Shared.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A page holding the popup; it counts the "PopUp" events and notes whether the popup was
// still in place when each arrived.
class PopupProbe : public engine::Layer {
public:
    [[nodiscard]] std::string_view className() const override { return "PopupProbe"; }
    bool init() override {
        // A failure here or below makes init return false; the scene is then left without a child
        // and page() returns null, which the tests can assert on.
        if (!Layer::init()) return false;
        engine::RefPtr<SettingLayer> popup = SettingLayer::create();
        if (!popup) return false;
        addChild(popup, 5);
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            engine::EventListenerCustom::create("PopUp",
                                                [this](engine::EventCustom*) {
                                                    ++closedEvents;
                                                    // The popup is the page's only child, so a count of
                                                    // one means it has not left yet. The flag keeps the
                                                    // answer for the latest event only.
                                                    popupWasThere = getChildrenCount() == 1;
                                                }),
            1, this);
        return true;
    }
    int closedEvents = 0;
    bool popupWasThere = false;
};

std::string probe() {
    // Runs on each call, once per harness, so the registry has to accept a name it already holds.
    engine::SceneRegistry::add("PopupProbe", [] {
        auto scene = engine::Scene::create();
        auto layer = engine::make<PopupProbe>();
        if (layer->init()) scene->addChild(layer);
        return scene;
    });
    return "PopupProbe";
}

PopupProbe* page() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    // Null when no scene runs, when the scene is empty because init failed, or when its first
    // child is some other type.
    return scene && scene->getChildrenCount() ? dynamic_cast<PopupProbe*>(scene->getChildren().front().get()) : nullptr;
}

// Null if the tag is absent or belongs to something that is not a button. Callers use the result
// unchecked, so a renumbered tag crashes the test instead of failing it.
engine::ui::Button* button(const Harness& h, int tag) { return dynamic_cast<engine::ui::Button*>(h.nodeByTag(tag)); }

} // namespace

TEST(SettingLayer, ShowsTheStoredSwitches) {
    struct Case {
        bool effects, music, vibration, parent;
    };
    // All on and all off catch a switch that ignores its setting; the mixed case gives effects and
    // music different values, so a button wired to its neighbour's key fails.
    for (Case c : {Case{true, true, true, true}, Case{false, false, false, false}, Case{true, false, true, false}}) {
        // The values are in the store before the scene opens, because the popup is already built
        // and showing them when the constructor returns.
        Harness h{probe(),
                  {.settings = {{"sav_snd_enable", c.effects}, {"sav_music_enable", c.music},
                                {"vibration_status", c.vibration}, {"Parent Mode", c.parent}}}};
        ASSERT_TRUE(page());
        EXPECT_EQ(button(h, 31)->isBright(), c.effects);
        EXPECT_EQ(button(h, 32)->isBright(), c.music);
        EXPECT_EQ(button(h, 33)->isBright(), c.vibration);
        EXPECT_FALSE(button(h, 36)->isVisible());
        // Parent mode is shown by swapping the picture, not by brightness as with tags 31 to 33.
        // The pressed picture has to change along with it, or a touch would flash the old state.
        EXPECT_EQ(button(h, 37)->getNormalFile(), c.parent ? SettingLayer::kParentModeOn : SettingLayer::kParentModeOff);
        EXPECT_EQ(button(h, 37)->getPressedFile(), button(h, 37)->getNormalFile());
    }
}

TEST(SettingLayer, SwitchesWriteThroughAndMusicFollows) {
    constexpr long kSeed = 77;
    Harness h{probe(), {.seed = kSeed}};
    SoundManager* sound = SoundManager::getInstance();
    GameData* data = GameData::instance();
    sound->playMusic(assets::shared::kMusic[0], true);
    const int track = sound->musicId();
    // Played after the music, so the last play event is the effect's and back() picks up its id.
    sound->playEffect(assets::shared::kBalloonPops[0]);
    const int effect = h.events("play").back().value("id", -2);

    h.tap(button(h, 31));
    EXPECT_FALSE(sound->isSndEnable());
    EXPECT_FALSE(button(h, 31)->isBright());
    EXPECT_TRUE(engine::AudioEngine::isPlaying(effect)) << "an effect already playing goes on";
    h.tap(button(h, 31));
    EXPECT_TRUE(sound->isSndEnable());
    EXPECT_TRUE(button(h, 31)->isBright());

    // Music off stops the track at once; on again starts a random one at full volume.
    h.tap(button(h, 32));
    EXPECT_FALSE(sound->isMusicEnable());
    EXPECT_FALSE(button(h, 32)->isBright());
    auto stops = h.events("stop");
    ASSERT_FALSE(stops.empty());
    // The id must be the music track's: turning music off must not stop the effect or anything
    // else in its place.
    EXPECT_EQ(stops.back().value("id", -2), track);

    // Counts are taken just before the tap, so the checks below measure what this tap adds,
    // whatever was logged earlier.
    const std::size_t playsBefore = h.events("play").size();
    const std::size_t volumesBefore = h.events("volume").size();
    h.tap(button(h, 32));
    EXPECT_TRUE(sound->isMusicEnable());
    EXPECT_TRUE(button(h, 32)->isBright());
    auto plays = h.events("play");
    ASSERT_EQ(plays.size(), playsBefore + 1);
    EXPECT_TRUE(plays.back().value("loop", false));
    EXPECT_EQ(plays.back().value("volume", 0.0), 1.0);
    EXPECT_EQ(h.events("volume").size(), volumesBefore) << "no volume is set";
    const std::string path = plays.back().value("path", "");
    // Which track plays is a random choice, so only the part of the path that the tracks share is
    // checked.
    EXPECT_NE(path.find("BGMusic/BGMusic"), std::string::npos) << path;

    // Vibration starts on in a new store, so the first tap turns it off; parent mode below starts
    // off, so its order is the other way round.
    for (bool expected : {false, true}) {
        h.tap(button(h, 33));
        EXPECT_EQ(data->isVibrationOn(), expected);
        EXPECT_EQ(button(h, 33)->isBright(), expected);
    }
    for (bool expected : {true, false}) {
        h.tap(button(h, 37));
        EXPECT_EQ(data->isParentMode(), expected);
        EXPECT_EQ(button(h, 37)->getNormalFile(), expected ? SettingLayer::kParentModeOn : SettingLayer::kParentModeOff);
    }
}

namespace {

// The gate shown over the popup, or null.
ParentGate* gate(const Harness& h) {
    const engine::Node* dots = h.nodeByName(ParentGate::kDotsName);
    // Relies on the dots being a direct child of the gate. Once the gate is gone the dots cannot
    // be found by name, which gives null.
    return dots ? dynamic_cast<ParentGate*>(dots->getParent()) : nullptr;
}

std::vector<std::string> bridgeCalls(const Harness& h) {
    std::vector<std::string> methods;
    for (const auto& e : h.events("bridge")) methods.push_back(e.value("method", ""));
    return methods;
}

} // namespace

TEST(SettingLayer, InfoButton) {
    Harness h{probe()};
    h.tap(button(h, 38));
    auto boxes = h.events("message_box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].value("title", ""), "Parent Mode");
    EXPECT_EQ(boxes[0].value("text", ""), "Enables \"Hold to Exit\" on Games.");
}

// The social page and the video channel leave the app: each opens only past the gate.
// While the gate is up the popup's buttons hear nothing (a tap on the close button is a
// tap outside the card: the gate closes, the popup stays).
TEST(SettingLayer, SocialButtonsOpenOnlyPastTheGrownUpGate) {
    struct Case {
        int tag;
        const char* method;
    };
    for (Case c : {Case{39, "OpenFacebookPage"}, Case{40, "OpenYoutubePage"}}) {
        SCOPED_TRACE(c.method);
        Harness h{probe(), {.seed = 3}};
        // Taken before the gate opens and later tapped as a bare point, so the touch goes to
        // whatever lies on top there.
        const engine::Vec2 closeAt = button(h, 35)->convertToWorldSpaceAR({0, 0});
        h.tap(button(h, c.tag));
        ASSERT_TRUE(gate(h));
        h.tap(closeAt.x, closeAt.y);
        EXPECT_FALSE(gate(h));
        // Had the close button received the tap, the page would have counted a "PopUp" event.
        EXPECT_EQ(page()->closedEvents, 0);

        // A refused try must not lock the button: the second tap opens a new gate, with its own
        // hold and question.
        h.tap(button(h, c.tag));
        ASSERT_TRUE(gate(h));
        const engine::Vec2 dots = h.nodeByName(ParentGate::kDotsName)->convertToWorldSpaceAR({0, 0});
        h.down(dots.x, dots.y);
        // The extra 0.05 s keeps the hold above the limit when time is cut into frames.
        h.advance(ParentGate::kHoldSeconds + 0.05);
        h.up(dots.x, dots.y);
        h.frames(1);
        EXPECT_TRUE(bridgeCalls(h).empty());
        // The number is read from the gate now on screen, since an earlier gate may have asked for
        // another one.
        h.tap(h.nodeByName(ParentGate::keyName(gate(h)->askedNumber())));
        EXPECT_FALSE(gate(h));
        EXPECT_EQ(bridgeCalls(h), (std::vector<std::string>{c.method}));
        // Counts the whole run, so it covers both tries: the refused one opened nothing and the
        // passed one opened a single address.
        EXPECT_EQ(h.events("open_url").size(), 1u);
    }
}

TEST(SettingLayer, ClosingTellsThePageFirstThenLeaves) {
    for (bool byEvent : {false, true}) {
        SCOPED_TRACE(byEvent ? "Close_Setting_Popup" : "close button");
        Harness h{probe()};
        ASSERT_TRUE(page());
        // Both ways of closing have to give the same result, so the checks below are shared.
        if (byEvent) engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Close_Setting_Popup");
        else h.tap(button(h, 35));
        h.frames(1);
        EXPECT_EQ(page()->closedEvents, 1);
        EXPECT_TRUE(page()->popupWasThere) << "\"PopUp\" comes before the popup leaves";
        EXPECT_EQ(page()->getChildrenCount(), 0u);
        // Its listener went with it.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Close_Setting_Popup");
        // A listener that outlived the popup would answer the second event and raise the count to
        // 2, or run on a destroyed popup.
        EXPECT_EQ(page()->closedEvents, 1);
    }
}
