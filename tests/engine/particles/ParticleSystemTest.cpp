// Particle systems: reading particle files, emission over time, the end of the emission
// and auto-removal, motion in both emitter modes, drawing, the flower preset, and the
// scenes' lrand48() sequence left alone.

#include "ParticleTestSupport.hpp"

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>

using engine::BlendFunc;
using engine::Color4F;
using engine::make;
using engine::ParticleFlower;
using engine::ParticleSystem;
using engine::RefPtr;
using engine::Vec2;

namespace {

using particletest::ParticleTest;
using particletest::RecordingRenderer;

// A system made in code with every variance at 0, emitting `rate` a second.
RefPtr<ParticleSystem> plainSystem(int total, float life, float rate) {
    // Tests that change birth values such as speed, size or life after this helper returns call
    // resetSystem() again, so that the first particle is born with the new values.
    auto s = make<ParticleSystem>();
    s->setTotalParticles(total);
    s->setLife(life);
    s->setEmissionRate(rate);
    s->setStartSize(10);
    // With this constant as the end size a particle keeps its start size, so sizes stay at 10
    // unless a test sets something else.
    s->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    s->resetSystem();
    return s;
}

// The channels are checked one by one with a tolerance, because colours come out of float
// arithmetic. EXPECT does not stop at the first mismatch, so a wrong colour shows every channel
// that is off.
void expectColor(Color4F got, Color4F want, float tol = 1e-4f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.a, want.a, tol);
}

// --- files ------------------------------------------------------------------------

