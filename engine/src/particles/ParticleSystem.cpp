/*
 * Runs a particle emitter from its settings to its triangles. Settings come from setters or a
 * property list, and resetSystem starts a run with no particles. Entering the scene schedules
 * update, which emits through addParticle and then moves, ages and drops particles; draw turns
 * those left into one batch of textured quads. A particle gets its random values and per-second
 * rates at birth, so most later changes of settings reach new particles only, but update reads
 * mode_, gravity_ and sourcePosition_ afresh at every step.
 */
#include "engine/ParticleSystem.hpp"

#include "engine/Log.hpp"
#include "engine/PropertyList.hpp"
#include "engine/Resources.hpp"
#include "engine/Scheduler.hpp"
#include "engine/TextureCache.hpp"
#include "io/Utf8.hpp"
#include "particles/ParticleRandom.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A file asking for more is taken as asking for this many.
constexpr int kMaxParticles = 10000;

// Angles and spins are kept in degrees and converted only where a sine or cosine is taken.
constexpr float kRadPerDeg = std::numbers::pi_v<float> / 180.0f;

float rnd() { return particles::randomMinus1To1(); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A finite number under `key`, else the fallback.
float number(const PlistValue& dict, std::string_view key, float fallback) {
    const double v = dict.numberOr(key, fallback);
    // The limit is checked on the double, before it is narrowed. Infinity, NaN and anything of 1e9
    // or more in size give the fallback, so they cannot spread into positions and timers.
    return std::isfinite(v) && std::fabs(v) < 1e9 ? float(v) : fallback;
}

Color4F color(const PlistValue& dict, std::string_view prefix, float fallback) {
    auto channel = [&](std::string_view name) { return number(dict, std::string(prefix) + std::string(name), fallback); };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

// Files spell the variances both ways: "startColorVarianceRed" and "startColorRedVariance".
Color4F colorVariance(const PlistValue& dict, std::string_view prefix) {
    auto channel = [&](std::string_view name) {
        const std::string p(prefix), n(name);
        // The first spelling wins when both are present; the second serves as its fallback, and 0
        // as the last one.
        return number(dict, p + "Variance" + n, number(dict, p + n + "Variance", 0.0f));
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

Color4F randomColor(Color4F base, Color4F var) {
    return {clamp01(base.r + var.r * rnd()), clamp01(base.g + var.g * rnd()), clamp01(base.b + var.b * rnd()),
            clamp01(base.a + var.a * rnd())};
}

// The texture a particle file names: a resource path first, then a path relative to the
// file's own folder. Neither found: reported missing under the name as written.
RefPtr<Texture> textureFor(const std::string& name, std::string_view plistPath) {
    // A system without a texture still runs, but draw returns early.
    if (name.empty()) return nullptr;
    TextureCache& cache = TextureCache::instance();
    if (Resources::instance().exists(name)) return cache.addImage(name);
    if (auto slash = plistPath.rfind('/'); slash != std::string_view::npos) {
        // The slash is kept, so "dot.png" named by "fx/fire.plist" is looked for as "fx/dot.png".
        std::string beside = std::string(plistPath.substr(0, slash + 1)) + name;
        if (Resources::instance().exists(beside)) return cache.addImage(beside);
    }
    return cache.addImage(name);  // reports it missing
}

} // namespace

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::seedRandom(std::uint64_t seed) { particles::seedRandom(seed); }
void ParticleSystem::resetRandom() { particles::resetRandom(); }

RefPtr<ParticleSystem> ParticleSystem::createWithTotalParticles(int n) {
    auto system = make<ParticleSystem>();
    // This clamps n, so the rate below must come from totalParticles_ and not from n: asking for
    // 20000 gives 10000 particles a second.
    system->setTotalParticles(n);
    system->life_ = 1;
    system->emissionRate_ = float(system->totalParticles_) / system->life_;
    system->startSize_ = 32;
    system->endSize_ = START_SIZE_EQUAL_TO_END_SIZE;
    system->resetSystem();
    return system;
}

// A system comes back even when the file cannot be used; it then keeps the values it was
// constructed with.
RefPtr<ParticleSystem> ParticleSystem::create(std::string plistFile) {
    auto system = make<ParticleSystem>();
    // A missing or malformed file has been logged by the reader.
    if (auto dict = loadPropertyList(plistFile)) {
        if (system->initWithDictionary(*dict, plistFile)) system->resetSystem();
    }
    return system;
}

// Returns false before touching any setting if the top value is not a dictionary. Otherwise each
// missing key gets a fallback, so nothing remains from an earlier description. Living particles
// are not cleared here; create calls resetSystem for that.
bool ParticleSystem::initWithDictionary(const PlistValue& dict, std::string_view path) {
    if (!dict.asDict()) {
        log("particles %s: not a particle description (the top value is not a dictionary)",
            utf8::printable(path).c_str());
        return false;
    }
    int total = dict.intOr("maxParticles", 0);
    // setTotalParticles would clamp this too; the check is here so that the log can name the file
    // and the number it asked for.
    if (total > kMaxParticles) {
        log("particles %s: maxParticles %d is too many, using %d", utf8::printable(path).c_str(), total, kMaxParticles);
        total = kMaxParticles;
    }
    setTotalParticles(total);

    duration_ = number(dict, "duration", DURATION_INFINITY);
    // Any negative duration means endless, not just the constant itself.
    if (duration_ < 0) duration_ = DURATION_INFINITY;
    life_ = number(dict, "particleLifespan", 0);
    lifeVar_ = number(dict, "particleLifespanVariance", 0);
    // Emitting a full set per lifespan keeps the system about full: 100 particles living 2 seconds
    // need 50 a second. A lifespan of 0 gives rate 0, and update then emits nothing.
    emissionRate_ = life_ > 0 ? float(totalParticles_) / life_ : 0;

    angle_ = number(dict, "angle", 0);
    angleVar_ = number(dict, "angleVariance", 0);
    startSize_ = number(dict, "startParticleSize", 0);
    startSizeVar_ = number(dict, "startParticleSizeVariance", 0);
    endSize_ = number(dict, "finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    endSizeVar_ = number(dict, "finishParticleSizeVariance", 0);
    startSpin_ = number(dict, "rotationStart", 0);
    startSpinVar_ = number(dict, "rotationStartVariance", 0);
    endSpin_ = number(dict, "rotationEnd", 0);
    endSpinVar_ = number(dict, "rotationEndVariance", 0);
    startColor_ = color(dict, "startColor", 1);
    startColorVar_ = colorVariance(dict, "startColor");
    endColor_ = color(dict, "finishColor", 1);
    endColorVar_ = colorVariance(dict, "finishColor");

    sourcePosition_ = {number(dict, "sourcePositionx", 0), number(dict, "sourcePositiony", 0)};
    posVar_ = {number(dict, "sourcePositionVariancex", 0), number(dict, "sourcePositionVariancey", 0)};

    mode_ = dict.intOr("emitterType", 0) == 1 ? Mode::RADIUS : Mode::GRAVITY;
    gravity_ = {number(dict, "gravityx", 0), number(dict, "gravityy", 0)};
    speed_ = number(dict, "speed", 0);
    speedVar_ = number(dict, "speedVariance", 0);
    radialAccel_ = number(dict, "radialAcceleration", 0);
    radialAccelVar_ = number(dict, "radialAccelVariance", 0);
    tangentialAccel_ = number(dict, "tangentialAcceleration", 0);
    tangentialAccelVar_ = number(dict, "tangentialAccelVariance", 0);
    startRadius_ = number(dict, "maxRadius", 0);
    startRadiusVar_ = number(dict, "maxRadiusVariance", 0);
    endRadius_ = number(dict, "minRadius", 0);
    endRadiusVar_ = number(dict, "minRadiusVariance", 0);
    rotatePerSecond_ = number(dict, "rotatePerSecond", 0);
    rotatePerSecondVar_ = number(dict, "rotatePerSecondVariance", 0);

    auto factor = [&](std::string_view key, std::uint32_t fallback) {
        // A negative factor would wrap to a huge unsigned value, so it takes the fallback instead.
        const int v = dict.intOr(key, int(fallback));
        return v < 0 ? fallback : std::uint32_t(v);
    };
    blend_ = {factor("blendFuncSource", gl::SRC_ALPHA), factor("blendFuncDestination", gl::ONE_MINUS_SRC_ALPHA)};
    yFlipped_ = dict.intOr("yCoordFlipped", 0) == 1;

    setTexture(textureFor(dict.stringOr("textureFileName", ""), path));
    return true;
}

void ParticleSystem::setTexture(RefPtr<Texture> texture) { texture_ = std::move(texture); }

void ParticleSystem::setBlendAdditive(bool additive) { blend_ = additive ? BlendFunc::ADDITIVE : BlendFunc::NORMAL; }

void ParticleSystem::setTotalParticles(int n) {
    totalParticles_ = std::clamp(n, 0, kMaxParticles);
    // New particles are appended and update keeps their order, so shrinking drops the newest ones.
    if (int(particles_.size()) > totalParticles_) particles_.resize(size_t(totalParticles_));
    // Room for the full number up front means addParticle does not reallocate in the middle of a
    // run.
    particles_.reserve(size_t(totalParticles_));
}

// Only emission ends. Particles already in the air go on moving and aging in update until their
// time runs out.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::addParticle() {
    Particle p;
    const float life = std::max(0.0f, life_ + lifeVar_ * rnd());
    // Turns a total change into a rate: a size going from 30 to 10 over 4 seconds changes by -5 a
    // second. A life of 0 gets rate 0 rather than a division by zero, and the particle is dropped
    // in the same update that made it.
    const float perSecond = life > 0 ? 1.0f / life : 0.0f;
    p.timeToLive = life;

    // start stays fixed as the centre of a radius-mode orbit, even if the emitter's source moves
    // later. Gravity mode measures from the current source instead.
    p.start = sourcePosition_ + Vec2{posVar_.x * rnd(), posVar_.y * rnd()};
    p.pos = p.start;

    const Color4F start = randomColor(startColor_, startColorVar_);
    const Color4F end = randomColor(endColor_, endColorVar_);
    p.color = start;
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * rnd());
    // The marker stands for an unchanging size, so it must not be used as a number to shrink
    // towards.
    if (endSize_ != START_SIZE_EQUAL_TO_END_SIZE) {
        const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * rnd());
        p.deltaSize = (endSize - p.size) * perSecond;
    }

    p.rotation = startSpin_ + startSpinVar_ * rnd();
    const float endSpin = endSpin_ + endSpinVar_ * rnd();
    p.deltaRotation = (endSpin - p.rotation) * perSecond;

    const float angle = angle_ + angleVar_ * rnd();
    if (mode_ == Mode::GRAVITY) {
        const float speed = speed_ + speedVar_ * rnd();
        p.dir = Vec2{std::cos(angle * kRadPerDeg), std::sin(angle * kRadPerDeg)} * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * rnd();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rnd();
    } else {
        p.radius = startRadius_ + startRadiusVar_ * rnd();
        // With the marker the end equals this particle's own random start radius, which makes the
        // rate below 0.
        const float endRadius =
            endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS ? p.radius : endRadius_ + endRadiusVar_ * rnd();
        p.deltaRadius = (endRadius - p.radius) * perSecond;
        p.angle = angle;
        p.degreesPerSecond = rotatePerSecond_ + rotatePerSecondVar_ * rnd();
        p.pos = p.start + Vec2{std::cos(angle * kRadPerDeg), std::sin(angle * kRadPerDeg)} * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // A bad step counts as no time passing; a NaN would otherwise stay in the emission counter and
    // the elapsed time.
    if (!std::isfinite(dt) || dt < 0) dt = 0;

    if (active_) {
        if (emissionRate_ > 0) {
            // At 50 particles a second the interval is 0.02. A step of 0.05 emits two and leaves
            // 0.01 in the counter for the next step, so the average rate does not depend on the
            // frame rate.
            const float interval = 1.0f / emissionRate_;
            if (getParticleCount() < totalParticles_) emitCounter_ += dt;
            while (getParticleCount() < totalParticles_ && emitCounter_ > interval) {
                addParticle();
                emitCounter_ -= interval;
            }
            // A full system does not save up a burst for when places free up.
            if (getParticleCount() >= totalParticles_) emitCounter_ = 0;
        }
        elapsed_ += dt;
        // Within the timing core's tolerance, so 0.1 s at 60 frames a second is six frames.
        if (duration_ != DURATION_INFINITY && elapsed_ + float(kTimeEpsilon) >= duration_) stopSystem();
    }

    // Move and age every particle; the dead ones go, the others keep their order.
    size_t alive = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        // Particles emitted earlier in this call are aged by the whole step as well.
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        if (mode_ == Mode::GRAVITY) {
            Vec2 radial = p.pos - sourcePosition_;
            const float length = radial.length();
            // A particle exactly on the source has no direction away from it; the zero vector
            // avoids a division by zero and leaves it to gravity alone.
            radial = length > 0 ? radial / length : Vec2{};
            // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
            // The velocity changes first, and the position then moves by the new velocity.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Worked out afresh from angle and radius, so the position gathers no drift of its
            // own.
            p.pos = p.start + Vec2{std::cos(p.angle * kRadPerDeg), std::sin(p.angle * kRadPerDeg)} * p.radius;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        // Closes the gaps in place: if the second of four has died, the third moves to index 1 and
        // the fourth to index 2, and the resize below cuts off the stale tail.
        if (alive != i) particles_[alive] = p;
        ++alive;
    }
    particles_.resize(alive);

    // Leaving the parent is the step's very last act; the handle keeps this system alive
    // until the function returns even when the parent held the last reference.
    if (autoRemove_ && isFinished() && getParent()) {
        RefPtr<Node> keep(this);
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
    if (!texture_ || particles_.empty() || displayedOpacity == 0) return;
    const int tw = texture_->pixelsWide(), th = texture_->pixelsHigh();
    if (tw <= 0 || th <= 0) return;
    // A particle's size is its width, and the height follows the picture: size 30 with a 64 x 32
    // texture gives a quad 30 wide and 15 high.
    const float aspect = float(th) / float(tw);
    float vTop = 0, vBottom = 1;
    if (yFlipped_) std::swap(vTop, vBottom);

    const Color3B tint = getColor();
    const float opacity = float(displayedOpacity) / 255.0f;
    // Clearing a vector keeps its storage, so later frames can reuse it.
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        // Colours run unclamped in update and are limited here, before the node's tint and opacity
        // scale them.
        Color4F c{clamp01(p.color.r) * float(tint.r) / 255.0f, clamp01(p.color.g) * float(tint.g) / 255.0f,
                  clamp01(p.color.b) * float(tint.b) / 255.0f, clamp01(p.color.a) * opacity};
        const Color4B color = c.toBytes();
        if (color.a == 0) continue;
        const float hw = p.size / 2, hh = p.size * aspect / 2;
        // Clockwise spin: (x, y) -> (x cos + y sin, -x sin + y cos).
        const float cs = std::cos(p.rotation * kRadPerDeg), sn = std::sin(p.rotation * kRadPerDeg);
        auto corner = [&](float x, float y) {
            return nodeToWorld.apply({p.pos.x + x * cs + y * sn, p.pos.y - x * sn + y * cs});
        };
        const int base = int(vertices_.size());
        vertices_.push_back({corner(-hw, -hh), {0, vBottom}, color});
        vertices_.push_back({corner(hw, -hh), {1, vBottom}, color});
        vertices_.push_back({corner(-hw, hh), {0, vTop}, color});
        vertices_.push_back({corner(hw, hh), {1, vTop}, color});
        // Two triangles share the edge between corners 1 and 2. The base shifts them to this
        // particle's own vertices: the second quad drawn uses 4, 5, 6 and 6, 5, 7.
        for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
    }
    if (!indices_.empty()) renderer.drawTriangles(texture_.get(), vertices_, indices_, blend_);
}

} // namespace engine
