// The layout loader: the node tree a layout file describes, with names, tags and every
// placement value; missing and malformed files; pictures that are not there.

#include "UiFixture.hpp"

#include "engine/Layout.hpp"
#include "engine/Resources.hpp"
#include "engine/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine::testing {
namespace {

// Writes layout files into a scratch folder, loads them with layout::load and compares the node
// tree with the text that was written. SetUp makes that folder the asset root, so a bare name such
// as Scene.csb is found there. The large scene is loaded once with its pictures registered and
// once with none, to separate what comes from the file from what comes from the pictures. Files
// that are absent or malformed must give null and a single event line naming the file.
class LayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir = std::filesystem::path(PLUMBROOK_BINARY_DIR) / "ui_layout_test";
        // A folder left from an earlier run is no error, and write replaces old files of the same
        // name.
        std::filesystem::create_directories(dir);
        Resources::instance().setAssetRoot(dir.string());
        // With no search paths, names are looked up under the asset root alone.
        Resources::instance().setSearchPaths({});
    }
    void TearDown() override {
        // Resources is shared by the whole process, so the scratch folder would otherwise stay the
        // root for later tests.
        Resources::instance().setAssetRoot(".");
        UiTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test calls load.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }

    std::filesystem::path dir;
};

// The values left out matter as much as those given: btn_A names no pressed picture, bg has no
// anchor and the strip's buttons no pressedAction, so the tests can check the defaults. The file
// is JSON text in spite of the .csb names it is saved under.
constexpr const char* kScene = R"({
  "format": "plumbrook-layout", "version": 1,
  "root": { "kind": "Node", "name": "Scene", "size": [768, 1280], "children": [
    { "kind": "Sprite", "name": "bg", "tag": 5, "position": [384, 640], "picture": "pics/bg.png", "z": -1 },
    { "kind": "Button", "name": "btn_A", "tag": 21, "position": [100, 1100], "anchor": [0, 1],
      "normal": "pics/a.png", "disabled": "pics/a_d.png", "bright": false, "scale": [2, 3],
      "rotation": 30, "opacity": 128, "color": [10, 20, 30], "pressedAction": true },
    { "kind": "Sprite", "name": "kids_in_boat0001", "picture": "pics/missing.png", "size": [50, 40], "visible": false },
    { "kind": "LoadingBar", "name": "bar", "picture": "pics/bar.png", "percent": 40, "direction": "right" },
    { "kind": "Text", "name": "title", "text": "Hi", "font": "fonts/none.ttf", "fontSize": 30, "align": "center",
      "color": [255, 0, 0] },
    { "kind": "ScrollView", "name": "ScrollView", "size": [300, 100], "inner": [900, 100], "bounce": true,
      "children": [
        { "kind": "Button", "name": "btn_p1", "tag": 199, "normal": "pics/a.png", "position": [50, 50] },
        { "kind": "Button", "name": "btn_p2", "tag": 200, "normal": "pics/a.png", "position": [150, 50] } ] },
    { "kind": "Node", "name": "group", "children": [ { "kind": "Node", "name": "leaf", "tag": 7 } ] }
  ] } })";

TEST_F(LayoutTest, BuildsTheTreeWithNamesTagsAndPlacement) {
    // Registered under the same paths the layout uses. The sizes count as well: btn_A gives no
    // size of its own and must take 64 x 32 from its picture.
    picture("pics/bg.png", 768, 1280);
    picture("pics/a.png", 64, 32);
    picture("pics/a_d.png", 64, 32);
    picture("pics/bar.png", 200, 20);
    write("Scene.csb", kScene);
    RefPtr<Node> root = layout::load("Scene.csb");
    ASSERT_TRUE(root);

    EXPECT_EQ(root->getName(), "Scene");
    EXPECT_EQ(root->getContentSize(), (Size{768, 1280}));
    // A plain Node without an anchor in the file gets (0, 0), while the Sprite checked below gets
    // its centre.
    EXPECT_EQ(root->getAnchorPoint(), (Vec2{0, 0}));
    // Direct children only: the two strip buttons and the leaf inside group are not among the
    // seven.
    EXPECT_EQ(root->getChildrenCount(), 7u);
    EXPECT_EQ(root->getChildren()[0]->getName(), "bg");  // z -1 first

    auto* bg = root->getChildByTag<Sprite>(5);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getTexture(), TextureCache::instance().getTextureForKey("pics/bg.png"));
    EXPECT_EQ(bg->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(bg->getLocalZOrder(), -1);

    auto* btn = root->getChildByName<ui::Button>("btn_A");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->getTag(), 21);
    EXPECT_EQ(btn->className(), "Button");
    EXPECT_EQ(btn->getPosition(), (Vec2{100, 1100}));
    EXPECT_EQ(btn->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(btn->getContentSize(), (Size{64, 32}));
    EXPECT_EQ(btn->getScaleX(), 2);
    EXPECT_EQ(btn->getScaleY(), 3);
    EXPECT_EQ(btn->getRotation(), 30);
    EXPECT_EQ(btn->getOpacity(), 128);
    EXPECT_EQ(btn->getColor(), (Color3B{10, 20, 30}));
    EXPECT_TRUE(btn->isEnabled());
    // The file's bright value dims the button without disabling it, so it shows the disabled
    // picture while isEnabled stays true.
    EXPECT_FALSE(btn->isBright());
    EXPECT_EQ(btn->getPressedFile(), "pics/a.png");  // left out: the normal picture
    EXPECT_EQ(btn->getShownTexture(), TextureCache::instance().getTextureForKey("pics/a_d.png"));
    EXPECT_TRUE(btn->isPressedActionEnabled());

    auto* bar = root->getChildByName<ui::LoadingBar>("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);

    auto* title = root->getChildByName<ui::Text>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hi");
    EXPECT_EQ(title->getFontSize(), 30);
    EXPECT_EQ(title->getTextHorizontalAlignment(), TextHAlignment::CENTER);
    // The file gives three numbers, and the alpha is filled in as 255.
    EXPECT_EQ(title->getTextColor(), (Color4B{255, 0, 0, 255}));

    auto* strip = root->getChildByName<ui::ScrollView>("ScrollView");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize(), (Size{300, 100}));
    EXPECT_EQ(strip->getInnerContainerSize(), (Size{900, 100}));
    EXPECT_TRUE(strip->isBounceEnabled());
    Node* inner = strip->getInnerContainer();
    // Children listed under a ScrollView go into its inner container, the 900 wide area that moves
    // behind the 300 wide view.
    ASSERT_EQ(inner->getChildrenCount(), 2u);
    EXPECT_EQ(inner->getChildByTag(199)->getName(), "btn_p1");
    EXPECT_FALSE(strip->getChildByTag<ui::Button>(199)->isPressedActionEnabled());  // layouts leave it off
    EXPECT_EQ(inner->getChildByTag(200)->getPosition(), (Vec2{150, 50}));
    // A scene finds the strip's buttons as the view's own children, by list, tag or name.
    std::vector<std::string> names;
    for (const auto& child : strip->getChildren()) names.push_back(child->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"btn_p1", "btn_p2"}));
    EXPECT_EQ(strip->getChildrenCount(), 2u);
    // Both routes must reach the very same node, not a copy, so the pointers are compared.
    EXPECT_EQ(strip->getChildByTag<ui::Button>(199), inner->getChildByTag(199));
    EXPECT_EQ(strip->getChildByName("btn_p2"), inner->getChildByTag(200));

    EXPECT_EQ(root->getChildByName("group")->getChildByTag(7)->getName(), "leaf");
}