TEST_F(ParticleTest, FileGivesEveryKey) {
    // The numbers in the table mirror the keys of full.plist, so a change to that file must be
    // made here too. The rate is derived, not read: 40 particles over 0.8 s of life give 50 a
    // second, and the life variance of 0.1 plays no part.
    auto s = ParticleSystem::create("particles/full.plist");
    struct Row { const char* what; float got, want; };
    const Row rows[] = {
        {"total", float(s->getTotalParticles()), 40},    {"duration", s->getDuration(), 0.5f},
        {"life", s->getLife(), 0.8f},                     {"lifeVar", s->getLifeVar(), 0.1f},
        {"rate = total / life", s->getEmissionRate(), 50},
        {"speed", s->getSpeed(), 120},                    {"speedVar", s->getSpeedVar(), 20},
        {"angle", s->getAngle(), 90},                     {"angleVar", s->getAngleVar(), 30},
        {"startSize", s->getStartSize(), 24},             {"startSizeVar", s->getStartSizeVar(), 4},
        {"endSize", s->getEndSize(), 8},                  {"endSizeVar", s->getEndSizeVar(), 2},
        {"startSpin", s->getStartSpin(), 10},             {"startSpinVar", s->getStartSpinVar(), 5},
        {"endSpin", s->getEndSpin(), 180},                {"endSpinVar", s->getEndSpinVar(), 15},
        {"gravity x", s->getGravity().x, 5},              {"gravity y", s->getGravity().y, -200},
        {"radial", s->getRadialAccel(), -30},             {"radialVar", s->getRadialAccelVar(), 3},
        {"tangential", s->getTangentialAccel(), 12},      {"tangentialVar", s->getTangentialAccelVar(), 2},
        {"source x", s->getSourcePosition().x, 100},      {"source y", s->getSourcePosition().y, 200},
        {"posVar x", s->getPosVar().x, 7},                {"posVar y", s->getPosVar().y, 9},
    };
    // Every row fails on this same source line, so the printed name is what tells them apart.
    for (const Row& r : rows) EXPECT_FLOAT_EQ(r.got, r.want) << r.what;
    expectColor(s->getStartColor(), {1, 0.5f, 0.25f, 1});
    expectColor(s->getStartColorVar(), {0.1f, 0.2f, 0.3f, 0});
    expectColor(s->getEndColor(), {0, 0.75f, 1, 0});
    expectColor(s->getEndColorVar(), {0.05f, 0, 0, 0.5f});
    EXPECT_EQ(s->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_TRUE(s->isYCoordFlipped());
    EXPECT_TRUE(s->isActive());
    // "dot.png" is not a resource path: it is found beside the file.
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->path(), "particles/dot.png");
    EXPECT_TRUE(eventLines("log").empty()) << events.str();

    // The second file covers what the first cannot: the radius-mode keys, an endless duration, and
    // the values used where a key is absent.
    auto r = ParticleSystem::create("particles/radius.plist");
    EXPECT_EQ(r->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_FLOAT_EQ(r->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_FLOAT_EQ(r->getStartRadius(), 150);
    EXPECT_FLOAT_EQ(r->getStartRadiusVar(), 10);
    EXPECT_FLOAT_EQ(r->getEndRadius(), 20);
    EXPECT_FLOAT_EQ(r->getEndRadiusVar(), 5);
    EXPECT_FLOAT_EQ(r->getRotatePerSecond(), 90);
    EXPECT_FLOAT_EQ(r->getRotatePerSecondVar(), 15);
    EXPECT_FLOAT_EQ(r->getEmissionRate(), 20);
    EXPECT_EQ(r->getBlendFunc(), BlendFunc::NORMAL);
    EXPECT_FALSE(r->isYCoordFlipped());
    // Absent keys: white, opaque colours and the end size equal to the start size.
    expectColor(r->getStartColor(), {1, 1, 1, 1});
    expectColor(r->getStartColorVar(), {0, 0.25f, 0, 0});  // the other spelling of the variance keys
    // The getter hands back the marker constant itself; it is not replaced by the start size when
    // the file is read.
    EXPECT_FLOAT_EQ(r->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    ASSERT_NE(r->getTexture(), nullptr);
    EXPECT_EQ(r->getTexture(), s->getTexture());  // one picture in the cache, by its resource path
}

TEST_F(ParticleTest, BadFileGivesOneLogLineAndAnEmptySystem) {
    // `inLog` is the piece of the path that the report must contain, so that a reader of the log
    // can tell which file failed.
    struct Case { const char* path; const char* inLog; };
    const Case cases[] = {
        {"particles/nothing_here.plist", "nothing_here.plist"},
        {"particles/malformed.plist", "malformed.plist"},
        {"particles/array.plist", "array.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Empties the log of the previous pass; otherwise the count of one report below would
        // include the earlier files.
        events.str({});
        auto s = ParticleSystem::create(c.path);
        ASSERT_NE(s, nullptr);
        // One report: a "missing" event (with its debug line) or one log line.
        auto logs = eventLines("log");
        // Both kinds of report go into one list, so the same checks serve every case. A file
        // reported in both ways would count two and fail.
        for (auto& m : eventLines("missing")) logs.push_back(m);
        // This has to be an ASSERT, since the next line reads logs[0].
        ASSERT_EQ(logs.size(), 1u) << events.str();
        EXPECT_NE(logs[0].find(c.inLog), std::string::npos) << logs[0];
        // A failed load still returns a usable object: inactive, with a total of 0, and already
        // finished. Callers can update and draw it without a check, and auto-removal can take it
        // out of the tree.
        EXPECT_FALSE(s->isActive());
        EXPECT_EQ(s->getTotalParticles(), 0);
        RecordingRenderer renderer;
        step(*s, 30);
        s->draw(renderer, {}, 255);
        EXPECT_EQ(s->getParticleCount(), 0);
        EXPECT_TRUE(renderer.calls.empty());
        EXPECT_TRUE(s->isFinished());
    }
}

TEST_F(ParticleTest, MissingTextureIsReportedAndTheSystemStillRuns) {
    auto s = ParticleSystem::create("particles/full.plist");
    // Clears what loading the file may have logged, so the count below belongs to none.png alone.
    events.str({});
    engine::TextureCache::instance().removeAllTextures();
    // A picture that cannot be loaded gives null, and setTexture takes that null in place of the
    // picture from the file.
    s->setTexture(engine::TextureCache::instance().addImage("particles/none.png"));
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(eventLines("missing").size(), 1u);
    // Emission does not depend on the picture: 10 frames at 50 a second give about 8 particles,
    // all well short of their shortest life of 0.7 s.
    step(*s, 10);
    EXPECT_GT(s->getParticleCount(), 0);
    RecordingRenderer renderer;
    s->draw(renderer, {}, 255);
    EXPECT_TRUE(renderer.calls.empty());  // no picture, nothing drawn
}

// --- emission ------------------------------------------------------------------------

TEST_F(ParticleTest, EmitsAtItsRateUpToItsTotal) {
    // While nothing has died yet, the count wanted is rate times seconds, where the rate is total
    // / life: 20 over 10 s is 2 a second, so 6 after 3 s.
    struct Case { int total; float life; float seconds; int want; };
    const Case cases[] = {
        {100, 10, 1, 10},   // 10 a second
        {100, 2, 1, 50},    // 50 a second
        {20, 10, 3, 6},     // 2 a second
        {10, 5, 3, 6},      // 2 a second, still below the total
        {10, 0.5f, 2, 10},  // 20 a second would be more than 10 alive: held at the total
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " over " << c.life << " s, after " << c.seconds << " s");
        auto s = plainSystem(c.total, c.life, float(c.total) / c.life);
        // Turns seconds into frames. Rounding keeps a product that lands just under a whole number
        // from losing a frame.
        step(*s, int(std::lround(c.seconds * 60)));
        // The slack of 1 is for a particle that falls due right at the edge of a frame. The total
        // in the next check is a hard limit and gets no slack.
        EXPECT_NEAR(s->getParticleCount(), c.want, 1);
        EXPECT_LE(s->getParticleCount(), c.total);
    }
}

TEST_F(ParticleTest, DurationEndsTheEmissionAndParticlesLiveOut) {
    auto s = plainSystem(100, 0.5f, 50);
    // Setting the duration needs no new reset here, since no frame has run yet.
    s->setDuration(0.2f);
    step(*s, 12);  // 0.2 s
    EXPECT_FALSE(s->isActive());
    // The count may be off by one from the ideal 50 * 0.2 = 10, so it is kept and the next check
    // compares against the real number exactly.
    const int emitted = s->getParticleCount();
    EXPECT_NEAR(emitted, 10, 1);
    step(*s, 6);
    EXPECT_EQ(s->getParticleCount(), emitted);  // no new ones, none dead yet
    step(*s, 30);                               // 0.8 s in all: every one is older than 0.5 s
    EXPECT_EQ(s->getParticleCount(), 0);
    EXPECT_TRUE(s->isFinished());
}

TEST_F(ParticleTest, EndlessSystemNeverStops) {
    auto s = plainSystem(30, 1, 60);  // more than 30 alive would need: held full
    s->setDuration(ParticleSystem::DURATION_INFINITY);
    step(*s, 600);
    EXPECT_TRUE(s->isActive());
    EXPECT_NEAR(s->getParticleCount(), 30, 1);
    // The elapsed time goes on counting although there is no end to reach: 600 frames are 10 s.
    // The tolerance absorbs the rounding of 600 float additions.
    EXPECT_NEAR(s->getElapsed(), 10.0f, 0.01f);
}

TEST_F(ParticleTest, StopLetsParticlesDieAndResetStartsAgain) {
    auto s = plainSystem(100, 1, 30);
    s->setDuration(0.5f);
    // A third of a second at 30 a second gives about 10 particles, with the emission still short
    // of its 0.5 s, so it is stopSystem() that ends it.
    step(*s, 20);
    const int before = s->getParticleCount();
    ASSERT_GT(before, 5);
    s->stopSystem();
    EXPECT_FALSE(s->isActive());
    // Now 30 frames in, the oldest particle is about 0.5 s old and its life is 1 s.
    step(*s, 10);
    EXPECT_EQ(s->getParticleCount(), before);  // none born, none old enough to die
    // At 70 frames, about 1.17 s, particles born in the first 0.17 s have died and the later ones
    // are still alive, hence fewer but not necessarily none.
    step(*s, 40);
    EXPECT_LT(s->getParticleCount(), before);

    // A reset discards the living particles at once and puts the elapsed time back to 0, besides
    // making the system active again.
    s->resetSystem();
    EXPECT_TRUE(s->isActive());
    EXPECT_EQ(s->getParticleCount(), 0);
    EXPECT_FLOAT_EQ(s->getElapsed(), 0);
    // 24 frames are 0.4 s, giving 30 * 0.4 = 12 particles. Had the clock kept the 0.33 s from
    // before the reset, the emission would already be over.
    step(*s, 24);  // the duration runs again from its start: 0.5 s of emission
    EXPECT_TRUE(s->isActive());
    EXPECT_NEAR(s->getParticleCount(), 12, 1);
    step(*s, 1200);
    EXPECT_TRUE(s->isFinished());
}

// A system in a running scene, so the director's frames update it.
class ParticleSceneTest : public ParticleTest {
protected:
    // The common set-up goes first, so the scene is handed to the director after it and not
    // before.
    void SetUp() override {
        ParticleTest::SetUp();
        layer = engine::Layer::create();
        auto scene = engine::Scene::create();
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
    }
    // Drives whole director frames, for systems that sit in the scene; step() is for systems
    // updated on their own.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(kDt);
    }
    RefPtr<engine::Layer> layer;
};

// Raises a counter owned by the test when it is freed. The counter must outlive the system,
// because the destructor writes through the pointer.
class CountedSystem : public ParticleSystem {
public:
    explicit CountedSystem(int* destroyed) : destroyed_(destroyed) {}
    ~CountedSystem() override { ++*destroyed_; }

private:
    int* destroyed_;
};

TEST_F(ParticleSceneTest, AutoRemovalLeavesTheParentOnceEverythingIsDone) {
    for (bool autoRemove : {true, false}) {
        SCOPED_TRACE(autoRemove ? "auto-removal on" : "auto-removal off");
        int destroyed = 0;
        {
            // The inner block drops this handle, leaving the layer as the owner. With the handle
            // still held, removal from the layer would not destroy the system and the counter
            // would stay 0.
            auto s = make<CountedSystem>(&destroyed);
            s->setTotalParticles(50);
            s->setLife(0.5f);
            s->setEmissionRate(50);
            s->setDuration(0.2f);
            s->setAutoRemoveOnFinish(autoRemove);
            s->resetSystem();
            layer->addChild(s, 3);
        }
        // A raw pointer, so that watching the system does not keep it alive. It may be used only
        // while `destroyed` is 0, which is why the auto-removal branch below does not touch it.
        auto* s = static_cast<ParticleSystem*>(layer->getChildren().back().get());
        // 20 frames are 0.33 s: past the 0.2 s of emission, but before the first particle reaches
        // its life of 0.5 s.
        frames(20);  // emission over, particles still alive
        ASSERT_EQ(destroyed, 0);
        EXPECT_FALSE(s->isActive());
        EXPECT_GT(s->getParticleCount(), 0);
        EXPECT_EQ(s->getParent(), layer.get());
        // The last births are at about 0.2 s and live 0.5 s, so everything is over by about 0.7 s,
        // well inside the 1 s run so far.
        frames(40);  // 1 s: the last particle died
        if (autoRemove) {
            EXPECT_EQ(destroyed, 1);
            EXPECT_EQ(layer->getChildrenCount(), 0u);
        } else {
            EXPECT_EQ(destroyed, 0);
            EXPECT_EQ(s->getParent(), layer.get());
            EXPECT_EQ(s->getParticleCount(), 0);
            // Frees the system while `destroyed` is still in scope. Left in the layer, it would
            // later write to a counter that no longer exists.
            layer->removeAllChildren();
            EXPECT_EQ(destroyed, 1);
        }
    }
}

TEST_F(ParticleSceneTest, BurstFromAMissingFileRemovesItself) {
    // This handle is kept on purpose: it keeps the system alive after the layer lets go, so that
    // its parent can still be read.
    auto s = ParticleSystem::create("particles/nothing_here.plist");
    s->setAutoRemoveOnFinish(true);
    layer->addChild(s, 3);
    // One frame is enough, since a system from a missing file counts as finished from the start.
    frames(1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(s->getParent(), nullptr);
}

// --- motion ---------------------------------------------------------------------------

TEST_F(ParticleTest, ParticlesMoveByTheirMode) {
    // Semi-implicit steps of 1/60 s: after n steps under a constant acceleration a from rest,
    // the distance is a * dt^2 * n (n + 1) / 2.
    const float dt = kDt;
    // Velocity is updated before position, so the sum runs slightly ahead of the textbook a * t^2
    // / 2: for -100 over 60 steps it gives -50.83, not -50.
    auto fromRest = [dt](float a, int n) { return a * dt * dt * float(n) * float(n + 1) / 2; };
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> setup;
        int steps;
        Vec2 want;
        float tol;
    };
    // In the radial case the particle sits exactly on the source in its first step and has no
    // outward direction yet, so the pull acts for 59 of the 60 steps: 10 from its speed plus about
    // 49.17 from the acceleration.
    const Case cases[] = {
        {"gravity pulls down", [](ParticleSystem& s) { s.setGravity({0, -100}); }, 60, {0, fromRest(-100, 60)}, 0.01f},
        {"speed along the angle (90 = up)",
         [](ParticleSystem& s) { s.setSpeed(100); s.setAngle(90); }, 30, {0, 50}, 0.01f},
        {"angle 180 = left", [](ParticleSystem& s) { s.setSpeed(60); s.setAngle(180); }, 60, {-60, 0}, 0.01f},
        {"radial acceleration pushes away from the source",
         [](ParticleSystem& s) { s.setSpeed(10); s.setRadialAccel(100); }, 60, {10 + fromRest(100, 59), 0}, 0.05f},
        {"born at the source position",
         [](ParticleSystem& s) { s.setSourcePosition({30, -20}); }, 10, {30, -20}, 0.001f},
        {"radius mode circles the source counter-clockwise, radius running to its end",
         [](ParticleSystem& s) {
             // Thirty steps are half of the 1 s life set here: the radius has shrunk from 100 to
             // 50 and the particle has turned 90 * 0.5 = 45 degrees, which is the 0.25 * pi in the
             // expected position.
             s.setEmitterMode(ParticleSystem::Mode::RADIUS);
             s.setStartRadius(100);
             s.setEndRadius(0);
             s.setRotatePerSecond(90);
             s.setLife(1);
         },
         30, {50 * std::cos(0.25f * 3.14159265f), 50 * std::sin(0.25f * 3.14159265f)}, 0.05f},
        {"radius mode, end radius equal to the start",
         [](ParticleSystem& s) {
             // The radius stays at 100. A rate of -90 turns clockwise, so after 1 s the particle
             // is straight below the source: (10, 10 - 100). The life of 2 s keeps it alive at
             // that moment.
             s.setEmitterMode(ParticleSystem::Mode::RADIUS);
             s.setStartRadius(100);
             s.setEndRadius(ParticleSystem::START_RADIUS_EQUAL_TO_END_RADIUS);
             s.setRotatePerSecond(-90);
             s.setSourcePosition({10, 10});
             s.setLife(2);
         },
         60, {10, -90}, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At 1000 a second about 16 births fall due in one frame, and the total of 1 lets a single
        // one through.
        auto s = plainSystem(1, 10, 1000);  // one particle, born in the first step
        c.setup(*s);
        s->resetSystem();
        step(*s, c.steps);
        // An ASSERT, because the next lines index the first particle.
        ASSERT_EQ(s->getParticleCount(), 1);
        EXPECT_NEAR(s->particles()[0].pos.x, c.want.x, c.tol);
        EXPECT_NEAR(s->particles()[0].pos.y, c.want.y, c.tol);
    }

    // Tangential acceleration turns a particle flying right counter-clockwise (upward).
    auto t = plainSystem(1, 10, 1000);
    t->setSpeed(50);
    t->setTangentialAccel(80);
    t->resetSystem();
    step(*t, 30);
    // Only the direction is checked: the push turns along with the particle's position around the
    // source, so the path has no simple closed form.
    EXPECT_GT(t->particles()[0].pos.y, 1.0f);
}

TEST_F(ParticleTest, SizeColourAndSpinRunFromStartToEnd) {
    auto s = plainSystem(1, 1, 1000);
    s->setStartSize(10);
    s->setEndSize(30);
    s->setStartColor({1, 0, 0, 1});
    s->setEndColor({0, 0, 1, 0});
    s->setStartSpin(0);
    s->setEndSpin(90);
    // Without this end a new particle would be born as soon as the first one died, and the count
    // of 0 at the bottom could not be reached.
    s->setDuration(0.05f);  // this one particle only
    s->resetSystem();
    step(*s, 30);  // half its life
    ASSERT_EQ(s->getParticleCount(), 1);
    const auto& p = s->particles()[0];
    // Halfway through the life each value is the mean of its two ends: (10 + 30) / 2 = 20 here,
    // and 45 degrees of spin below.
    EXPECT_NEAR(p.size, 20, 0.01f);
    expectColor(p.color, {0.5f, 0, 0.5f, 0.5f}, 0.001f);
    EXPECT_NEAR(p.rotation, 45, 0.01f);
    // 61 steps in all, one more than the 1 s life, so rounding cannot leave the particle alive by
    // a hair. The reference `p` must not be read after this.
    step(*s, 31);
    EXPECT_EQ(s->getParticleCount(), 0);
}

TEST_F(ParticleTest, VariancesSpreadParticlesWithinTheirRange) {
    // 24000 a second is 400 a frame, more than the total, so all 200 are born in the single step
    // and can be checked right after birth.
    auto s = plainSystem(200, 10, 24000);
    s->setPosVar({20, 5});
    s->setLifeVar(2);
    s->setStartSizeVar(4);
    s->resetSystem();
    step(*s, 1);
    ASSERT_EQ(s->getParticleCount(), 200);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& p : s->particles()) {
        EXPECT_LE(std::fabs(p.start.x), 20.0f);
        EXPECT_LE(std::fabs(p.start.y), 5.0f);
        // A variance reaches to both sides of its base value: 10 plus or minus 4 gives sizes from
        // 6 to 14.
        EXPECT_GE(p.size, 6.0f - 1e-4f);
        EXPECT_LE(p.size, 14.0f + 1e-4f);
        // Lives are drawn from 10 plus or minus 2, and the step that gave birth has already used
        // up one frame, so the lower limit is a frame below 8.
        EXPECT_GE(p.timeToLive, 8.0f - kDt - 1e-4f);
        EXPECT_LE(p.timeToLive, 12.0f);
        minX = std::min(minX, p.start.x);
        maxX = std::max(maxX, p.start.x);
    }
    // The possible width is 40, from -20 to 20. The range checks above would also pass with every
    // particle at 0; this one would not.
    EXPECT_GT(maxX - minX, 30.0f);  // really spread, not all in one place
}

TEST_F(ParticleTest, ParticlesLiveInTheNodesSpace) {
    auto s = plainSystem(1, 10, 1000);
    s->setSpeed(60);
    s->resetSystem();
    step(*s, 60);
    const Vec2 before = s->particles()[0].pos;
    s->setPosition({500, 500});
    EXPECT_EQ(s->particles()[0].pos, before);  // the particle moves with the node
    RecordingRenderer renderer;
    // Any picture will do, but there must be one, since a system without a texture draws nothing.
    s->setTexture(make<engine::Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}));
    // visit() applies the node's own position, which the direct draw() calls in the other tests
    // leave to the transform they pass in.
    s->visit(renderer, {}, 255);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& v = renderer.calls[0].vertices;
    // Corners 0 and 3 lie opposite each other, so their midpoint is the centre of the quad
    // whatever its size.
    EXPECT_NEAR((v[0].position.x + v[3].position.x) / 2, 500 + before.x, 0.01f);
    EXPECT_NEAR((v[0].position.y + v[3].position.y) / 2, 500 + before.y, 0.01f);
}

