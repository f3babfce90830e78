// The letters, counting and jigsaw boards' generated art against what their scenes need,
// and the frame series of the animal sounds, the vehicles, the prize wheel and the bubble's
// blast: every frame series holds exactly the frames the scene loads (H's eight, A's and O's
// fourteen, no 0009 for V-Z, the numbers, the animals and the wheel's things, the
// helicopter's eight, the blast's seven), all of one size since each frame is cut with the
// first frame's rectangle, visibly moving and looping without a jump; the layouts hold
// the tags and the boat the scenes look up, with buttons that neither overlap each other
// nor the picture hung from the top edge; the jigsaw's tile places close into one grid by
// the 10-unit slide, and its four tiles laid together are the whole picture.

#include "games/assets/AlphabetScene.hpp"
#include "games/assets/Jigsaw.hpp"
#include "games/assets/NumberScene.hpp"
#include "engine/LayoutDocument.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";

class BoardArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    static engine::RefPtr<engine::Texture> picture(const std::string& path) { return engine::TextureCache::instance().addImage(path); }
    static bool exists(const std::string& path) { return std::filesystem::exists(kRoot + "/" + path); }
    static engine::LayoutNode layout(const std::string& file) {
        auto root = engine::loadLayoutDocument(file);
        EXPECT_TRUE(root.has_value()) << file;
        return root.value_or(engine::LayoutNode{});
    }
};

std::string framePath(const std::string& base, int frame) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", frame);
    return base + digits + ".png";
}

double difference(const engine::Texture& a, const engine::Texture& b) {
    const std::size_t n = std::size_t(a.pixelsWide()) * a.pixelsHigh() * 4;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
    return sum / double(n);
}

struct Series {
    std::string base;
    std::vector<int> played;
    int absent;  // the first frame number that must not exist beyond or inside the series
    bool loops = true;  // played over and over (not once, like the bubble's blast)
};

std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

std::vector<Series> boardSeries() {
    const std::vector<int> skipsNine{1, 2, 3, 4, 5, 6, 7, 8, 10};
    std::vector<Series> all;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string base = assets::letters::kLetters[std::size_t(c - 'A')].frames.base;
        if (c == 'A' || c == 'O') all.push_back({base, upTo(14), 15});
        else if (c == 'H') all.push_back({base, upTo(8), 9});
        else if (c >= 'V') all.push_back({base, skipsNine, 9});
        else all.push_back({base, upTo(10), 11});
    }
    for (const assets::numbers::Number& n : assets::numbers::kNumbers) all.push_back({n.frames.base, skipsNine, 9});
    for (const char* animal : {"monkey/monkey", "frog/frog", "rabit/rabit", "lion/lion", "cow/cow", "dog/dog", "goat/goat", "pig/pig"})
        all.push_back({std::string("res/N_Animal_sounds/") + animal, skipsNine, 9});
    for (const char* vehicle : {"boat/boat", "ship/ship", "plane/plane", "ambulance/ambulance", "car/car",
                                "police_car/police_car", "truck/truck", "train/train"})
        all.push_back({std::string("res/J_Transport/VEHICLES-ANIMATIONS/") + vehicle, upTo(10), 11});
    all.push_back({"res/J_Transport/VEHICLES-ANIMATIONS/helicopter/helicopter", upTo(8), 9});
    // the prize wheel's things, shown at the bottom after a spin
    for (const char* thing : {"RATTLE/rattle", "JOKER/joker", "TURTLE/turtle", "BIRD/bird", "BUTTERFLY/buterfly",
                              "HELICOPTER/helicopter", "TRAIN/train", "HORSE/horse", "BALL/ball", "SAXOPHONE/saxophone",
                              "XYLOPHONE/xylophone", "DRUM/drum"})
        all.push_back({std::string("res/WHEEL-PAGE/ANIMATIONS/") + thing, skipsNine, 9});
    all.push_back({"res/O_Bubble_game/bubble_blast_animation/bubble_blast", upTo(7), 8, false});
    return all;
}

struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

} // namespace

