// Checks over every picture the generator registers, whatever set drew it: what is drawn
// on a card or in a frame stays inside it; a picture without one is not cut at its edges;
// the decorations of a landscape stay in view between the buttons of every layout that
// shows it, and none has the shape of a button. The generator records, while it draws,
// which content belongs in which frame and which pixels each decoration covers (the audit
// file of the build, core/Audit.hpp); the pixels come from the generated pictures.

#include "AssetSupport.hpp"

#include "engine/LayoutDocument.hpp"
#include "engine/Resources.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureCache.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";
const std::string kAudit = PLUMBROOK_BINARY_DIR "/assetgen-audit.json";

// A sliver: this many pixels of a frame's content may stray (antialiased rims).
constexpr long kSliver = 8;
// A decoration may be hidden behind buttons by at most this share of its pixels.
constexpr double kHiddenShare = 0.1;
// Two shapes this alike (intersection over union, both fitted to the same box) are the
// same shape: a decoration against a button's white symbol (its house, its cross, its
// gear), and against the outline of a round button (a glossy disc). A tile's rounded
// square is left out: any boxy thing comes close to it.
constexpr double kSameSymbol = 0.72, kSameOutline = 0.86, kRound = 0.9;

const json& audit() {
    static const json j = [] {
        std::ifstream in(kAudit);
        json parsed = json::parse(in, nullptr, false);
        return parsed.is_discarded() ? json::object() : parsed;
    }();
    return j;
}

class ArtChecks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    // The pictures stay loaded for the suite: the handles are kept here.
    static const engine::Texture* picture(const std::string& path) {
        static std::map<std::string, engine::RefPtr<engine::Texture>> kept;
        auto& held = kept[path];
        if (!held) held = engine::TextureCache::instance().addImage(path);
        return held.get();
    }
};

std::vector<assets::Listed> pictures() {
    std::vector<assets::Listed> out;
    for (const auto& item : assets::listed())
        if (item.kind == "picture") out.push_back(item);
    return out;
}

// A mask of w x h cells (1 covered).
struct Mask {
    int w = 0, h = 0;
    std::vector<std::uint8_t> cells;
    [[nodiscard]] long covered() const { return std::count(cells.begin(), cells.end(), 1); }
};

Mask alphaMask(const engine::Texture& t, bool symbolOnly) {
    Mask m{t.pixelsWide(), t.pixelsHigh(), {}};
    m.cells.resize(std::size_t(m.w) * m.h);
    for (int i = 0; i < m.w * m.h; ++i) {
        const std::uint8_t* p = t.pixels() + std::size_t(i) * 4;
        const bool opaque = p[3] >= 128;
        // a button's symbol: its white picture (the house, the cross, the gear)
        const bool light = p[0] >= 225 && p[1] >= 225 && p[2] >= 225;
        m.cells[std::size_t(i)] = opaque && (!symbolOnly || light);
    }
    return m;
}

Mask decorationMask(const json& d) {
    Mask m{d["box"][2].get<int>(), d["box"][3].get<int>(), {}};
    m.cells.assign(std::size_t(m.w) * m.h, 0);
    for (const auto& row : d["rows"]) {
        const int y = row["y"].get<int>();
        for (const auto& run : row["runs"])
            for (int x = run[0].get<int>(); x < run[0].get<int>() + run[1].get<int>(); ++x) m.cells[std::size_t(y * m.w + x)] = 1;
    }
    return m;
}

// A filled circle (an ellipse) filling w x h.
Mask disc(int w, int h) {
    Mask m{w, h, std::vector<std::uint8_t>(std::size_t(w) * h, 0)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            m.cells[std::size_t(y * w + x)] = dx * dx + dy * dy <= 1.0;
        }
    return m;
}

