// The drag puzzles' generated art against what their scenes do with it: a picture-puzzle
// piece laid at its place from "Shapes.plist" shows what the finished picture shows there
// (and the base a hole), the loose pieces land clear of the base and the strip; the shape
// puzzle's picture covers exactly its outline's shadow; every outline and board shadow is
// its own shape; and the layouts hold the places the scenes look up, apart from each other.

#include "engine/LayoutDocument.hpp"
#include "engine/PropertyList.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";

class DragPuzzleArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    static engine::RefPtr<engine::Texture> picture(const std::string& path) {
        return engine::TextureCache::instance().addImage(path);
    }
    static engine::LayoutNode layout(const std::string& file) {
        auto root = engine::loadLayoutDocument(file);
        EXPECT_TRUE(root.has_value()) << file;
        return root.value_or(engine::LayoutNode{});
    }
};

struct Rgba {
    int r, g, b, a;
};
Rgba at(const engine::Texture& t, int x, int y) {
    const std::uint8_t* p = t.pixels() + (std::size_t(y) * t.pixelsWide() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The shadow on a card: its pixels that are bluish (the card itself is warm).
std::vector<bool> shadowMask(const engine::Texture& t) {
    std::vector<bool> mask(std::size_t(t.pixelsWide()) * t.pixelsHigh());
    for (int y = 0; y < t.pixelsHigh(); ++y)
        for (int x = 0; x < t.pixelsWide(); ++x) {
            const Rgba p = at(t, x, y);
            mask[std::size_t(y) * t.pixelsWide() + x] = p.a == 255 && p.b > p.r + 20;
        }
    return mask;
}

// How much of two shapes lies outside their common part: 0 for one shape, 1 for two apart.
// Two animals of the same build (a body and four legs) still differ by their heads, ears,
// horns and tails in more than a seventh of their outline's area.
double shapeDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 0 : 1.0 - double(both) / double(either);
}

std::string puzzleFolder(int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "res/PUZZLE/PUZZLE-%03d/", n + 1);
    return buf;
}

const engine::LayoutNode* child(const engine::LayoutNode& root, const std::string& name) {
    for (const auto& c : root.children)
        if (c.name == name) return &c;
    return nullptr;
}

} // namespace

TEST_F(DragPuzzleArt, APieceAtItsPlaceShowsWhatTheBaseIsMissing) {
    const engine::LayoutNode root = layout("res/PuzzleLayer.csb");
    const engine::LayoutNode* base = child(root, "puzzle_base_2");
    ASSERT_NE(base, nullptr);
    auto shapes = engine::loadPropertyList("Shapes.plist");
    ASSERT_TRUE(shapes.has_value());
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        const engine::RefPtr<engine::Texture> whole = picture(puzzleFolder(n) + "full_image.png");
        const engine::RefPtr<engine::Texture> holes = picture(puzzleFolder(n) + "puzzle_base.png");
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(holes, nullptr);
        ASSERT_EQ(whole->contentSize(), holes->contentSize());
        // The base's top left corner on the screen (y up).
        const float left = base->position.x - whole->pixelsWide() / 2.0f, top = base->position.y + whole->pixelsHigh() / 2.0f;
        const auto* places = shapes->find("Shape" + std::to_string(n + 1))->asArray();
        ASSERT_EQ(places->size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            char name[32];
            std::snprintf(name, sizeof name, "shape_%03d.png", i + 1);
            const engine::RefPtr<engine::Texture> piece = picture(puzzleFolder(n) + name);
            ASSERT_NE(piece, nullptr);
            const float tx = static_cast<float>((*places)[i].numberOr("x", 0)), ty = static_cast<float>((*places)[i].numberOr("y", 0));
            // Piece pixel (u, v) lies over picture pixel (u + dx, v + dy).
            const float fx = tx - piece->pixelsWide() / 2.0f - left, fy = top - (ty + piece->pixelsHigh() / 2.0f);
            ASSERT_EQ(fx, std::round(fx));
            ASSERT_EQ(fy, std::round(fy));
            const int dx = int(fx), dy = int(fy);
            // The middle of the piece, well inside any of its shapes.
            const int cu = piece->pixelsWide() / 2, cv = piece->pixelsHigh() / 2, r = piece->pixelsWide() / 8;
            int worst = 0, holePixels = 0, samples = 0;
            for (int v = cv - r; v <= cv + r; ++v)
                for (int u = cu - r; u <= cu + r; ++u) {
                    if ((u - cu) * (u - cu) + (v - cv) * (v - cv) > r * r) continue;
                    ASSERT_TRUE(u + dx >= 0 && v + dy >= 0 && u + dx < whole->pixelsWide() && v + dy < whole->pixelsHigh());
                    const Rgba p = at(*piece, u, v), w = at(*whole, u + dx, v + dy), b = at(*holes, u + dx, v + dy);
                    worst = std::max({worst, std::abs(p.r - w.r), std::abs(p.g - w.g), std::abs(p.b - w.b), std::abs(p.a - w.a)});
                    holePixels += std::abs(b.r - w.r) + std::abs(b.g - w.g) + std::abs(b.b - w.b) > 30;
                    ++samples;
                }
            EXPECT_EQ(worst, 0) << "the piece is not the finished picture's part at its place";
            EXPECT_GT(holePixels, samples * 9 / 10) << "the base shows no hole there";
        }
    }
}

