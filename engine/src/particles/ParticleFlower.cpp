#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The flower's own picture until a caller replaces it: a soft white dot, 32 texels wide,
// tinted by the particle colours. Made once and kept for the whole run.
Texture* flowerDot() {
    static Texture* dot = [] {
        constexpr int kSide = 32;
        std::vector<std::uint8_t> px(size_t(kSide) * kSide * 4);
        const float r = kSide / 2.0f;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r) / r;
                std::uint8_t* p = &px[(size_t(y) * kSide + size_t(x)) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = std::uint8_t(std::clamp(1.0f - d, 0.0f, 1.0f) * std::clamp(1.0f - d, 0.0f, 1.0f) * 255.0f);
            }
        auto* t = new Texture(kSide, kSide, std::move(px));
        t->retain();  // never released: it outlives every renderer's device copy slot
        return t;
    }();
    return dot;
}

} // namespace

ParticleFlower::ParticleFlower() {
    setTotalParticles(250);
    setDuration(DURATION_INFINITY);
    setEmitterMode(Mode::GRAVITY);
    setGravity({0, 0});
    setSpeed(80);
    setSpeedVar(10);
    setRadialAccel(-60);
    setRadialAccelVar(0);
    setTangentialAccel(15);
    setTangentialAccelVar(0);
    setAngle(90);
    setAngleVar(360);
    const Size win = Director::getInstance()->getWinSize();
    setPosition({win.width / 2, win.height / 2});
    setPosVar({0, 0});
    setLife(4);
    setLifeVar(1);
    setStartSize(30);
    setStartSizeVar(10);
    setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
    setStartColor({0.5f, 0.5f, 0.5f, 1.0f});
    setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
    setEndColor({0, 0, 0, 1});
    setEndColorVar({0, 0, 0, 0});
    setEmissionRate(float(getTotalParticles()) / getLife());
    setBlendAdditive(true);
    setTexture(RefPtr<Texture>(flowerDot()));
    resetSystem();
}

RefPtr<ParticleFlower> ParticleFlower::create() { return make<ParticleFlower>(); }

} // namespace engine