// How alike two shapes are, each fitted to its own bounding box on a 24 x 24 grid;
// 0 when their proportions differ too much to be the same shape.
double sameShape(const Mask& a, const Mask& b) {
    auto box = [](const Mask& m, int& x0, int& y0, int& x1, int& y1) {
        x0 = m.w, y0 = m.h, x1 = -1, y1 = -1;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if (m.cells[std::size_t(y * m.w + x)]) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        return x1 >= x0;
    };
    int ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    if (!box(a, ax0, ay0, ax1, ay1) || !box(b, bx0, by0, bx1, by1)) return 0;
    const double ra = double(ax1 - ax0 + 1) / (ay1 - ay0 + 1), rb = double(bx1 - bx0 + 1) / (by1 - by0 + 1);
    if (std::max(ra, rb) / std::min(ra, rb) > 1.3) return 0;
    constexpr int kGrid = 24;
    auto grid = [&](const Mask& m, int x0, int y0, int x1, int y1) {
        std::vector<double> g(kGrid * kGrid, 0.0), n(kGrid * kGrid, 0.0);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int gx = std::min(kGrid - 1, (x - x0) * kGrid / (x1 - x0 + 1));
                const int gy = std::min(kGrid - 1, (y - y0) * kGrid / (y1 - y0 + 1));
                g[std::size_t(gy * kGrid + gx)] += m.cells[std::size_t(y * m.w + x)];
                n[std::size_t(gy * kGrid + gx)] += 1;
            }
        for (std::size_t i = 0; i < g.size(); ++i) g[i] = n[i] > 0 ? g[i] / n[i] : 0;
        return g;
    };
    const auto ga = grid(a, ax0, ay0, ax1, ay1), gb = grid(b, bx0, by0, bx1, by1);
    double both = 0, either = 0;
    for (std::size_t i = 0; i < ga.size(); ++i) both += std::min(ga[i], gb[i]), either += std::max(ga[i], gb[i]);
    return either > 0 ? both / either : 0;
}

// A layout node's picture placed on the screen (y up): maps screen points into the
// picture's pixels (y down), with the node's anchor, scale and clockwise rotation.
struct Placed {
    const engine::Texture* texture = nullptr;
    engine::Vec2 position, anchor;
    float sx = 1, sy = 1, rotation = 0;

    [[nodiscard]] bool pixelAt(double X, double Y, int& u, int& v) const {
        const double x = X - position.x, y = Y - position.y;
        const double a = rotation * M_PI / 180.0;
        const double lx = x * std::cos(a) - y * std::sin(a), ly = x * std::sin(a) + y * std::cos(a);
        const double w = texture->pixelsWide(), h = texture->pixelsHigh();
        const double px = lx / sx + anchor.x * w, pyUp = ly / sy + anchor.y * h;
        u = int(std::floor(px)), v = int(std::floor(h - pyUp));
        return u >= 0 && v >= 0 && u < w && v < h;
    }
    [[nodiscard]] bool opaqueAt(double X, double Y) const {
        int u, v;
        return pixelAt(X, Y, u, v) && texture->pixels()[(std::size_t(v) * texture->pixelsWide() + u) * 4 + 3] >= 128;
    }
};

std::vector<std::string> layoutFiles() {
    std::vector<std::string> out;
    for (const auto& item : assets::listed())
        if (item.path.ends_with(".csb")) out.push_back(item.path);
    return out;
}

} // namespace

TEST_F(ArtChecks, TheAuditRecordsEveryPicture) {
    ASSERT_TRUE(audit().is_object() && !audit().empty()) << "no audit at " << kAudit;
    const auto all = pictures();
    ASSERT_GT(all.size(), 600u);
    for (const auto& p : all) {
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(audit().contains(p.path)) << "not in the audit";
        EXPECT_EQ(audit()[p.path]["width"].get<int>(), p.width);
        EXPECT_EQ(audit()[p.path]["height"].get<int>(), p.height);
    }
    // the kinds of pictures that must have recorded their frame or decorations do
    for (const char* framed : {"res/K_Alphabet/ALPHABETS-ANIMATIONS/A/A0001.png",
                               "res/F_Game_counting/COUNTING-ANIMATIONS/4/40001.png",
                               "res/l_Animal_jigsaw/rhino.png", "res/B_Menu_page/icon_18.png"})
        EXPECT_FALSE(audit()[framed]["frames"].empty()) << framed;
    for (const char* landscape : {"res/B_Menu_page/Menu_page_bg.png", "res/B_Menu_page/Menu_page_bg2.png"})
        EXPECT_FALSE(audit()[landscape]["decorations"].empty()) << landscape;
}