// --- drawing -------------------------------------------------------------------------

TEST_F(ParticleTest, DrawsOneQuadAParticleInOneBatch) {
    auto s = plainSystem(3, 10, 1000);
    s->setStartSize(10);
    s->setStartColor({1, 0.5f, 0, 1});
    s->setBlendAdditive(true);
    auto tex = make<engine::Texture>(4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255));  // 2:1 picture
    s->setTexture(tex);
    // Start and end spin are equal, so the angle is 90 degrees at any age and the corner positions
    // can be computed by hand.
    s->setStartSpin(90);
    s->setEndSpin(90);
    s->resetSystem();
    step(*s, 1);
    ASSERT_EQ(s->getParticleCount(), 3);

    RecordingRenderer renderer;
    s->draw(renderer, engine::AffineTransform{1, 0, 0, 1, 100, 100}, 128);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& call = renderer.calls[0];
    EXPECT_EQ(call.texture, tex.get());
    EXPECT_EQ(call.blend, BlendFunc::ADDITIVE);
    // Three particles with 4 corners and 6 indices (two triangles) each, together in the one call.
    ASSERT_EQ(call.vertices.size(), 12u);
    ASSERT_EQ(call.indices.size(), 18u);
    // 10 wide, 5 high, turned a quarter clockwise about (100, 100): the bottom-left corner
    // (-5, -2.5) lands at (-2.5, 5).
    EXPECT_NEAR(call.vertices[0].position.x, 97.5f, 0.01f);
    EXPECT_NEAR(call.vertices[0].position.y, 105.0f, 0.01f);
    // Texture coordinates run downward, so the bottom-left corner of the quad takes v = 1 and
    // corner 2, the top-left, takes v = 0.
    EXPECT_EQ(call.vertices[0].uv, (Vec2{0, 1}));
    EXPECT_EQ(call.vertices[2].uv, (Vec2{0, 0}));
    // Half intensity becomes 128 after rounding 127.5. The opacity of 128 goes into alpha alone;
    // red stays at 255 and is not scaled by it.
    EXPECT_EQ(call.vertices[0].color, (engine::Color4B{255, 128, 0, 128}));  // alpha carries the opacity

    s->setYCoordFlipped(true);
    renderer.calls.clear();
    s->draw(renderer, {}, 255);
    // Flipping swaps the v values: the corner that had v = 1 now has 0. at() throws if nothing was
    // drawn, where [] would read past the end.
    EXPECT_EQ(renderer.calls.at(0).vertices[0].uv, (Vec2{0, 0}));

    renderer.calls.clear();
    s->resetSystem();  // no particles
    s->draw(renderer, {}, 255);
    EXPECT_TRUE(renderer.calls.empty());
}