TEST_F(DragPuzzleArt, LoosePiecesLandClearOfTheBaseAndTheStrip) {
    const engine::LayoutNode root = layout("res/PuzzleLayer.csb");
    const engine::LayoutNode* base = child(root, "puzzle_base_2");
    const engine::LayoutNode* strip = child(root, "ScrollView");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(strip, nullptr);
    int biggest = 0;
    for (int n = 0; n < 8; ++n)
        for (int i = 1; i <= 3; ++i) {
            const engine::RefPtr<engine::Texture> piece = picture(puzzleFolder(n) + "shape_00" + std::to_string(i) + ".png");
            ASSERT_NE(piece, nullptr);
            biggest = std::max({biggest, piece->pixelsWide(), piece->pixelsHigh()});
        }
    const engine::RefPtr<engine::Texture> basePicture = picture(base->picture);
    ASSERT_NE(basePicture, nullptr);
    // Pieces are laid with their centres at 0.55 h ... 0.8 h.
    EXPECT_LT(base->position.y + basePicture->pixelsHigh() / 2.0f, 0.55f * 1280 - biggest / 2.0f);
    ASSERT_TRUE(strip->size.has_value());
    EXPECT_GT(strip->position.y - strip->size->height / 2, 0.8f * 1280 + biggest / 2.0f);

    // The strip's eight buttons, 199 to 206, more than a screen wide: it scrolls.
    std::vector<int> tags;
    for (const auto& b : strip->children) tags.push_back(b.tag);
    EXPECT_EQ(tags, (std::vector<int>{199, 200, 201, 202, 203, 204, 205, 206}));
    ASSERT_TRUE(strip->inner.has_value());
    EXPECT_GT(strip->inner->width, 768);
}

// Where the dragged picture is opaque its outline shows the shadow (bluish); everywhere else
// on the card the card's warm colours. So the picture laid on its outline covers it exactly.
TEST_F(DragPuzzleArt, TheShapePuzzlesPictureCoversItsOutlinesShadow) {
    std::vector<std::vector<bool>> outlines;
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const std::string dir = "res/E_Drag_Puzzle/object_0" + std::to_string(k) + "/";
        const engine::RefPtr<engine::Texture> outline = picture(dir + "object_hidden.png");
        const engine::RefPtr<engine::Texture> object = picture(dir + "object_visible.png");
        ASSERT_NE(outline, nullptr);
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(outline->contentSize(), object->contentSize());
        int covered = 0, coveredShadow = 0, bare = 0, bareWarm = 0;
        for (int y = 0; y < object->pixelsHigh(); ++y)
            for (int x = 0; x < object->pixelsWide(); ++x) {
                const Rgba o = at(*object, x, y), s = at(*outline, x, y);
                if (s.a < 255) continue;  // outside the card
                if (o.a == 255) {
                    ++covered;
                    coveredShadow += s.b > s.r;
                } else if (o.a == 0) {
                    ++bare;
                    bareWarm += s.r >= s.b;
                }
            }
        EXPECT_GT(covered, object->pixelsWide() * object->pixelsHigh() / 6) << "the animal is too small";
        EXPECT_GT(coveredShadow, covered * 99 / 100);
        EXPECT_GT(bareWarm, bare * 99 / 100);
        outlines.push_back(shadowMask(*outline));
    }
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (std::size_t j = i + 1; j < outlines.size(); ++j)
            EXPECT_GT(shapeDifference(outlines[i], outlines[j]), 0.15) << "outlines " << i + 1 << " and " << j + 1 << " look alike";
}