TEST_F(ArtChecks, ContentStaysInsideItsCardOrFrame) {
    int framed = 0;
    for (const auto& [path, record] : audit().items()) {
        for (const auto& f : record["frames"]) {
            ++framed;
            const long outside = f["outside"].get<long>();
            EXPECT_LE(outside, kSliver) << path << ": " << outside << " of " << f["content"].get<long>()
                                        << " pixels of what is on its " << f["name"].get<std::string>()
                                        << " cross its border or crowd the picture's edge, the first at ("
                                        << f["worst"][0] << ", " << f["worst"][1] << ")";
        }
    }
    EXPECT_GT(framed, 400);
}

// A picture without a card or frame either fills an edge on purpose (a landscape, the
// water strip laid end to end, the jigsaw's quarters), says that it runs on beyond it (a
// piece cut out of a larger drawing) or leaves it clear: an edge that is partly covered
// cuts what is drawn there.
TEST_F(ArtChecks, PicturesAreNotCutAtTheirEdges) {
    for (const auto& p : pictures()) {
        if (audit().contains(p.path) && !audit()[p.path]["frames"].empty()) continue;
        const engine::Texture* t = picture(p.path);
        ASSERT_NE(t, nullptr) << p.path;
        const int w = t->pixelsWide(), h = t->pixelsHigh();
        auto alpha = [&](int x, int y) { return t->pixels()[(std::size_t(y) * w + x) * 4 + 3]; };
        struct Edge {
            const char* name;
            int count;
            std::function<int(int)> at;
        };
        const Edge edges[] = {{"top", w, [&](int i) { return int(alpha(i, 0)); }},
                              {"bottom", w, [&](int i) { return int(alpha(i, h - 1)); }},
                              {"left", h, [&](int i) { return int(alpha(0, i)); }},
                              {"right", h, [&](int i) { return int(alpha(w - 1, i)); }}};
        std::set<std::string> bleeding;
        if (audit().contains(p.path))
            for (const auto& b : audit()[p.path]["bleeds"]) bleeding.insert(b.get<std::string>());
        for (const Edge& e : edges) {
            if (bleeding.count(e.name)) continue;  // runs on beyond the picture on purpose
            int covered = 0, touched = 0;
            for (int i = 0; i < e.count; ++i) {
                const int a = e.at(i);
                covered += a >= 200;
                touched += a >= 24;
            }
            const bool clear = touched <= 2, filled = covered >= e.count * 0.75;
            EXPECT_TRUE(clear || filled) << p.path << ": its " << e.name << " edge cuts what is drawn there ("
                                         << touched << " of " << e.count << " pixels touched)";
        }
    }
}

TEST_F(ArtChecks, DecorationsStayInViewBetweenTheButtons) {
    int checked = 0;
    for (const std::string& file : layoutFiles()) {
        const auto root = engine::loadLayoutDocument(file.substr(4));  // the game's path, without "res/"
        ASSERT_TRUE(root.has_value()) << file;
        std::vector<Placed> buttons;
        for (const auto& n : root->children)
            if (n.kind == engine::LayoutKind::Button && n.visible) {
                const engine::Texture* t = picture(n.normal);
                ASSERT_NE(t, nullptr) << n.normal;
                buttons.push_back({t, n.position, n.anchorOrDefault(), n.scale.x, n.scale.y, n.rotation});
            }
        for (const auto& n : root->children) {
            if (n.kind != engine::LayoutKind::Sprite) continue;
            const std::string path = n.picture.rfind("res/", 0) == 0 ? n.picture : "res/" + n.picture;
            if (!audit().contains(path)) continue;
            const engine::Texture* bg = picture(n.picture);
            ASSERT_NE(bg, nullptr);
            const Placed place{bg, n.position, n.anchorOrDefault(), n.scale.x, n.scale.y, n.rotation};
            const double w = bg->pixelsWide(), h = bg->pixelsHigh();
            for (const auto& d : audit()[path]["decorations"]) {
                const Mask m = decorationMask(d);
                const int x0 = d["box"][0].get<int>(), y0 = d["box"][1].get<int>();
                long hidden = 0;
                for (int y = 0; y < m.h; ++y)
                    for (int x = 0; x < m.w; ++x) {
                        if (!m.cells[std::size_t(y * m.w + x)]) continue;
                        // the decoration's pixel centre on the screen (the sprite is not turned)
                        const double X = place.position.x + (x0 + x + 0.5 - place.anchor.x * w) * place.sx;
                        const double Y = place.position.y + (h - (y0 + y + 0.5) - place.anchor.y * h) * place.sy;
                        hidden += std::any_of(buttons.begin(), buttons.end(), [&](const Placed& b) { return b.opaqueAt(X, Y); });
                    }
                ++checked;
                EXPECT_LE(double(hidden), kHiddenShare * double(m.covered()))
                    << file << ": the " << d["name"].get<std::string>() << " of " << path << " is " << hidden << " of "
                    << m.covered() << " pixels behind the buttons";
            }
        }
    }
    EXPECT_GE(checked, 5);
}

