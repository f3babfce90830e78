// The desktop's keyboard and its window of any shape: what each key means, how the script
// names keys, the letter-box (fit, centre, bands, points mapped back), F11 and the app's
// lock, and the window host itself on SDL's dummy video driver.

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Layer.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/TextureCache.hpp"
#include "engine/Texture.hpp"
#include "platform/DesktopKeys.hpp"
#include "platform/LetterBox.hpp"
#include "platform/headless/Runner.hpp"
#include "platform/headless/Script.hpp"
#include "platform/sdl/WindowHost.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using engine::KeyCode;
using engine::Vec2;
using platform::KeyMeaning;
using platform::LetterBox;
using namespace platform::headless;

// Four 40 x 40 nodes in the corners of the design; a touch logs the corner it lands on
// ("hit top left") or "hit none".
class CornerProbe : public engine::Layer {
public:
    [[nodiscard]] std::string_view className() const override { return "CornerProbe"; }
    bool init() override {
        Layer::init();
        const struct {
            const char* name;
            float x, y;
        } corners[] = {{"bottom left", 0, 0}, {"bottom right", 728, 0}, {"top left", 0, 1240}, {"top right", 728, 1240}};
        for (const auto& c : corners) {
            auto node = engine::Node::create();
            node->setName(c.name);
            node->setContentSize({40, 40});
            node->setAnchorPoint({0, 0});
            node->setPosition(c.x, c.y);
            addChild(node);
        }
        auto touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            std::string hit = "none";
            for (const auto& child : getChildren())
                if (child->getBoundingBox().containsPoint(t->getLocation())) hit = child->getName();
            engine::log("hit %s", hit.c_str());
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
        return true;
    }
};

// The top half sky blue, the bottom half grass green.
class TwoColourProbe : public engine::Layer {
public:
    [[nodiscard]] std::string_view className() const override { return "TwoColourProbe"; }
    bool init() override {
        Layer::init();
        addChild(engine::LayerColor::create({70, 180, 60, 255}, 768, 640));
        auto sky = engine::LayerColor::create({60, 140, 230, 255}, 768, 640);
        sky->setPosition(0, 640);
        addChild(sky);
        return true;
    }
};

template <class L>
engine::RefPtr<engine::Scene> sceneOf() {
    auto layer = engine::make<L>();
    layer->init();
    auto s = engine::Scene::create();
    s->addChild(layer);
    return s;
}

// An app that locks its window while `locked` says so.
class LockingApp : public engine::Application {
public:
    static inline bool locked = false;
    LockingApp() {
        engine::SceneRegistry::add("CornerProbe", [] { return sceneOf<CornerProbe>(); });
        engine::SceneRegistry::add("TwoColourProbe", [] { return sceneOf<TwoColourProbe>(); });
    }
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(sceneOf<CornerProbe>());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    [[nodiscard]] bool locksWindow() const override { return locked; }
};

platform::AppFactory lockingApp() {
    return [] { return std::make_unique<LockingApp>(); };
}

std::vector<nlohmann::json> lines(const std::string& log, const std::string& ev) {
    std::vector<nlohmann::json> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["ev"] == ev) out.push_back(j);
    }
    return out;
}

void run(Runner& runner, const std::string& text) {
    const Script script = parseScript(text);
    ASSERT_FALSE(script.error) << describe(*script.error);
    for (const Command& c : script.commands) ASSERT_TRUE(runner.apply(c)) << runner.error();
}

} // namespace