TEST_F(DragPuzzleArt, MatchCardsPairUpAndEveryShadowIsItsOwn) {
    std::vector<std::vector<bool>> shadows;
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const std::string base = "res/G_Match_it/image_0" + std::to_string(k) + "/image_0" + std::to_string(k);
        const engine::RefPtr<engine::Texture> board = picture(base + ".png");
        const engine::RefPtr<engine::Texture> match = picture(base + "_match.png");
        ASSERT_NE(board, nullptr);
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(board->contentSize(), match->contentSize()) << "a matched place takes the card's whole picture";
        // The match card shows colour where the board card has its shadow.
        const std::vector<bool> shadow = shadowMask(*board);
        std::size_t inShadow = 0, coloured = 0;
        for (int y = 0; y < board->pixelsHigh(); ++y)
            for (int x = 0; x < board->pixelsWide(); ++x) {
                if (!shadow[std::size_t(y) * board->pixelsWide() + x]) continue;
                const Rgba b = at(*board, x, y), m = at(*match, x, y);
                ++inShadow;
                coloured += std::abs(b.r - m.r) + std::abs(b.g - m.g) + std::abs(b.b - m.b) > 40;
            }
        EXPECT_GT(inShadow, std::size_t(board->pixelsWide() * board->pixelsHigh() / 6));
        EXPECT_GT(coloured, inShadow * 9 / 10);
        shadows.push_back(shadow);
    }
    // The frog (3) and the toad (4) too.
    for (std::size_t i = 0; i < shadows.size(); ++i)
        for (std::size_t j = i + 1; j < shadows.size(); ++j)
            EXPECT_GT(shapeDifference(shadows[i], shadows[j]), 0.15) << "shadows " << i + 1 << " and " << j + 1 << " look alike";
}

// The shape puzzle's four outline places and home, the match board's eight places and home:
// all there, the cards at them inside the screen and apart; the hidden spare and the boat.
TEST_F(DragPuzzleArt, BoardLayoutsHoldTheirPlacesApart) {
    struct Board {
        const char* file;
        std::vector<int> places;
        int home;
        int spare;
        std::string card;
    };
    const Board boards[] = {
        {"DragPuzzleLayer.csb", {36, 37, 38, 39}, 35, 41, "res/E_Drag_Puzzle/object_01/object_hidden.png"},
        {"MatchIt.csb", {55, 56, 57, 58, 59, 60, 61, 62}, 63, 29, "res/G_Match_it/image_01/image_01.png"},
    };
    for (const Board& b : boards) {
        SCOPED_TRACE(b.file);
        const engine::LayoutNode root = layout(b.file);
        const engine::RefPtr<engine::Texture> card = picture(b.card);
        ASSERT_NE(card, nullptr);
        const float hw = card->pixelsWide() / 2.0f, hh = card->pixelsHigh() / 2.0f;
        std::map<int, engine::Vec2> at;
        bool boat = false, spare = false;
        for (const auto& c : root.children) {
            if (c.tag >= 0 && !c.name.starts_with("btn")) at[c.tag] = c.position;
            boat |= c.name == "kids_in_boat0001";
            spare |= c.name.starts_with("btn") && c.tag == b.spare;
        }
        EXPECT_TRUE(boat);
        EXPECT_TRUE(spare);
        std::vector<int> all = b.places;
        all.push_back(b.home);
        for (std::size_t i = 0; i < all.size(); ++i) {
            ASSERT_TRUE(at.count(all[i])) << "no place " << all[i];
            const engine::Vec2 p = at[all[i]];
            EXPECT_TRUE(p.x - hw >= 0 && p.x + hw <= 768 && p.y - hh >= 0 && p.y + hh <= 1280) << all[i] << " leaves the screen";
            for (std::size_t j = 0; j < i; ++j) {
                const engine::Vec2 q = at[all[j]];
                EXPECT_TRUE(std::abs(p.x - q.x) >= 2 * hw || std::abs(p.y - q.y) >= 2 * hh)
                    << all[i] << " overlaps " << all[j];
            }
        }
    }
}