TEST_F(ArtChecks, NoDecorationHasTheShapeOfAButton) {
    std::set<std::string> buttonPictures;
    for (const std::string& file : layoutFiles()) {
        const auto root = engine::loadLayoutDocument(file.substr(4));
        ASSERT_TRUE(root.has_value()) << file;
        std::vector<const engine::LayoutNode*> stack{&*root};
        while (!stack.empty()) {
            const engine::LayoutNode* n = stack.back();
            stack.pop_back();
            if (n->kind == engine::LayoutKind::Button) buttonPictures.insert(n->normal);
            for (const auto& c : n->children) stack.push_back(&c);
        }
    }
    ASSERT_GT(buttonPictures.size(), 10u);
    struct Shape {
        std::string name;
        Mask mask;
        double limit;
    };
    std::vector<Shape> shapes;  // each button's outline and its white symbol
    for (const std::string& b : buttonPictures) {
        const engine::Texture* t = picture(b);
        ASSERT_NE(t, nullptr) << b;
        Mask outline = alphaMask(*t, false);
        if (sameShape(outline, disc(outline.w, outline.h)) >= kRound)
            shapes.push_back({b + " (outline)", outline, kSameOutline});
        shapes.push_back({b + " (symbol)", alphaMask(*t, true), kSameSymbol});
    }
    int decorations = 0;
    for (const auto& [path, record] : audit().items())
        for (const auto& d : record["decorations"]) {
            ++decorations;
            const Mask m = decorationMask(d);
            for (const Shape& shape : shapes) {
                const double alike = sameShape(m, shape.mask);
                EXPECT_LT(alike, shape.limit) << "the " << d["name"].get<std::string>() << " of " << path
                                              << " has the shape of the button " << shape.name << " (" << alike << ")";
            }
        }
    EXPECT_GE(decorations, 5);
}

// A character's frame series changes its face where it reacts (a call, a giggle, a chew,
// a peek): the face rig records every face it draws with its expression, and a character
// whose faces all wear one expression through a series has a face that never moves. A
// peekaboo friend's peek and boo count as a series of two.
TEST_F(ArtChecks, CharactersChangeTheirFaceThroughTheirSeries) {
    struct Seen {
        int frames = 0;
        std::set<std::string> expressions;
    };
    std::map<std::string, std::map<std::string, Seen>> series;  // base -> who -> what its faces showed
    std::set<std::string> characters;
    for (const auto& [path, record] : audit().items()) {
        std::string base;
        const auto dot = path.rfind(".png");
        if (dot != std::string::npos && dot >= 4 &&
            std::all_of(path.begin() + long(dot) - 4, path.begin() + long(dot), [](char c) { return std::isdigit(c); }))
            base = path.substr(0, dot - 4);
        else if (path.starts_with("res/PEEK-A-BOO/") && (path.ends_with("/peek.png") || path.ends_with("/boo.png")))
            base = path.substr(0, path.rfind('/') + 1);
        if (base.empty() || !record.contains("faces")) continue;
        std::map<std::string, std::set<std::string>> inThisFrame;
        for (const auto& f : record["faces"]) inThisFrame[f["who"].get<std::string>()].insert(f["expression"].get<std::string>());
        for (const auto& [who, shown] : inThisFrame) {
            Seen& s = series[base][who];
            ++s.frames;
            s.expressions.insert(shown.begin(), shown.end());
            characters.insert(who);
        }
    }
    int checked = 0;
    for (const auto& [base, whos] : series)
        for (const auto& [who, seen] : whos) {
            if (seen.frames < 2) continue;
            ++checked;
            EXPECT_GE(seen.expressions.size(), 2u) << "the " << who << " of " << base << " wears one face ("
                                                   << *seen.expressions.begin() << ") in all its " << seen.frames
                                                   << " frames";
        }
    EXPECT_GE(checked, 30);
    for (const char* who : {"monkey", "frog", "rabbit", "lion", "cow", "dog", "goat", "pig", "bear", "builder", "child",
                            "puppy", "tiger", "kitty", "joker"})
        EXPECT_TRUE(characters.count(who)) << "no series shows the " << who << "'s face";
}