TEST_F(BoardArt, FrameSeriesHoldExactlyTheLoadedFramesAtOneSize) {
    for (const Series& s : boardSeries()) {
        SCOPED_TRACE(s.base);
        const auto first = picture(framePath(s.base, 1));
        ASSERT_NE(first, nullptr);
        for (int f : s.played) {
            const auto frame = picture(framePath(s.base, f));
            ASSERT_NE(frame, nullptr) << f;
            EXPECT_EQ(frame->contentSize(), first->contentSize()) << f;
        }
        EXPECT_FALSE(exists(framePath(s.base, s.absent))) << "frame " << s.absent << " should not be drawn";
        EXPECT_FALSE(exists(framePath(s.base, s.played.back() + 1)));
    }
}

// Each step between played frames changes the picture visibly, and the step from the last
// played frame back to the first is no bigger a jump than the others.
TEST_F(BoardArt, AnimationsMoveAndLoopWithoutAJump) {
    for (const Series& s : boardSeries()) {
        SCOPED_TRACE(s.base);
        std::vector<engine::RefPtr<engine::Texture>> frames;
        for (int f : s.played) {
            frames.push_back(picture(framePath(s.base, f)));
            ASSERT_NE(frames.back(), nullptr) << f;
        }
        std::vector<double> steps;
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) steps.push_back(difference(*frames[i], *frames[i + 1]));
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_GT(steps[i], 0.4) << "frame step " << i + 1;
        if (!s.loops) continue;
        const double wrap = difference(*frames.back(), *frames.front());
        EXPECT_GT(wrap, 0.4);
        EXPECT_LE(wrap, 1.6 * *std::max_element(steps.begin(), steps.end()));
    }
}

TEST_F(BoardArt, ParticlePicturesOfEveryLetterAndNumber) {
    for (const assets::letters::Letter& l : assets::letters::kLetters) EXPECT_NE(picture(l.particle), nullptr) << l.particle;
    for (const assets::numbers::Number& n : assets::numbers::kNumbers) EXPECT_NE(picture(n.particle), nullptr) << n.particle;
}

// The boards' "btn" children carry exactly the scene's tags, each with its own normal and
// dimmed picture, inside the screen, clear of each other and of the picture the scene hangs
// from the top edge; the boat is there.
TEST_F(BoardArt, BoardLayoutsHoldTheButtonsAndTheBoat) {
    struct Board {
        const char* file;
        int firstTag, lastTag;  // the picture buttons and the song button
        std::string topPicture;
    };
    const Board boards[] = {
        {"AlphabetsLayer.csb", 201, 227, "res/K_Alphabet/ALPHABETS-ANIMATIONS/A/A0001.png"},
        {"NumberLayer.csb", 31, 41, "res/F_Game_counting/COUNTING-ANIMATIONS/1/10001.png"},
    };
    for (const Board& b : boards) {
        SCOPED_TRACE(b.file);
        const engine::LayoutNode root = layout(b.file);
        const auto top = picture(b.topPicture);
        ASSERT_NE(top, nullptr);
        const Box topBox{384 - top->pixelsWide() / 2.0f, 1280.0f - top->pixelsHigh(), 384 + top->pixelsWide() / 2.0f, 1280};

        std::map<int, Box> buttons;
        bool boat = false, hidden = false;
        for (const auto& child : root.children) {
            boat |= child.name == "kids_in_boat0001" && child.kind == engine::LayoutKind::Sprite;
            if (!child.name.starts_with("btn")) continue;
            ASSERT_EQ(child.kind, engine::LayoutKind::Button) << child.name;
            if (child.tag == 1001) {
                hidden = true;
                continue;
            }
            EXPECT_GE(child.tag, b.firstTag) << child.name;
            EXPECT_LE(child.tag, b.lastTag) << child.name;
            EXPECT_NE(child.normal, child.disabled) << child.name << " has no dimmed look";
            const auto normal = picture(child.normal);
            const auto dimmed = picture(child.disabled);
            ASSERT_NE(normal, nullptr) << child.normal;
            ASSERT_NE(dimmed, nullptr) << child.disabled;
            EXPECT_EQ(normal->contentSize(), dimmed->contentSize()) << child.name;
            const float hw = normal->pixelsWide() / 2.0f, hh = normal->pixelsHigh() / 2.0f;
            const Box box{child.position.x - hw, child.position.y - hh, child.position.x + hw, child.position.y + hh};
            EXPECT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= 768 && box.y1 <= 1280) << child.name << " leaves the screen";
            EXPECT_FALSE(box.overlaps(topBox)) << child.name << " lies under the top picture";
            for (const auto& [tag, other] : buttons) EXPECT_FALSE(box.overlaps(other)) << child.name << " overlaps tag " << tag;
            EXPECT_TRUE(buttons.emplace(child.tag, box).second) << "tag " << child.tag << " twice";
        }
        EXPECT_EQ(int(buttons.size()), b.lastTag - b.firstTag + 1);
        EXPECT_TRUE(hidden) << "no spare button with tag 1001";
        EXPECT_TRUE(boat) << "no boat";
    }
}

