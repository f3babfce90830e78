// The desktop host's touch input on SDL's dummy video driver: each finger of a touch screen
// is a touch of its own (ids from 1, the lowest free), fingers that moved in one round of
// window events reach all-at-once listeners together, the mouse stays touch 0, the mouse
// events SDL makes up from fingers (and the fingers it makes up from the mouse) are left
// out, and losing the focus ends every touch.

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "platform/sdl/WindowHost.hpp"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

class WindowHostTouch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        engine::Director::getInstance()->reset();
        host = platform::sdl::WindowHost::create({.width = 384, .height = 640});
        ASSERT_NE(host, nullptr);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        auto layer = engine::Layer::create();
        auto one = engine::EventListenerTouchOneByOne::create();
        one->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            log.push_back("began " + describe(t));
            return true;
        };
        one->onTouchMoved = [this](engine::Touch* t, engine::Event*) { log.push_back("moved " + describe(t)); };
        one->onTouchEnded = [this](engine::Touch* t, engine::Event*) { log.push_back("ended " + describe(t)); };
        one->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { log.push_back("cancelled " + describe(t)); };
        auto all = engine::EventListenerTouchAllAtOnce::create();
        all->onTouchesMoved = [this](const std::vector<engine::Touch*>& ts, engine::Event*) {
            std::string ids;
            for (engine::Touch* t : ts) ids += std::to_string(t->getID());
            together.push_back(ids);
        };
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(one, layer.get());
        dispatcher->addEventListenerWithSceneGraphPriority(all, layer.get());
        auto scene = engine::Scene::create();
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        host.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    static std::string describe(engine::Touch* t) {
        const engine::Vec2 p = t->getLocation();
        return std::to_string(t->getID()) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    // A finger event at a share of the window (x from the left, y from the top).
    static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void frame() { ASSERT_TRUE(host->frame(1.0f / 60)); }

    std::unique_ptr<platform::sdl::WindowHost> host;
    std::vector<std::string> log;
    std::vector<std::string> together;
};

TEST_F(WindowHostTouch, EachFingerIsATouchAndFingersMovingTogetherArriveTogether) {
    finger(SDL_FINGERDOWN, 40, 0.25f, 0.5f);  // (192, 640) in design units
    finger(SDL_FINGERDOWN, 41, 0.75f, 0.25f);
    frame();
    finger(SDL_FINGERMOTION, 40, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 41, 0.75f, 0.5f);
    frame();
    finger(SDL_FINGERMOTION, 41, 0.75f, 0.75f);  // one finger alone
    finger(SDL_FINGERMOTION, 41, 1.0f, 0.75f);   // and again in the same round
    frame();
    finger(SDL_FINGERUP, 40, 0.5f, 0.5f);
    frame();
    // A new finger takes the lowest free id; the last lifts.
    finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
    finger(SDL_FINGERUP, 41, 1.0f, 0.75f);
    frame();
    EXPECT_THAT(log, ElementsAre("began 1 192,640", "began 2 576,960", "moved 1 384,640", "moved 2 576,640",
                                 "moved 2 576,320", "moved 2 768,320", "ended 1 384,640", "began 1 384,0",
                                 "ended 2 768,320"));
    EXPECT_THAT(together, ElementsAre("12", "2", "2"));
}

TEST_F(WindowHostTouch, TheMouseStaysTouchZeroAndMadeUpEventsAreLeftOut) {
    mouse(SDL_MOUSEBUTTONDOWN, 96, 160);   // (192, 960)
    mouse(SDL_MOUSEMOTION, 192, 160);
    // What SDL makes up: mouse events from a finger, a finger from the mouse.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEMOTION, 20, 20, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONUP, 192, 320);
    mouse(SDL_MOUSEBUTTONUP, 20, 20, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_THAT(log, ElementsAre("began 0 192,960", "moved 0 384,960", "ended 0 384,640"));
}

TEST_F(WindowHostTouch, LosingTheFocusEndsEveryTouch) {
    mouse(SDL_MOUSEBUTTONDOWN, 96, 160);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(host->window());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    finger(SDL_FINGERMOTION, 5, 0.6f, 0.6f);  // a finger that was ended says nothing more
    finger(SDL_FINGERUP, 5, 0.6f, 0.6f);
    frame();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2].rfind("cancelled", 0), 0u);
    EXPECT_EQ(log[3].rfind("cancelled", 0), 0u);
    EXPECT_EQ(engine::Director::getInstance()->getEventDispatcher()->activeTouchCount(), 0u);
}

} // namespace
