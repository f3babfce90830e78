// A child at the keyboard, through the whole app: the back keys under Parent Mode (held as
// long as the home button, with its hint), F11 under Parent Mode, the boards' letter and
// number keys pressing their buttons, and every other key's tap feedback at a free point,
// a few a second however fast the keys come.

#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/ui/Widget.hpp"
#include "harness/Harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

int countHints(const engine::Node* node) {
    int n = 0;
    if (auto* s = dynamic_cast<const engine::Sprite*>(node); s && s->getResourcePath() == "res/top_.png") ++n;
    for (const auto& child : node->getChildren()) n += countHints(child.get());
    return n;
}

int hints() { return countHints(engine::Director::getInstance()->getRunningScene()); }

// Every particle system of the running scene, and every button shown.
void collect(engine::Node* node, std::vector<engine::Node*>& bursts, std::vector<engine::Node*>& buttons) {
    if (!node->isVisible()) return;
    if (dynamic_cast<engine::ParticleSystem*>(node)) bursts.push_back(node);
    if (dynamic_cast<engine::ui::Widget*>(node)) buttons.push_back(node);
    for (const auto& child : node->getChildren()) collect(child.get(), bursts, buttons);
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Some node of the running scene shows a picture whose path holds `part`.
bool showsIn(const nlohmann::json& node, const std::string& part) {
    if (node.is_null()) return false;
    if (node["texture"].is_string() && contains(node["texture"].get<std::string>(), part)) return true;
    for (const auto& child : node["children"])
        if (showsIn(child, part)) return true;
    return false;
}
bool shows(const Harness& h, const std::string& part) { return showsIn(h.dump(), part); }

} // namespace

