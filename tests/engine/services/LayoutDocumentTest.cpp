/*
 * Checks the layout reader and writer against fixed JSON text and against each other. Small
 * builders wrap a fragment in a valid envelope, so that a test varies one thing at a time, and one
 * hand-built tree serves both the round trip and the load from disk. An event capture placed
 * before the parse shows whether the reader stayed silent or wrote exactly one line. The last test
 * points the shared Resources object at a scratch folder and sets it back at its end.
 */
#include "engine/LayoutDocument.hpp"
#include "engine/Resources.hpp"

#include "EventCapture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using engine::LayoutKind;
using engine::LayoutNode;
using engine::parseLayout;
using testing_support::EventCapture;

namespace {

// The argument is pasted in as raw JSON and not checked, so callers can pass a root that is not an
// object, or one that is cut short.
std::string document(const std::string& root) {
    return R"({"format": "plumbrook-layout", "version": 1, "root": )" + root + "}";
}

// A root whose fourth child is `child`.
std::string withFourthChild(const std::string& child) {
    // Three plain nodes go first so that the tested child has index 3 and errors must read
    // root.children[3]. A reader that lost count, or always reported index 0, would be caught.
    return document(R"({"kind": "Node", "children": [{"kind": "Node"}, {"kind": "Node"}, {"kind": "Node"}, )" + child +
                    "]}");
}

// The root itself counts as a level, because document() adds only the envelope: nestedNodes(1) is
// a root with an empty children array, and nestedNodes(2) is a root with one child.
std::string nestedNodes(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"kind": "Node", "children": [)";
    for (int i = 0; i < levels; ++i) s += "]}";
    return document(s);
}

// One of every kind, with every value away from its default.
LayoutNode everyKind() {
    // The root sets only a name and a size. The round-trip test relies on this when it checks that
    // the root is written without scale and tag.
    LayoutNode root;
    root.name = "Scene";
    root.size = engine::Size{768, 1280};

    LayoutNode sprite;
    sprite.kind = LayoutKind::Sprite;
    sprite.name = "kids_in_boat0001";
    sprite.tag = 7;
    // 384.25 has an exact binary form and 0.1 has none, so both kinds of float go through the
    // writer.
    sprite.position = {384.25f, 0.1f};
    sprite.anchor = engine::Vec2{0, 1};
    sprite.scale = {-1, 0.3f};
    sprite.rotation = -12.5f;
    sprite.visible = false;
    sprite.z = -3;
    // Zero is a real value here, since an absent opacity reads as 255. A writer that skipped zeros
    // would bring this sprite back fully opaque.
    sprite.opacity = 0;
    sprite.color = {1, 2, 3};
    // The quotes need escaping in JSON and the accented letter takes more than one byte, so a name
    // that is copied without care would not survive.
    sprite.picture = "res/boat \"big\" \u00e9.png";

    LayoutNode button;
    button.kind = LayoutKind::Button;
    button.name = "btn_A";
    button.tag = 201;
    button.normal = "a.png";
    // An absent pressed picture reads as a copy of normal, so an empty one has to be written out
    // explicitly or it would come back as "a.png".
    button.pressed = "";
    button.disabled = "a_d.png";
    button.enabled = false;
    button.bright = false;
    button.pressedAction = true;
    button.zoomScale = 0.25f;

    LayoutNode bar;
    bar.kind = LayoutKind::LoadingBar;
    bar.picture = "bar.png";
    bar.percent = 0;
    bar.barDirection = engine::BarDirection::Right;

    LayoutNode text;
    text.kind = LayoutKind::Text;
    text.text = "Find The Difference\nline 2";
    text.font = "fonts/BD_Cartoon_Shout.ttf";
    text.fontSize = 40;
    text.align = engine::TextAlign::Center;

    LayoutNode scroll;
    scroll.kind = LayoutKind::ScrollView;
    scroll.name = "ScrollView";
    scroll.size = engine::Size{700, 200};
    scroll.inner = engine::Size{2100, 200};
    scroll.scrollDirection = engine::ScrollDirection::Vertical;
    scroll.bounce = true;
    // This stores a copy, so the same button appears twice in the tree: below the root and inside
    // the scroll view.
    scroll.children.push_back(button); // nested buttons, as the puzzle strip has

    // The order matters to the round-trip test, which looks up the button as child 1 and the
    // scroll view as child 4.
    root.children = {sprite, button, bar, text, scroll};
    return root;
}

} // namespace