// Sliding tile 36 by (+10, -10), 37 by (-10, -10), 38 by (+10, +10) and 39 by (-10, +10)
// closes the four places into one grid with no gap and no overlap.
TEST_F(BoardArt, JigsawTilePlacesCloseIntoOneGrid) {
    const engine::LayoutNode root = layout("JigsawPuzzle.csb");
    std::map<int, engine::Vec2> places;
    bool boat = false, hidden = false;
    for (const auto& child : root.children) {
        if (child.tag >= 36 && child.tag <= 39) places[child.tag] = child.position;
        boat |= child.name == "kids_in_boat0001";
        hidden |= child.name.starts_with("btn") && child.tag == 41;
    }
    ASSERT_EQ(places.size(), 4u);
    EXPECT_TRUE(boat);
    EXPECT_TRUE(hidden);
    const auto tile = picture(assets::jigsaw::kAnimals[0].tiles[0]);
    ASSERT_NE(tile, nullptr);
    const float w = float(tile->pixelsWide()), h = float(tile->pixelsHigh());
    const std::map<int, engine::Vec2> slide{{36, {10, -10}}, {37, {-10, -10}}, {38, {10, 10}}, {39, {-10, 10}}};
    std::map<int, engine::Vec2> closed;
    for (auto [tag, p] : places) closed[tag] = {p.x + slide.at(tag).x, p.y + slide.at(tag).y};
    EXPECT_FLOAT_EQ(closed[37].x - closed[36].x, w);  // side by side
    EXPECT_FLOAT_EQ(closed[39].x - closed[38].x, w);
    EXPECT_FLOAT_EQ(closed[36].y - closed[38].y, h);  // 36 above 38 (y up)
    EXPECT_FLOAT_EQ(closed[37].y - closed[39].y, h);
    EXPECT_FLOAT_EQ(closed[36].x, closed[38].x);
    EXPECT_FLOAT_EQ(closed[36].y, closed[37].y);
}

TEST_F(BoardArt, FourJigsawTilesMakeTheWholePicture) {
    for (const assets::jigsaw::Animal& animal : assets::jigsaw::kAnimals) {
        SCOPED_TRACE(animal.whole);
        const auto whole = picture(animal.whole);
        ASSERT_NE(whole, nullptr);
        const int w = whole->pixelsWide() / 2, h = whole->pixelsHigh() / 2;
        for (int n = 1; n <= 4; ++n) {
            const auto tile = picture(animal.tiles[std::size_t(n - 1)]);
            ASSERT_NE(tile, nullptr) << n;
            ASSERT_EQ(tile->pixelsWide(), w);
            ASSERT_EQ(tile->pixelsHigh(), h);
            const int ox = (n - 1) % 2 * w, oy = (n - 1) / 2 * h;  // 01 top left ... 04 bottom right
            int worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w * 4; ++x) {
                    const int a = tile->pixels()[(std::size_t(y) * w) * 4 + x];
                    const int b = whole->pixels()[(std::size_t(y + oy) * whole->pixelsWide() + ox) * 4 + x];
                    worst = std::max(worst, std::abs(a - b));
                }
            EXPECT_EQ(worst, 0) << "tile " << n << " is not its quarter of the whole picture";
        }
        // the quarters are not all alike, so a turned tile shows
        const auto first = picture(animal.tiles[0]);
        const auto third = picture(animal.tiles[2]);
        EXPECT_GT(difference(*first, *third), 5.0);
    }
}

