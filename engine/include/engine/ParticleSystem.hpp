#pragma once
// A particle system: a node that emits small textured quads, moves them for their life
// and lets them fade, grow or shrink and spin. Its description usually comes from a
// particle file (an XML property list, keys in docs/particles.md); every value can also
// be set in code.
//
// Two emitter modes: GRAVITY (each particle flies off at a speed and angle, pulled by the
// gravity, a radial and a tangential acceleration) and RADIUS (each particle circles the
// source, its radius running from the start radius to the end radius).
//
// Space. Particles live in the node's own space: moving the system moves the particles
// already in the air with it. They are born around the source position (an offset inside
// the node, from the file's sourcePositionx/y) within the position variance.
//
// Life cycle. While the system is running it updates itself every frame. It emits
// `emissionRate` particles a second (a file gives total particles / life), never more than
// `totalParticles` alive at once, for `duration` seconds (DURATION_INFINITY: without end).
// stopSystem() ends the emission and lets the particles in the air live out; resetSystem()
// drops them and starts the emission again. With auto-removal on, the system leaves its
// parent once its emission is over and its last particle died.
//
// Randomness. Variances are drawn from the particle systems' own generator, never from
// lrand48(), whose sequence belongs to the scenes (seedRandom() pins it for tests).

#include "engine/Node.hpp"
#include "engine/Renderer.hpp"
#include "engine/Texture.hpp"
#include "engine/Types.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlistValue;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };

    static constexpr float DURATION_INFINITY = -1;
    // As an end size: each particle keeps its start size.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    // As an end radius: each particle keeps its start radius.
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    // A system described by a particle file found through Resources. A missing or bad
    // file gives one log line and an empty system (no particles, not active).
    static RefPtr<ParticleSystem> create(std::string plistFile);
    // A system of up to n particles with every value at its default (see docs/particles.md).
    static RefPtr<ParticleSystem> createWithTotalParticles(int n);

    [[nodiscard]] std::string_view className() const override { return "ParticleSystem"; }

    // --- texture and blending -------------------------------------------------------
    // Null: the system draws nothing (it still emits and moves its particles).
    void setTexture(RefPtr<Texture> texture);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    // On: BlendFunc::ADDITIVE; off: BlendFunc::NORMAL.
    void setBlendAdditive(bool additive);
    [[nodiscard]] bool isBlendAdditive() const { return blend_.isAdditive(); }
    // The picture drawn upside down (files made for a y-down editor set it).
    void setYCoordFlipped(bool flipped) { yFlipped_ = flipped; }
    [[nodiscard]] bool isYCoordFlipped() const { return yFlipped_; }

    // --- running ----------------------------------------------------------------------
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Ends the emission; the particles in the air live out their lives.
    void stopSystem();
    // Drops every particle and starts the emission again from its beginning.
    void resetSystem();
    // Emitting right now.
    [[nodiscard]] bool isActive() const { return active_; }
    // Particles alive right now.
    [[nodiscard]] int getParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds of emission so far (since the last reset).
    [[nodiscard]] float getElapsed() const { return elapsed_; }
    // Emission over and no particle left.
    [[nodiscard]] bool isFinished() const { return !active_ && particles_.empty(); }

    // --- emission -----------------------------------------------------------------------
    void setDuration(float seconds) { duration_ = seconds; }
    [[nodiscard]] float getDuration() const { return duration_; }
    // Particles a second. Not derived again when the life or the total changes.
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    [[nodiscard]] float getEmissionRate() const { return emissionRate_; }
    // Most particles alive at once; fewer than are alive drops the newest.
    void setTotalParticles(int n);
    [[nodiscard]] int getTotalParticles() const { return totalParticles_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    [[nodiscard]] Mode getEmitterMode() const { return mode_; }
    // Where particles are born, in the node's space, and how far off they may be on each axis.
    void setSourcePosition(Vec2 position) { sourcePosition_ = position; }
    [[nodiscard]] Vec2 getSourcePosition() const { return sourcePosition_; }
    void setPosVar(Vec2 variance) { posVar_ = variance; }
    [[nodiscard]] Vec2 getPosVar() const { return posVar_; }

    // --- every particle (value ± variance) ----------------------------------------------
    // Seconds; a life drawn below 0 counts as 0 (the particle dies at once).
    void setLife(float v) { life_ = v; }
    [[nodiscard]] float getLife() const { return life_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    [[nodiscard]] float getLifeVar() const { return lifeVar_; }
    // Degrees, 0 = to the right, counter-clockwise. Gravity mode: the direction of flight;
    // radius mode: where on the circle the particle starts.
    void setAngle(float v) { angle_ = v; }
    [[nodiscard]] float getAngle() const { return angle_; }
    void setAngleVar(float v) { angleVar_ = v; }
    [[nodiscard]] float getAngleVar() const { return angleVar_; }
    // Side of the quad in design units (the picture keeps its aspect).
    void setStartSize(float v) { startSize_ = v; }
    [[nodiscard]] float getStartSize() const { return startSize_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    [[nodiscard]] float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float v) { endSize_ = v; }
    [[nodiscard]] float getEndSize() const { return endSize_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    [[nodiscard]] float getEndSizeVar() const { return endSizeVar_; }
    // Spin in degrees, clockwise, at birth and at death.
    void setStartSpin(float v) { startSpin_ = v; }
    [[nodiscard]] float getStartSpin() const { return startSpin_; }
    void setStartSpinVar(float v) { startSpinVar_ = v; }
    [[nodiscard]] float getStartSpinVar() const { return startSpinVar_; }
    void setEndSpin(float v) { endSpin_ = v; }
    [[nodiscard]] float getEndSpin() const { return endSpin_; }
    void setEndSpinVar(float v) { endSpinVar_ = v; }
    [[nodiscard]] float getEndSpinVar() const { return endSpinVar_; }
    // Colours 0..1; each channel drawn with its own variance, then clamped to 0..1.
    void setStartColor(Color4F c) { startColor_ = c; }
    [[nodiscard]] Color4F getStartColor() const { return startColor_; }
    void setStartColorVar(Color4F c) { startColorVar_ = c; }
    [[nodiscard]] Color4F getStartColorVar() const { return startColorVar_; }
    void setEndColor(Color4F c) { endColor_ = c; }
    [[nodiscard]] Color4F getEndColor() const { return endColor_; }
    void setEndColorVar(Color4F c) { endColorVar_ = c; }
    [[nodiscard]] Color4F getEndColorVar() const { return endColorVar_; }

    // --- gravity mode ---------------------------------------------------------------------
    // Units a second (speed) and a second squared (the accelerations). Radial acceleration
    // pushes away from the source (negative: toward it); tangential turns counter-clockwise.
    void setGravity(Vec2 g) { gravity_ = g; }
    [[nodiscard]] Vec2 getGravity() const { return gravity_; }
    void setSpeed(float v) { speed_ = v; }
    [[nodiscard]] float getSpeed() const { return speed_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    [[nodiscard]] float getSpeedVar() const { return speedVar_; }
    void setRadialAccel(float v) { radialAccel_ = v; }
    [[nodiscard]] float getRadialAccel() const { return radialAccel_; }
    void setRadialAccelVar(float v) { radialAccelVar_ = v; }
    [[nodiscard]] float getRadialAccelVar() const { return radialAccelVar_; }
    void setTangentialAccel(float v) { tangentialAccel_ = v; }
    [[nodiscard]] float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
    [[nodiscard]] float getTangentialAccelVar() const { return tangentialAccelVar_; }

    // --- radius mode ------------------------------------------------------------------------
    void setStartRadius(float v) { startRadius_ = v; }
    [[nodiscard]] float getStartRadius() const { return startRadius_; }
    void setStartRadiusVar(float v) { startRadiusVar_ = v; }
    [[nodiscard]] float getStartRadiusVar() const { return startRadiusVar_; }
    void setEndRadius(float v) { endRadius_ = v; }
    [[nodiscard]] float getEndRadius() const { return endRadius_; }
    void setEndRadiusVar(float v) { endRadiusVar_ = v; }
    [[nodiscard]] float getEndRadiusVar() const { return endRadiusVar_; }
    // Degrees a second, counter-clockwise.
    void setRotatePerSecond(float v) { rotatePerSecond_ = v; }
    [[nodiscard]] float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }
    [[nodiscard]] float getRotatePerSecondVar() const { return rotatePerSecondVar_; }

    // --- the particles, for tests and tools ---------------------------------------------------
    struct Particle {
        Vec2 pos;           // node space
        Vec2 start;         // where it was born (radius mode: the centre it circles)
        Vec2 dir;           // gravity mode: velocity, units a second
        float radialAccel = 0, tangentialAccel = 0;
        float radius = 0, deltaRadius = 0;       // radius mode
        float angle = 0, degreesPerSecond = 0;   // radius mode, degrees counter-clockwise
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
    };
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

    // Seeds the particle systems' own generator (shared by every system).
    static void seedRandom(std::uint64_t seed);
    // Puts that generator back where a new process starts it, so a run opened later in the
    // same process draws the particles a fresh one would.
    static void resetRandom();

    // --- node -------------------------------------------------------------------------------
    void onEnter() override;
    // One step: emission, then every particle moves and ages; finished with auto-removal
    // on, the system leaves its parent at the end of the step.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

    ParticleSystem();

protected:
    // Reads a particle description; false (with a log line naming `path`) when it is not one.
    bool initWithDictionary(const PlistValue& dict, std::string_view path);

private:
    void addParticle();

    RefPtr<Texture> texture_;
    BlendFunc blend_ = BlendFunc::NORMAL;
    bool yFlipped_ = false;
    bool autoRemove_ = false;
    bool active_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;

    float duration_ = DURATION_INFINITY;
    float emissionRate_ = 0;
    int totalParticles_ = 0;
    Mode mode_ = Mode::GRAVITY;
    Vec2 sourcePosition_, posVar_;

    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};

    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;

    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;

    std::vector<Particle> particles_;
    // Reused every draw.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

// The built-in flower: an endless gravity-mode system of 250 particles at the centre of the
// window, starry additive bursts circling out and in (values in docs/particles.md).
class ParticleFlower : public ParticleSystem {
public:
    static RefPtr<ParticleFlower> create();
    [[nodiscard]] std::string_view className() const override { return "ParticleFlower"; }
    ParticleFlower();
};

} // namespace engine