TEST(DesktopKeys, EachKeyMeansWhatTheAppHears) {
    using K = KeyMeaning::Kind;
    struct Case {
        SDL_Keycode key;
        SDL_Scancode place;
        KeyMeaning meaning;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, {K::App, KeyCode::KEY_BACK}},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, {K::App, KeyCode::KEY_BACK}},
        {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, {K::App, KeyCode::KEY_BACK}},
        {SDLK_F11, SDL_SCANCODE_F11, {K::FullScreen}},
        {SDLK_b, SDL_SCANCODE_B, {K::App, KeyCode::KEY_B}},
        {SDLK_z, SDL_SCANCODE_Y, {K::App, KeyCode::KEY_Z}},       // a layout with Z where Y is: the letter counts
        {SDLK_3, SDL_SCANCODE_3, {K::App, KeyCode::KEY_3}},
        {'&', SDL_SCANCODE_1, {K::App, KeyCode::KEY_1}},           // a top row that types symbols: the place counts
        {SDLK_KP_0, SDL_SCANCODE_KP_0, {K::App, KeyCode::KEY_0}},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, {K::App, KeyCode::KEY_7}},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, {K::App, KeyCode::KEY_SPACE}},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, {K::App, KeyCode::KEY_SYMBOL}},
        {0xE9, SDL_SCANCODE_2, {K::App, KeyCode::KEY_2}},          // é on the top row is still 2
        {0xE9, SDL_SCANCODE_APOSTROPHE, {K::App, KeyCode::KEY_SYMBOL}},
        {SDLK_TAB, SDL_SCANCODE_TAB, {}},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, {}},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, {}},
        {SDLK_F4, SDL_SCANCODE_F4, {}},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(platform::meaningOf(c.key, c.place), c.meaning);
    }
    // What the app hears of a key is what it typed: letters and digits by their character.
    EXPECT_EQ(engine::characterOf(KeyCode::KEY_Q), 'Q');
    EXPECT_EQ(engine::characterOf(KeyCode::KEY_BACK), '\0');
    EXPECT_TRUE(engine::isPrintable(KeyCode::KEY_SYMBOL));
    EXPECT_FALSE(engine::isPrintable(KeyCode::KEY_ENTER));
}

TEST(HeadlessScript, KeysAreNamedAsSdlNamesThemInAnyCase) {
    using A = Command::KeyAction;
    struct Case {
        const char* line;
        SDL_Keycode key;
        A action;
    };
    const Case cases[] = {
        {"key escape", SDLK_ESCAPE, A::Tap},    {"key Backspace down", SDLK_BACKSPACE, A::Down},
        {"key f11", SDLK_F11, A::Tap},          {"key B up", SDLK_b, A::Up},
        {"key 3", SDLK_3, A::Tap},              {"key keypad 1 down", SDLK_KP_1, A::Down},
        {"key up", SDLK_UP, A::Tap},            {"key up up", SDLK_UP, A::Up},
        {"key back down", SDLK_AC_BACK, A::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedLine parsed = parseLine(c.line, 1);
        ASSERT_TRUE(parsed.command.has_value()) << parsed.error->message;
        EXPECT_EQ(parsed.command->kind, Command::Kind::Key);
        EXPECT_EQ(parsed.command->key, c.key);
        EXPECT_EQ(parsed.command->keyAction, c.action);
    }
    // "key back" is still the back key pressed and released.
    EXPECT_EQ(parseLine("key back", 1).command->kind, Command::Kind::KeyBack);
    EXPECT_EQ(parseLine("key 3", 1).command->place, SDL_SCANCODE_3);
}

TEST(LetterBox, TheDesignFitsUniformlyCentredAndPointsMapBackOntoIt) {
    struct Case {
        engine::Size window;
        engine::Rect viewport;
    };
    const Case cases[] = {
        {{768, 1280}, {0, 0, 768, 1280}},      // the design's own shape: no bands
        {{1366, 768}, {452, 0, 461, 768}},     // a landscape laptop: bands left and right
        {{1920, 1080}, {636, 0, 648, 1080}},
        {{700, 1500}, {0, 166, 700, 1167}},    // taller than the design: bands above and below
        {{384, 640}, {0, 0, 384, 640}},
        {{0, 0}, {0, 0, 1, 1}},                // a window of no size draws into one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
        const LetterBox box = LetterBox::fit({768, 1280}, c.window);
        EXPECT_EQ(box.viewport, c.viewport);
        // Uniform: the same scale both ways, to the pixel.
        EXPECT_NEAR(box.viewport.size.width / 768 * 1280, box.viewport.size.height, 1.0f);
        const engine::Rect& v = box.viewport;
        // The corners of the picture are the corners of the design, y up.
        EXPECT_EQ(box.toDesign({v.minX(), v.minY()}), (Vec2{0, 1280}));
        EXPECT_EQ(box.toDesign({v.maxX(), v.maxY()}), (Vec2{768, 0}));
        const Vec2 mid = box.toDesign(box.toWindow({300, 500}));
        EXPECT_NEAR(mid.x, 300, 1e-3);
        EXPECT_NEAR(mid.y, 500, 1e-3);
        // A band, or beyond the window, is the nearest edge.
        EXPECT_EQ(box.toDesign({-50, v.midY()}).x, 0);
        EXPECT_EQ(box.toDesign({c.window.width + 50, v.midY()}).x, 768);
        EXPECT_EQ(box.toDesign({v.midX(), -50}).y, 1280);
        EXPECT_EQ(box.toDesign({v.midX(), c.window.height + 50}).y, 0);
    }
}

TEST(HeadlessRunner, ClicksInAWindowOfAnyShapeLandOnTheDesignsCorners) {
    struct Case {
        const char* window;
        Vec2 pixel;            // from the window's top left
        const char* expected;  // the corner node the touch lands on
    };
    const Case cases[] = {
        {"1366 768", {453, 1}, "top left"},         {"1366 768", {911, 1}, "top right"},
        {"1366 768", {453, 766}, "bottom left"},    {"1366 768", {911, 766}, "bottom right"},
        {"1366 768", {100, 766}, "bottom left"},    // on the left band: the left edge
        {"1366 768", {1300, 2}, "top right"},       // on the right band, at the top
        {"1366 768", {683, 384}, "none"},           // the middle
        {"700 1500", {2, 168}, "top left"},         {"700 1500", {698, 1331}, "bottom right"},
        {"700 1500", {690, 40}, "top right"},       // on the band above
        {"700 1500", {5, 1490}, "bottom left"},     // on the band below
        {"768 1280", {1, 1279}, "bottom left"},     // no bands: one pixel is one unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << " at " << c.pixel.x << ", " << c.pixel.y);
        std::ostringstream log;
        Runner runner({.start = "CornerProbe", .events = &log, .app = lockingApp()});
        ASSERT_TRUE(runner.start()) << runner.error();
        char text[96];
        std::snprintf(text, sizeof text, "window %s\nclick %g %g\n", c.window, c.pixel.x, c.pixel.y);
        run(runner, text);
        const auto hits = lines(log.str(), "log");
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0]["text"], std::string("hit ") + c.expected);
    }
}