TEST(KeyPlay, BackKeysUnderParentModeActOnlyWhenHeldAsLongAsTheHomeButton) {
    struct Case {
        const char* scene;
        bool parentMode;
        const char* script;
        const char* shown;  // the scene afterwards; "" when the app has ended
    };
    const Case cases[] = {
        // Without Parent Mode the back keys act at once, on release.
        {"NumberScene", false, "key escape\nframes 1", "MainScene"},
        {"AnimalSounds", false, "key backspace down\nwait 1", "AnimalSounds"},
        {"AnimalSounds", false, "key backspace down\nwait 1\nkey backspace up\nframes 1", "MainScene2"},
        {"MainScene", false, "key escape", ""},
        // Under Parent Mode: 2.4 s does nothing, 2.5 s acts while the key is still down.
        {"NumberScene", true, "key escape\nwait 3", "NumberScene"},
        {"NumberScene", true, "key escape down\nwait 2.4\nkey escape up\nwait 1", "NumberScene"},
        {"NumberScene", true, "key escape down\nwait 2.5", "MainScene"},
        {"AnimalSounds", true, "key backspace down\nwait 2.5", "MainScene2"},
        // Let go and pressed again during the hint: the one hold goes on, from the first press.
        {"NumberScene", true, "key escape down\nwait 1\nkey escape up\nkey escape down\nwait 1.5", "MainScene"},
        {"MainScene", true, "key escape down\nwait 2.4\nkey escape up\nwait 1", "MainScene"},
        {"MainScene2", true, "key escape down\nwait 2.5", ""},
        // Parent Mode switched off: the keys are as before.
        {"NumberScene", true, "set Parent Mode false\nkey escape\nframes 1", "MainScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << (c.parentMode ? ", Parent Mode: " : ": ") << c.script);
        Harness h{c.scene, {.seed = 1, .settings = {{"Parent Mode", c.parentMode}}}};
        ASSERT_TRUE(h.script(c.script));
        if (*c.shown) {
            EXPECT_FALSE(h.finished());
            EXPECT_EQ(h.sceneName(), c.shown);
        } else {
            EXPECT_TRUE(h.finished());
        }
    }

    // The hold shows the home button's "Keep holding" hint at once, one for the hold.
    for (const char* scene : {"NumberScene", "MainScene"}) {
        SCOPED_TRACE(scene);
        Harness h{scene, {.settings = {{"Parent Mode", true}}}};
        ASSERT_TRUE(h.script("wait 0.5\nkey escape down"));
        EXPECT_EQ(hints(), 1);
        ASSERT_TRUE(h.script("wait 1\nkey escape up\nkey backspace down\nframes 1"));
        EXPECT_EQ(hints(), 1);
        ASSERT_TRUE(h.script("key backspace up\nwait 1.6"));
        EXPECT_EQ(hints(), 0);
        EXPECT_EQ(h.sceneName(), scene);
    }
}

TEST(KeyPlay, F11DoesNothingUnderParentMode) {
    for (bool parentMode : {false, true}) {
        SCOPED_TRACE(parentMode ? "Parent Mode" : "no Parent Mode");
        Harness h{"AlphabetScene", {.settings = {{"Parent Mode", parentMode}}}};
        ASSERT_TRUE(h.script("key F11"));
        EXPECT_EQ(h.events("fullscreen").size(), parentMode ? 0u : 1u);
        EXPECT_EQ(h.runner().fullscreen(), !parentMode);
    }
}

TEST(KeyPlay, LetterAndNumberKeysPressTheirButtons) {
    {
        Harness h{"AlphabetScene", {.seed = 1}};
        h.advance(0.5);
        // Every letter key says its letter's word and shows its picture.
        for (char c = 'a'; c <= 'z'; ++c) {
            const std::string upper(1, static_cast<char>(std::toupper(c)));
            SCOPED_TRACE(upper);
            ASSERT_TRUE(h.script(std::string("key ") + c + "\nwait 0.25"));  // four a second
            ASSERT_FALSE(h.playedSounds().empty());
            EXPECT_TRUE(contains(h.playedSounds().back(), "/Alphabets/" + upper + "-")) << h.playedSounds().back();
            EXPECT_TRUE(shows(h, "ALPHABETS-ANIMATIONS/" + upper + "/"));
        }
        // A key held down holds the button down; it acts when the key comes up, like a finger.
        const std::size_t before = h.playedSounds().size();
        ASSERT_TRUE(h.script("key m down\nframes 1"));
        EXPECT_EQ(h.nodeByTag(213)->getScale(), 0.9f);
        EXPECT_EQ(h.playedSounds().size(), before);
        ASSERT_TRUE(h.script("key m up\nframes 1"));
        EXPECT_EQ(h.nodeByTag(213)->getScale(), 1.0f);
        EXPECT_TRUE(contains(h.playedSounds().back(), "/Alphabets/M-monkey"));
    }
    {
        Harness h{"NumberScene", {.seed = 1}};
        h.advance(0.5);
        const char* const said[] = {"Onerabbit", "Twomonkeys", "Threepigs",   "Fourants",  "Fivetrucks",
                                    "Sixlions",  "Sevencows",  "Eightpuppies", "Ninefrogs", "TenIcecreamcones"};
        // 1 to 9, then 0 for ten; the keypad's digits too.
        const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
        for (int i = 0; i < 10; ++i) {
            for (const std::string& key : {std::string(keys[i]), "keypad " + std::string(keys[i])}) {
                SCOPED_TRACE(key);
                ASSERT_TRUE(h.script("key " + key + "\nwait 0.25"));
                EXPECT_TRUE(contains(h.playedSounds().back(), said[i])) << h.playedSounds().back();
                EXPECT_EQ(h.nodeByTag(31 + i)->getScale(), 1.0f);
            }
        }
        // A letter is no number here: the tap feedback instead.
        ASSERT_TRUE(h.script("wait 1\nkey b\nframes 1"));
        EXPECT_TRUE(contains(h.playedSounds().back(), "FunnySounds")) << h.playedSounds().back();
    }
}

TEST(KeyPlay, AFlatHandOnABoardPressesAtMostFourButtonsASecond) {
    for (const char* scene : {"AlphabetScene", "NumberScene"}) {
        SCOPED_TRACE(scene);
        Harness h{scene, {.seed = 2}};
        h.advance(1.0);
        // 120 keys in two seconds, a different letter or digit each frame.
        const std::string keys = std::string(scene) == "AlphabetScene" ? "qwertyuiopasdfghjklzxcvbnm" : "1234567890";
        std::size_t before = h.playedSounds().size();
        std::string hand;
        for (int i = 0; i < 120; ++i) hand += std::string("key ") + keys[static_cast<std::size_t>(i) % keys.size()] + "\nframes 1\n";
        ASSERT_TRUE(h.script(hand));
        const std::size_t said = h.playedSounds().size() - before;
        EXPECT_LE(said, 8u);
        EXPECT_GE(said, 6u) << "the presses allowed are not lost";

        // A key held down does not repeat: one press, however long, and it acts on release.
        h.advance(1.0);
        before = h.playedSounds().size();
        const std::string key(1, keys[0]);
        ASSERT_TRUE(h.script("key " + key + " down\nwait 0.5\nkey " + key + " down\nwait 0.5\nkey " + key + " up\nframes 1"));
        EXPECT_EQ(h.playedSounds().size() - before, 1u);
    }
}

TEST(KeyPlay, OtherKeysGiveTheTapFeedbackWithSoundAtAFreePointAFewASecond) {
    struct Case {
        const char* scene;
        const char* key;  // a key that presses nothing there
    };
    const Case cases[] = {
        {"MainScene", "a"},          {"AlphabetScene", "5"},      {"NumberScene", "q"},  {"AnimalSounds", "space"},
        {"TransportationGame", ";"}, {"Jigsaw", "x"},             {"MemoryMatch", "7"},  {"FindDifference", "k"},
        {"PuzzleLayer", "p"},        {"DragPuzzle", "2"},         {"Match", "m"},        {"BuildTruck", "t"},
        {"MainScene2", "9"},         {"WheelScene", "w"},         {"BabyDress", "."},    {"BooScene", "b"},
        {"OpenBoxScene", "o"},       {"ConstructionScene", "c"},  {"FeedDog", "f"},      {"PaintLayer", "z"},
        {"BubblesGame", "u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Harness h{c.scene, {.seed = 3}};
        h.advance(1.0);
        std::vector<engine::Node*> burstsBefore, buttons;
        collect(engine::Director::getInstance()->getRunningScene(), burstsBefore, buttons);

        // A flat hand: eight keys in the same moment give one feedback.
        std::size_t before = h.playedSounds().size();
        ASSERT_TRUE(h.script("key a\nkey s\nkey d\nkey f\nkey g\nkey h\nkey j\nkey k\nframes 1"));
        if (std::string(c.scene) == "AlphabetScene") {
            // There the letters are letters; digits and signs are the flat hand.
            ASSERT_TRUE(h.script("wait 1"));
            before = h.playedSounds().size();
            ASSERT_TRUE(h.script("key 1\nkey 2\nkey 3\nkey 4\nkey ,\nkey .\nkey /\nkey space\nframes 1"));
        }
        EXPECT_EQ(h.playedSounds().size() - before, 1u);

        // It lands where no button is.
        std::vector<engine::Node*> bursts, shown;
        collect(engine::Director::getInstance()->getRunningScene(), bursts, shown);
        std::vector<engine::Node*> added;
        for (engine::Node* b : bursts)
            if (std::find(burstsBefore.begin(), burstsBefore.end(), b) == burstsBefore.end()) added.push_back(b);
        ASSERT_EQ(added.size(), 1u);
        const engine::Vec2 at = added[0]->getParent()->convertToWorldSpace(added[0]->getPosition());
        for (engine::Node* button : shown) {
            const engine::Rect box = button->getBoundingBox();
            if (box.size.width * box.size.height > 0.5f * 768 * 1280) continue;  // a panel, not a button
            EXPECT_FALSE(box.containsPoint(button->getParent()->convertToNodeSpace(at)))
                << "on the button tagged " << button->getTag();
        }

        // A key banged every frame for two seconds (or held and repeating): eight at most.
        h.advance(1.0);
        before = h.playedSounds().size();
        std::string banging;
        for (int i = 0; i < 120; ++i) banging += std::string("key ") + c.key + "\nframes 1\n";
        ASSERT_TRUE(h.script(banging));
        const std::size_t given = h.playedSounds().size() - before;
        EXPECT_LE(given, 8u);
        EXPECT_GE(given, 6u);
        EXPECT_EQ(h.sceneName(), c.scene);
    }
}