// The animal sounds picture: the eight animals are sprites of their first frames, inside
// the screen, none overlapping another (so a finger finds each), all above the water where
// the boat and the home button are; the vehicles picture: the nine vehicles are sprites of
// their first frames, each in a lane of its own (no two share their middle line); both have
// their hidden spare button.
TEST_F(BoardArt, AnimalAndVehicleLayoutsHoldTheirSpritesWhereAFingerFindsThem) {
    struct Layout {
        const char* file;
        std::vector<std::pair<int, std::string>> sprites;  // tag, first frame
        int spare;
        bool apart;       // no two boxes overlap
        float aboveY;     // every box's bottom at or above this
        bool boat;
    };
    const std::string a = "res/N_Animal_sounds/", v = "res/J_Transport/VEHICLES-ANIMATIONS/";
    const Layout layouts[] = {
        {"AnimalSound.csb",
         {{87, a + "monkey/monkey0001.png"}, {88, a + "frog/frog0001.png"}, {89, a + "rabit/rabit0001.png"},
          {90, a + "lion/lion0001.png"}, {91, a + "cow/cow0001.png"}, {92, a + "dog/dog0001.png"},
          {93, a + "goat/goat0001.png"}, {94, a + "pig/pig0001.png"}},
         95, true, 180, true},
        {"TransportLayer.csb",
         {{21, v + "boat/boat0001.png"}, {22, v + "ship/ship0001.png"}, {23, v + "plane/plane0001.png"},
          {24, v + "ambulance/ambulance0001.png"}, {25, v + "car/car0001.png"},
          {26, v + "helicopter/helicopter0001.png"}, {27, v + "police_car/police_car0001.png"},
          {28, v + "truck/truck0001.png"}, {29, v + "train/train0001.png"}},
         30, false, 0, false},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.file);
        const engine::LayoutNode root = layout(l.file);
        std::map<int, Box> boxes;
        bool spare = false, boat = false;
        for (const auto& child : root.children) {
            boat |= child.name == "kids_in_boat0001";
            spare |= child.name.starts_with("btn") && child.kind == engine::LayoutKind::Button && child.tag == l.spare;
            auto it = std::find_if(l.sprites.begin(), l.sprites.end(), [&](const auto& s) { return s.first == child.tag; });
            if (it == l.sprites.end() || child.kind != engine::LayoutKind::Sprite) continue;
            EXPECT_EQ(child.picture, it->second);
            const engine::RefPtr<engine::Texture> t = picture(child.picture);
            ASSERT_NE(t, nullptr) << child.picture;
            const float hw = t->pixelsWide() / 2.0f, hh = t->pixelsHigh() / 2.0f;
            const Box box{child.position.x - hw, child.position.y - hh, child.position.x + hw, child.position.y + hh};
            EXPECT_GE(box.y0, l.aboveY) << child.name;
            EXPECT_LE(box.y1, 1280) << child.name;
            if (l.apart) {
                EXPECT_TRUE(box.x0 >= 0 && box.x1 <= 768) << child.name << " leaves the screen";
                for (const auto& [tag, other] : boxes) EXPECT_FALSE(box.overlaps(other)) << child.name << " overlaps tag " << tag;
            } else {
                for (const auto& [tag, other] : boxes)
                    EXPECT_NE((box.y0 + box.y1) / 2, (other.y0 + other.y1) / 2) << child.name << " shares a lane with tag " << tag;
            }
            EXPECT_TRUE(boxes.emplace(child.tag, box).second) << "tag " << child.tag << " twice";
        }
        EXPECT_EQ(boxes.size(), l.sprites.size());
        EXPECT_TRUE(spare);
        EXPECT_EQ(boat, l.boat);
    }
}