TEST(HeadlessRunner, AWindowShotShowsTheWholePictureWithItsEdgesContinuedOnTheBands) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("plumbrook-bands-" + std::to_string(::getpid()));
    struct Case {
        int w, h;
        std::vector<std::pair<int, int>> skyPixels, grassPixels;  // (x, y) on the bands
    };
    const Case cases[] = {
        {1366, 768, {{40, 100}, {1320, 100}, {400, 300}}, {{40, 700}, {1320, 700}, {960, 500}}},
        {700, 1500, {{350, 20}, {10, 150}}, {{350, 1480}, {690, 1350}}},
    };
    auto& cache = engine::TextureCache::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const std::string path = (dir / ("shot" + std::to_string(c.w) + ".png")).string();
        {
            Runner runner({.start = "TwoColourProbe", .app = lockingApp()});
            ASSERT_TRUE(runner.start()) << runner.error();
            run(runner, "frames 1\nwindow " + std::to_string(c.w) + " " + std::to_string(c.h) + "\nshot " + path + "\n");
        }
        auto shot = cache.addImage(path);
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->pixelsWide(), c.w);
        ASSERT_EQ(shot->pixelsHigh(), c.h);
        auto at = [&](int x, int y) {
            const std::uint8_t* p = shot->pixels() + (static_cast<std::size_t>(y) * c.w + x) * 4;
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        // The picture itself, undistorted, in the middle.
        EXPECT_EQ(at(c.w / 2, c.h / 2 - 40), (std::array<int, 3>{60, 140, 230}));
        EXPECT_EQ(at(c.w / 2, c.h / 2 + 40), (std::array<int, 3>{70, 180, 60}));
        // The bands continue the sky above and the grass below: never black, never the
        // other colour.
        for (auto [x, y] : c.skyPixels) {
            SCOPED_TRACE(testing::Message() << "sky band at " << x << ", " << y);
            const auto p = at(x, y);
            EXPECT_GT(p[2], p[1]);
            EXPECT_GT(p[2], 120);
        }
        for (auto [x, y] : c.grassPixels) {
            SCOPED_TRACE(testing::Message() << "grass band at " << x << ", " << y);
            const auto p = at(x, y);
            EXPECT_GT(p[1], p[2]);
            EXPECT_GT(p[1], 100);
        }
        cache.removeTextureForKey(path);
    }
    fs::remove_all(dir);
}