// --- the flower preset ---------------------------------------------------------------------

TEST_F(ParticleTest, FlowerPresetValues) {
    // The rate again follows from total / life, 250 / 4 = 62.5, and the position of (384, 640) is
    // the middle of a 768 by 1280 window.
    auto f = ParticleFlower::create();
    struct Row { const char* what; float got, want; };
    const Row rows[] = {
        {"total", float(f->getTotalParticles()), 250},   {"duration", f->getDuration(), -1},
        {"gravity x", f->getGravity().x, 0},              {"gravity y", f->getGravity().y, 0},
        {"speed", f->getSpeed(), 80},                     {"speedVar", f->getSpeedVar(), 10},
        {"radial", f->getRadialAccel(), -60},             {"radialVar", f->getRadialAccelVar(), 0},
        {"tangential", f->getTangentialAccel(), 15},      {"tangentialVar", f->getTangentialAccelVar(), 0},
        {"angle", f->getAngle(), 90},                     {"angleVar", f->getAngleVar(), 360},
        {"posVar x", f->getPosVar().x, 0},                {"posVar y", f->getPosVar().y, 0},
        {"life", f->getLife(), 4},                        {"lifeVar", f->getLifeVar(), 1},
        {"startSize", f->getStartSize(), 30},             {"startSizeVar", f->getStartSizeVar(), 10},
        {"endSize", f->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE},
        {"rate", f->getEmissionRate(), 62.5f},
        {"x: window centre", f->getPositionX(), 384},     {"y: window centre", f->getPositionY(), 640},
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(r.got, r.want) << r.what;
    EXPECT_EQ(f->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    expectColor(f->getStartColor(), {0.5f, 0.5f, 0.5f, 1});
    expectColor(f->getStartColorVar(), {0.5f, 0.5f, 0.5f, 0.5f});
    expectColor(f->getEndColor(), {0, 0, 0, 1});
    expectColor(f->getEndColorVar(), {0, 0, 0, 0});
    EXPECT_TRUE(f->isBlendAdditive());
    EXPECT_TRUE(f->isActive());
    EXPECT_NE(f->getTexture(), nullptr);
}

TEST_F(ParticleTest, FlowerAsAShortSparkle) {
    // The painting page's use: a tenth of a second at the preset's own rate, reset to fire.
    auto f = ParticleFlower::create();
    // Changing life and total after creation leaves the rate alone: it stays 62.5, although 10 /
    // 0.1 would be 100.
    f->setLife(0.1f);
    f->setDuration(0.1f);
    f->setTotalParticles(10);
    // create() returns the flower already emitting, so it has to be stopped to wait for its reset.
    f->stopSystem();
    step(*f, 30);
    EXPECT_EQ(f->getParticleCount(), 0);  // stopped: nothing until reset
    EXPECT_FLOAT_EQ(f->getEmissionRate(), 62.5f);

    // With long lives, every star of one burst is still there to count.
    f->setLifeVar(0);
    // A life of 5 s with no variance outlasts the half second stepped below.
    f->setLife(5);
    f->resetSystem();
    step(*f, 30);
    EXPECT_FALSE(f->isActive());
    // 0.1 s at 62.5 a second is 6.25 births, so 6 whole ones, below the total of 10.
    EXPECT_EQ(f->getParticleCount(), 6);

    // The preset's life variance with a 0.1 s life: lives drawn below 0 die at once.
    f->setLife(0.1f);
    // Lives now range from 0.1 - 1 = -0.9 to 1.1 s. After a step, a particle with no time left
    // must not remain in the list.
    f->setLifeVar(1);
    f->resetSystem();
    step(*f, 1);
    for (const auto& p : f->particles()) EXPECT_GT(p.timeToLive, 0.0f);
    // Two seconds cover the 0.1 s of emission plus the longest possible life of 1.1 s.
    step(*f, 120);
    EXPECT_TRUE(f->isFinished());
}

// --- randomness -------------------------------------------------------------------------

TEST_F(ParticleTest, ParticlesLeaveTheScenesRandomSequenceAlone) {
    // Records the first five numbers of the sequence, then seeds again with the same value. If
    // creating, updating or drawing a system drew from it, the numbers read at the end would be
    // shifted.
    srand48(42);
    long expected[5];
    for (long& v : expected) v = lrand48();

    srand48(42);
    auto flower = ParticleFlower::create();
    auto file = ParticleSystem::create("particles/full.plist");
    auto radius = ParticleSystem::create("particles/radius.plist");
    RecordingRenderer renderer;
    for (int i = 0; i < 120; ++i) {
        // The cast gives the braced list one element type; a ParticleFlower pointer beside
        // ParticleSystem pointers would not compile here.
        for (ParticleSystem* s : {static_cast<ParticleSystem*>(flower.get()), file.get(), radius.get()}) {
            s->update(kDt);
            s->draw(renderer, {}, 255);
        }
    }
    // Makes sure particles were really born, since an idle system would pass the comparison
    // without proving anything.
    ASSERT_GT(flower->getParticleCount(), 0);
    for (long v : expected) EXPECT_EQ(lrand48(), v);
}

TEST_F(ParticleTest, OwnGeneratorRepeatsFromItsSeed) {
    auto run = [] {
        // The generator is seeded through the class, not through one system, so each run seeds it
        // before creating its flower.
        ParticleSystem::seedRandom(7);
        auto f = ParticleFlower::create();
        // Half a second at 62.5 a second gives about 31 particles, none of them dead, as the
        // shortest life is 3 s.
        for (int i = 0; i < 30; ++i) f->update(kDt);
        std::vector<float> xs;
        for (const auto& p : f->particles()) xs.push_back(p.pos.x);
        return xs;
    };
    const auto a = run(), b = run();
    ASSERT_GT(a.size(), 10u);
    // Exact float equality is intended: the same seed and the same steps must repeat bit for bit.
    EXPECT_EQ(a, b);
    // Guards against a generator that returns one constant value, which would also make both runs
    // equal.
    EXPECT_NE(a.front(), a.back());
}

} // namespace