TEST_F(LayoutTest, MissingPicturesStillLoad) {
    write("Scene.csb", kScene);  // no picture is in the cache or on disk
    RefPtr<Node> root = layout::load("Scene.csb");
    ASSERT_TRUE(root);
    auto* boat = root->getChildByName<Sprite>("kids_in_boat0001");
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->getTexture(), nullptr);
    // There is no picture to measure, so the size written in the file has to hold.
    EXPECT_EQ(boat->getContentSize(), (Size{50, 40}));
    EXPECT_FALSE(boat->isVisible());
    auto* btn = root->getChildByName<ui::Button>("btn_A");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->getShownTexture(), nullptr);
    // A button without any pictures keeps its name and tag, so a scene can still find it.
    EXPECT_EQ(btn->getTag(), 21);
    EXPECT_EQ(root->getChildByName<ui::ScrollView>("ScrollView")->getInnerContainer()->getChildrenCount(), 2u);
    // Each absent file once: bg, a, a_d, missing, bar and the font.
    EXPECT_EQ(countEvents("missing"), 6);
    // An absent picture or font is a missing event and must not add a log line as well.
    EXPECT_EQ(countEvents("log"), 0);
}

TEST_F(LayoutTest, MissingFileGivesNothingAndOneLine) {
    EXPECT_EQ(layout::load("NoSuchLayer.csb"), nullptr);
    const auto lines = eventLines("NoSuchLayer.csb");
    ASSERT_EQ(lines.size(), 1u);
    // The one line has to be the missing event itself, and the check below rules out a log line
    // beside it.
    EXPECT_NE(lines[0].find("\"missing\""), std::string::npos);
    EXPECT_EQ(countEvents("log"), 0);
}

TEST_F(LayoutTest, MalformedFileGivesNothingAndOneLogLineNamingThePathAndTheFault) {
    struct Case {
        const char* text;
        // Text the log line must contain. For a bad value it is the path to it in the tree, such
        // as root.children[0].position.
        const char* fault;
    };
    // A text cut short and an empty file both fail as JSON. The others parse but are refused for
    // an unknown kind, a word where a position is wanted, or version 2, even though that last tree
    // is sound.
    const Case cases[] = {
        {"{ \"format\": \"plumbrook-layout\", \"version\": 1, \"root\": {", "JSON"},
        {"", "JSON"},
        {R"({"format":"plumbrook-layout","version":1,"root":{"kind":"Gadget"}})", "root.kind"},
        {R"({"format":"plumbrook-layout","version":1,"root":{"kind":"Node","children":[{"kind":"Sprite","position":"left"}]}})",
         "root.children[0].position"},
        {R"({"format":"plumbrook-layout","version":2,"root":{"kind":"Node"}})", "version"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new name for each case, Bad0.csb to Bad4.csb, keeps the lines of earlier cases out of
        // the search by name.
        const std::string name = "Bad" + std::to_string(n++) + ".csb";
        write(name, c.text);
        // Log events add up over the loop, so each case is measured against the count before it.
        const int before = countEvents("log");
        EXPECT_EQ(layout::load(name), nullptr);
        const auto lines = eventLines(name);
        // Stops the test here if the count is wrong, because lines[0] is read below.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(countEvents("log"), before + 1);
        EXPECT_NE(lines[0].find(c.fault), std::string::npos) << lines[0];
    }
}

} // namespace
} // namespace engine::testing