TEST(DesktopKeys, F11SwitchesFullScreenUnlessTheAppLocksItsWindow) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "not locked");
        LockingApp::locked = locked;
        std::ostringstream log;
        Runner runner({.start = "CornerProbe", .events = &log, .app = lockingApp()});
        ASSERT_TRUE(runner.start()) << runner.error();
        // A held F11 switches once; its repeats and its release do nothing more.
        run(runner, "key F11 down\nframes 30\nkey F11 up\nkey F11\n");
        const auto switches = lines(log.str(), "fullscreen");
        if (locked) {
            EXPECT_TRUE(switches.empty());
            EXPECT_FALSE(runner.fullscreen());
        } else {
            ASSERT_EQ(switches.size(), 2u);
            EXPECT_EQ(switches[0]["on"], true);
            EXPECT_EQ(switches[1]["on"], false);
        }
    }
    LockingApp::locked = false;
}

// The window host itself, on SDL's dummy video driver: the mouse through the letter-box,
// F11 in and out of full screen (the window takes the display's size and then its own
// back), and F11 under the lock.
TEST(WindowHost, TheMouseGoesThroughTheLetterBoxAndF11KeepsTheSizesRight) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    auto* director = engine::Director::getInstance();
    director->reset();
    director->runWithScene(sceneOf<CornerProbe>());
    LockingApp app;
    LockingApp::locked = false;
    {
        std::unique_ptr<platform::sdl::WindowHost> host = platform::sdl::WindowHost::create({1366, 768, false});
        ASSERT_TRUE(host);
        std::vector<Vec2> touches;
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
            touches.push_back(t->getLocation());
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);

        auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
        auto mouse = [&](Uint32 type, int x, int y) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            push(e);
        };
        auto key = [&](SDL_Keycode k) {
            for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event e{};
                e.type = type;
                e.key.keysym.sym = k;
                e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
                push(e);
            }
        };
        auto size = [&] {
            int w = 0, h = 0;
            SDL_GetWindowSize(host->window(), &w, &h);
            return engine::Size{float(w), float(h)};
        };

        // The picture is 461 x 768 at x 452: its top left corner, and a click on the left band.
        mouse(SDL_MOUSEBUTTONDOWN, 452, 0);
        mouse(SDL_MOUSEBUTTONUP, 452, 0);
        mouse(SDL_MOUSEBUTTONDOWN, 30, 767);
        mouse(SDL_MOUSEBUTTONUP, 30, 767);
        ASSERT_TRUE(host->frame(1 / 60.0f));
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[0], (Vec2{0, 1280}));
        EXPECT_NEAR(touches[1].x, 0, 1e-3);
        EXPECT_NEAR(touches[1].y, 1280.0f / 768, 1e-3);

        SDL_Rect display{};
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
        key(SDLK_F11);
        ASSERT_TRUE(host->frame(1 / 60.0f));
        EXPECT_TRUE(host->isFullscreen());
        EXPECT_EQ(size(), (engine::Size{float(display.w), float(display.h)}));
        EXPECT_EQ(director->getFrameSize(), size());
        key(SDLK_F11);
        ASSERT_TRUE(host->frame(1 / 60.0f));
        EXPECT_FALSE(host->isFullscreen());
        EXPECT_EQ(size(), (engine::Size{1366, 768}));

        // Locked, F11 does nothing; the close button still closes.
        LockingApp::locked = true;
        key(SDLK_F11);
        ASSERT_TRUE(host->frame(1 / 60.0f));
        EXPECT_FALSE(host->isFullscreen());
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(host->window());
        push(close);
        EXPECT_FALSE(host->frame(1 / 60.0f));
        director->getEventDispatcher()->removeEventListener(listener.get());
    }
    LockingApp::locked = false;
    director->reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