namespace {

// How alike two subjects are: their outlines (the overlap of their covered cells over
// their union, 0 when their proportions differ by more than a third) and their colours
// (the share of their colour bins they have in common).
struct Likeness {
    double outline = 0, colour = 0;
};

Likeness likeness(const json& a, const json& b) {
    Likeness l;
    const double ra = a["aspect"].get<double>(), rb = b["aspect"].get<double>();
    if (ra > 0 && rb > 0 && std::max(ra, rb) / std::min(ra, rb) <= 1.33) {
        double both = 0, either = 0;
        for (std::size_t i = 0; i < a["outline"].size(); ++i) {
            const double x = a["outline"][i].get<double>(), y = b["outline"][i].get<double>();
            both += std::min(x, y), either += std::max(x, y);
        }
        l.outline = either > 0 ? both / either : 0;
    }
    for (std::size_t i = 0; i < a["colours"].size(); ++i)
        l.colour += std::min(a["colours"][i].get<double>(), b["colours"][i].get<double>());
    return l;
}

} // namespace

// Pictures a child must tell apart are not too alike: the match game's eight animals (its
// board shows them as one-colour shadows, so their outlines alone must differ), the find
// the difference pairs' ordinary tiles and the nine vehicles, by the outline and the
// colours of their subjects.
TEST_F(ArtChecks, PicturesAChildTellsApartDifferInOutlineOrColour) {
    // alike in outline and colour at once: a child sees the same thing twice
    constexpr double kOutlineAlike = 0.8, kColourAlike = 0.65;
    // two shadows this alike read as the same animal
    constexpr double kShadowsAlike = 0.8;
    struct Group {
        std::string what;
        std::vector<std::string> pictures;
        bool shadows;  // shown as one-colour shadows too
    };
    std::vector<Group> groups{{"match", {}, true}, {"find the difference", {}, false}, {"vehicles", {}, false}};
    for (int k = 1; k <= 8; ++k) {
        char path[64];
        std::snprintf(path, sizeof path, "res/G_Match_it/image_%02d/image_%02d_match.png", k, k);
        groups[0].pictures.push_back(path);
    }
    for (const char* tile : {"Cow/cow", "Dog/dog", "Elephant/elephant", "Frog/frog", "Monkey/monkey", "Pig/pig",
                             "Rabbit/rabbit", "Rhino/rhino"})
        groups[1].pictures.push_back(std::string("res/C_Find_Difference/") + tile + "_main.png");
    for (const char* v : {"boat", "ship", "plane", "ambulance", "car", "helicopter", "police_car", "truck", "train"})
        groups[2].pictures.push_back(std::string("res/J_Transport/VEHICLES-ANIMATIONS/") + v + "/" + v + "0001.png");
    for (const Group& g : groups) {
        std::vector<const json*> subjects;
        for (const std::string& p : g.pictures) {
            ASSERT_TRUE(audit().contains(p)) << p;
            const json& s = audit()[p]["subjects"];
            ASSERT_EQ(s.size(), 1u) << p << " records no subject";
            subjects.push_back(&s[0]);
        }
        for (std::size_t i = 0; i < subjects.size(); ++i)
            for (std::size_t j = i + 1; j < subjects.size(); ++j) {
                const Likeness l = likeness(*subjects[i], *subjects[j]);
                const std::string pair = g.what + ": " + g.pictures[i] + " and " + g.pictures[j];
                EXPECT_FALSE(l.outline >= kOutlineAlike && l.colour >= kColourAlike)
                    << pair << " are alike in outline (" << l.outline << ") and colour (" << l.colour << ")";
                if (g.shadows) {
                    EXPECT_LT(l.outline, kShadowsAlike) << pair << ": their shadows are alike";
                }
            }
    }
}