TEST(LayoutDocument, ReadsTheDocumentedExampleWithDefaults) {
    // Must be in place before the parse, or a complaint from the reader would go unnoticed by the
    // check for empty logs below.
    EventCapture events;
    auto root = parseLayout(R"({
      "format": "plumbrook-layout",
      "version": 1,
      "root": {
        "kind": "Node", "name": "Scene", "size": [768, 1280], "futureKey": {"ignored": [1, 2]},
        "children": [
          { "kind": "Sprite", "name": "bg", "position": [384, 640], "picture": "res/Alphabets/bg.png",
            "normal": 5 },
          { "kind": "Button", "name": "btn_A", "tag": 1, "position": [100, 1100], "z": 3.0,
            "normal": "res/Alphabets/a.png", "disabled": "res/Alphabets/a_d.png" }
        ]
      }
    })", "res/AlphabetsLayer.csb");
    ASSERT_TRUE(root);
    // Silence covers two things: the unknown futureKey, and the number given for "normal" on the
    // Sprite. A key that does not belong to the node's kind is not even checked for its type.
    EXPECT_TRUE(events.logs().empty());

    EXPECT_EQ(root->kind, LayoutKind::Node);
    EXPECT_EQ(root->name, "Scene");
    EXPECT_EQ(root->size, (engine::Size{768, 1280}));
    // The default anchor depends on the kind: the corner (0, 0) for a Node, the centre (0.5, 0.5)
    // for the Sprite below.
    EXPECT_EQ(root->anchorOrDefault(), (engine::Vec2{0, 0}));
    ASSERT_EQ(root->children.size(), 2u);

    const LayoutNode& bg = root->children[0];
    EXPECT_EQ(bg.kind, LayoutKind::Sprite);
    EXPECT_EQ(bg.picture, "res/Alphabets/bg.png");
    EXPECT_EQ(bg.normal, ""); // a Button key on a Sprite is ignored
    EXPECT_EQ(bg.tag, -1);
    // The anchor stays unset after reading and the default is worked out on request, so a caller
    // can still tell an absent anchor from one given as the centre.
    EXPECT_FALSE(bg.anchor);
    EXPECT_EQ(bg.anchorOrDefault(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_FALSE(bg.size);
    EXPECT_EQ(bg.scale, (engine::Vec2{1, 1}));
    EXPECT_TRUE(bg.visible);
    EXPECT_EQ(bg.opacity, 255);
    EXPECT_EQ(bg.color, engine::Color3B::WHITE);

    const LayoutNode& btn = root->children[1];
    EXPECT_EQ(btn.tag, 1);
    // The document says 3.0. A whole number in float notation is accepted as an integer, while the
    // 2.5 in the table of bad documents is refused.
    EXPECT_EQ(btn.z, 3);
    EXPECT_EQ(btn.position, (engine::Vec2{100, 1100}));
    EXPECT_EQ(btn.pressed, "res/Alphabets/a.png"); // defaults to normal
    EXPECT_EQ(btn.disabled, "res/Alphabets/a_d.png");
    EXPECT_TRUE(btn.enabled);
    EXPECT_TRUE(btn.bright);
    EXPECT_FALSE(btn.pressedAction);
    EXPECT_FLOAT_EQ(btn.zoomScale, 0.1f);
}

// Equality is checked at two levels: the trees must match, and writing the tree that was read must
// give the same text byte for byte, so loading and saving again leaves a document unchanged.
TEST(LayoutDocument, WrittenDocumentReadsBackTheSameTree) {
    const LayoutNode tree = everyKind();
    std::string text = engine::writeLayout(tree);
    EventCapture events;
    auto back = parseLayout(text, "gen.csb");
    // The result is dereferenced below, so a failed read has to end the test here.
    ASSERT_TRUE(back) << text;
    EXPECT_TRUE(tree == *back) << text;
    EXPECT_EQ(engine::writeLayout(*back), text);

    // Floats in their shortest form, defaults left out.
    EXPECT_NE(text.find("0.3"), std::string::npos);
    // 0.3f widened to double is about 0.3000000119, so a writer that printed it as a double would
    // produce these digits.
    EXPECT_EQ(text.find("0.30000001"), std::string::npos) << text;
    auto doc = nlohmann::json::parse(text);
    // The text is parsed again as plain JSON because the tree cannot show this: a key left out and
    // a key written with its default value both read back the same.
    EXPECT_FALSE(doc["root"].contains("scale"));
    EXPECT_FALSE(doc["root"].contains("tag"));
    EXPECT_FALSE(doc["root"]["children"][1].contains("pressed") && doc["root"]["children"][1]["pressed"] != "");
    EXPECT_EQ(doc["root"]["children"][1]["pressed"], ""); // differs from normal, so it is written
    // This is the button inside the scroll view. Its position was never set, so leaving out
    // defaults has to work below the first level too.
    EXPECT_FALSE(doc["root"]["children"][4]["children"][0].contains("position"));
}

// A single bad value rejects the whole document. The reader returns nothing instead of a partial
// tree, and its one log line names the file and the path to the first problem.
TEST(LayoutDocument, BadDocumentsGiveNothingAndOneLineWithPathAndPlace) {
    struct Case {
        std::string json;
        std::string line; // the whole log line after "layout res/MainScene.csb: ", or its start
    };
    // Numbers sit just past their limits. 2147483648 is one above the largest 32-bit int and
    // -2147483649 one below the smallest; 18446744073709551616 is 2 to the 64th, too big for any
    // 64-bit integer. 1e39 is a valid double but exceeds the float maximum of about 3.4e38, so the
    // layout reader refuses it and names the node. 1e999 overflows even a double, so the JSON
    // parser stops first and the message carries no node path.
    const Case cases[] = {
        {withFourthChild(R"({"kind": "Sprite", "position": [1]})"), "root.children[3].position: expected [x, y]"},
        {withFourthChild(R"({"kind": "Sprite", "position": [1, "2"]})"), "root.children[3].position: expected [x, y]"},
        {withFourthChild(R"({"kind": "Sprite", "position": {"x": 1, "y": 2}})"),
         "root.children[3].position: expected [x, y]"},
        {withFourthChild(R"({"kind": "Sprite", "position": [1e39, 0]})"), "root.children[3].position: expected [x, y]"},
        {withFourthChild(R"({"kind": "Sprite", "position": [1e999, 0]})"), "not JSON: number overflow parsing '1e999'"},
        {withFourthChild(R"({"kind": "Label"})"), "root.children[3].kind: unknown kind \"Label\""},
        {withFourthChild(R"({"name": "x"})"), "root.children[3].kind: missing"},
        {withFourthChild(R"({"kind": 3})"), "root.children[3].kind: expected a string"},
        {withFourthChild(R"("Sprite")"), "root.children[3]: expected an object"},
        {withFourthChild(R"({"kind": "Node", "tag": "3"})"), "root.children[3].tag: expected an integer"},
        {withFourthChild(R"({"kind": "Node", "tag": 2.5})"), "root.children[3].tag: expected an integer"},
        {withFourthChild(R"({"kind": "Node", "tag": 2147483648})"), "root.children[3].tag: expected an integer"},
        {withFourthChild(R"({"kind": "Node", "z": -2147483649})"), "root.children[3].z: expected an integer"},
        {withFourthChild(R"({"kind": "Node", "tag": 18446744073709551616})"),
         "root.children[3].tag: expected an integer"},
        {withFourthChild(R"({"kind": "Node", "opacity": 256})"),
         "root.children[3].opacity: expected an integer from 0 to 255"},
        {withFourthChild(R"({"kind": "Node", "opacity": -1})"),
         "root.children[3].opacity: expected an integer from 0 to 255"},
        {withFourthChild(R"({"kind": "Node", "color": [255, 255]})"),
         "root.children[3].color: expected [r, g, b] of integers from 0 to 255"},
        {withFourthChild(R"({"kind": "Node", "color": [0, 300, 0]})"),
         "root.children[3].color: expected [r, g, b] of integers from 0 to 255"},
        {withFourthChild(R"({"kind": "Node", "size": [-1, 5]})"), "root.children[3].size: expected [w, h] with w, h >= 0"},
        {withFourthChild(R"({"kind": "Node", "rotation": null})"), "root.children[3].rotation: expected a number"},
        {withFourthChild(R"({"kind": "Node", "visible": "yes"})"), "root.children[3].visible: expected true or false"},
        {withFourthChild(R"({"kind": "Node", "name": ["a"]})"), "root.children[3].name: expected a string"},
        {withFourthChild(R"({"kind": "Node", "children": {}})"), "root.children[3].children: expected an array of nodes"},
        {withFourthChild(R"({"kind": "Node", "children": [{"kind": "Node"}, 5]})"),
         "root.children[3].children[1]: expected an object"},
        {withFourthChild(R"({"kind": "Button", "bright": 1})"), "root.children[3].bright: expected true or false"},
        {withFourthChild(R"({"kind": "Button", "pressed": false})"), "root.children[3].pressed: expected a string"},
        {withFourthChild(R"({"kind": "LoadingBar", "percent": 100.5})"),
         "root.children[3].percent: expected a number from 0 to 100"},
        {withFourthChild(R"({"kind": "LoadingBar", "direction": "up"})"),
         "root.children[3].direction: expected one of \"left\", \"right\""},
        {withFourthChild(R"({"kind": "ScrollView", "direction": "left"})"),
         "root.children[3].direction: expected one of \"horizontal\", \"vertical\""},
        {withFourthChild(R"({"kind": "ScrollView", "inner": [1, 2, 3]})"),
         "root.children[3].inner: expected [w, h] with w, h >= 0"},
        {withFourthChild(R"({"kind": "Text", "align": "middle"})"),
         "root.children[3].align: expected one of \"left\", \"center\", \"right\""},
        {withFourthChild(R"({"kind": "Text", "fontSize": 0})"), "root.children[3].fontSize: expected a size above 0"},
        {document(R"([])"), "root: expected an object"},
        {R"({"format": "plumbrook-layout", "version": 1})", "root: missing"},
        {R"({"format": "other", "version": 1, "root": {"kind": "Node"}})", "format: expected \"plumbrook-layout\""},
        {R"({"version": 1, "root": {"kind": "Node"}})", "format: expected \"plumbrook-layout\""},
        {R"({"format": "plumbrook-layout", "version": 2, "root": {"kind": "Node"}})", "version: expected 1"},
        {R"({"format": "plumbrook-layout", "root": {"kind": "Node"}})", "version: expected 1"},
        {R"([1, 2])", "expected a JSON object"},
        {"", "not JSON: parse error at line 1, column 1"},
        {document(R"({"kind": "Node", "children": [)"), "not JSON: parse error at line 1, column"},
        {"{\"format\": \"plumbrook-layout\" \xff}", "not JSON: parse error"},
        {document(R"({"kind": "Node"})") + "x", "not JSON: parse error"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one from including lines of earlier
        // cases.
        EventCapture events;
        EXPECT_FALSE(parseLayout(c.json, "res/MainScene.csb")) << c.json;
        auto logs = events.logs();
        // Also protects the index below: with no log line, logs[0] would read past the end.
        ASSERT_EQ(logs.size(), 1u) << c.json;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. It lets the table leave out the tail of the JSON parser's messages, such as
        // the exact column.
        EXPECT_EQ(logs[0].rfind("layout res/MainScene.csb: " + c.line, 0), 0u) << c.json << "\n  got: " << logs[0];
    }
}

TEST(LayoutDocument, NestingIsBounded) {
    EventCapture events;
    // The limit is inclusive and counts the root: 64 nodes in a chain are accepted and 65 are
    // refused.
    EXPECT_TRUE(parseLayout(nestedNodes(64), "deep.csb"));
    EXPECT_TRUE(events.logs().empty());

    EXPECT_FALSE(parseLayout(nestedNodes(65), "deep.csb"));
    ASSERT_EQ(events.logs().size(), 1u);
    EXPECT_NE(events.logs()[0].find("nodes nested deeper than 64"), std::string::npos) << events.logs()[0];

    // Deep JSON that is not even nodes: refused, without exhausting the stack.
    events.clear();
    // 100000 open brackets would overflow the stack of a reader that recursed once per bracket.
    // The JSON is well formed, so it is refused for its shape: the value of position is an array,
    // but not one of two numbers.
    std::string deep = document(R"({"kind": "Node", "position": )" + std::string(100000, '[') +
                                std::string(100000, ']') + "}");
    EXPECT_FALSE(parseLayout(deep, "deep.csb"));
    // The earlier nesting message was cleared, so the one line counted here belongs to the bracket
    // document.
    ASSERT_EQ(events.logs().size(), 1u);
    EXPECT_NE(events.logs()[0].find("root.position: expected [x, y]"), std::string::npos);
}

TEST(LayoutDocument, LoadsThroughResourcesAndReportsMissingOnce) {
    testing_support::ScratchDir dir;
    std::filesystem::create_directories(dir.path / "res");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(dir.path / "res" / "MainScene.csb") << engine::writeLayout(everyKind());
    auto& res = engine::Resources::instance();
    res.setAssetRoot(dir.path.string());
    // With this search path the bare name "MainScene.csb" resolves to the copy in the res folder
    // under the asset root.
    res.setSearchPaths({"res"});

    EventCapture events;
    auto root = engine::loadLayoutDocument("MainScene.csb");
    ASSERT_TRUE(root);
    // Compares with a freshly built tree, so the disk path has to keep everything the in-memory
    // round trip keeps.
    EXPECT_EQ(*root, everyKind());

    EXPECT_FALSE(engine::loadLayoutDocument("WellDone.csb"));
    // The repeated request must fail again without a second "missing" event, so a screen that
    // keeps asking for an absent file does not flood the log.
    EXPECT_FALSE(engine::loadLayoutDocument("WellDone.csb"));
    EXPECT_EQ(events.lines("missing").size(), 1u);
    EXPECT_TRUE(events.logs().empty());
    // Resources is shared by the whole process, and the scratch folder is deleted when this test
    // ends, so later tests must not be left searching in it.
    res.setAssetRoot(".");
    res.setSearchPaths({});
}
