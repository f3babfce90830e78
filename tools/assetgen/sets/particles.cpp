// The particle files: XML property lists with the keys of docs/art.md section 4. Every
// burst is short and soft (a tenth to half a second of emission, particles living about
// a second); only the fireflies of the menu page never stop. Each file names its picture
// (textureFileName) as a resource path; the game code often swaps in another picture.

#include "core/Registry.hpp"
#include "games/assets/OpenBoxScene.hpp"
#include "games/assets/Shared.hpp"

#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

using namespace assetgen;

namespace {

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

// One emitter's values, in the units of the file: seconds, points, points per second,
// degrees (0 = right, counter-clockwise), colours 0-1.
struct Emitter {
    int maxParticles = 30;
    double duration = 0.1;  // -1: endless
    double life = 1.0, lifeVar = 0.25;
    double speed = 200, speedVar = 60;
    double angle = 90, angleVar = 180;
    double startSize = 40, startSizeVar = 10, finishSize = 12, finishSizeVar = 4;
    double rotationStart = 0, rotationStartVar = 0, rotationEnd = 0, rotationEndVar = 0;
    Rgba startColor, startColorVar{0, 0, 0, 0}, finishColor{1, 1, 1, 0}, finishColorVar{0, 0, 0, 0};
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    double sourceX = 0, sourceY = 0, sourceVarX = 0, sourceVarY = 0;
    int emitterType = 0;  // 0 gravity, 1 radius
    double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
    double rotatePerSecond = 0, rotatePerSecondVar = 0;
    int blendSource = 770, blendDestination = 771;  // source alpha, one minus source alpha
    std::string texture;
};

std::string real(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

std::string plist(const Emitter& e) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n";
    auto realKey = [&](const char* key, double v) {
        out += "\t<key>" + std::string(key) + "</key>\n\t<real>" + real(v) + "</real>\n";
    };
    auto intKey = [&](const char* key, int v) {
        out += "\t<key>" + std::string(key) + "</key>\n\t<integer>" + std::to_string(v) + "</integer>\n";
    };
    auto colour = [&](const char* prefix, const char* suffix, const Rgba& c) {
        const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
        const double values[] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i) realKey((std::string(prefix) + channels[i] + suffix).c_str(), values[i]);
    };
    intKey("maxParticles", e.maxParticles);
    realKey("duration", e.duration);
    realKey("particleLifespan", e.life);
    realKey("particleLifespanVariance", e.lifeVar);
    realKey("speed", e.speed);
    realKey("speedVariance", e.speedVar);
    realKey("angle", e.angle);
    realKey("angleVariance", e.angleVar);
    realKey("startParticleSize", e.startSize);
    realKey("startParticleSizeVariance", e.startSizeVar);
    realKey("finishParticleSize", e.finishSize);
    realKey("finishParticleSizeVariance", e.finishSizeVar);
    realKey("rotationStart", e.rotationStart);
    realKey("rotationStartVariance", e.rotationStartVar);
    realKey("rotationEnd", e.rotationEnd);
    realKey("rotationEndVariance", e.rotationEndVar);
    colour("startColor", "", e.startColor);
    colour("startColorVariance", "", e.startColorVar);
    colour("finishColor", "", e.finishColor);
    colour("finishColorVariance", "", e.finishColorVar);
    realKey("gravityx", e.gravityX);
    realKey("gravityy", e.gravityY);
    realKey("radialAcceleration", e.radialAccel);
    realKey("radialAccelVariance", e.radialAccelVar);
    realKey("tangentialAcceleration", e.tangentialAccel);
    realKey("tangentialAccelVariance", e.tangentialAccelVar);
    realKey("sourcePositionx", e.sourceX);
    realKey("sourcePositiony", e.sourceY);
    realKey("sourcePositionVariancex", e.sourceVarX);
    realKey("sourcePositionVariancey", e.sourceVarY);
    intKey("emitterType", e.emitterType);
    realKey("maxRadius", e.maxRadius);
    realKey("maxRadiusVariance", e.maxRadiusVar);
    realKey("minRadius", e.minRadius);
    realKey("minRadiusVariance", e.minRadiusVar);
    realKey("rotatePerSecond", e.rotatePerSecond);
    realKey("rotatePerSecondVariance", e.rotatePerSecondVar);
    intKey("blendFuncSource", e.blendSource);
    intKey("blendFuncDestination", e.blendDestination);
    out += "\t<key>textureFileName</key>\n\t<string>" + e.texture + "</string>\n";
    out += "</dict>\n</plist>\n";
    return out;
}

// The emitters, by file. The tap bursts sit at the emitter's own position (the caller
// places the system at the touch); the fireflies place themselves over the menu page.
std::vector<std::pair<std::string, Emitter>> emitters() {
    std::vector<std::pair<std::string, Emitter>> out;

    // Grapes: a round handful of lilac and violet balls that drop as they fade. The games
    // also put their own pictures in (the tap feedback's butterflies, the bubbles' rings),
    // so the tint is light enough for a picture's colours to show, and the speeds and
    // starting places differ a lot, so the handful spreads out instead of flying as a clump.
    Emitter grape;
    grape.maxParticles = 18;
    grape.duration = 0.1;
    grape.life = 1.0, grape.lifeVar = 0.35;
    grape.speed = 300, grape.speedVar = 150;
    grape.startSize = 42, grape.startSizeVar = 14, grape.finishSize = 20, grape.finishSizeVar = 8;
    grape.startColor = {0.86, 0.72, 1, 1}, grape.startColorVar = {0.1, 0.12, 0, 0};
    grape.finishColor = {0.92, 0.8, 1, 0};
    grape.sourceVarX = 18, grape.sourceVarY = 18;
    grape.gravityY = -260;
    grape.texture = assets::shared::kParticlePictures[0];
    out.emplace_back(assets::shared::kParticleGrape, grape);

    // Common: the picture's own colours, spinning out in every direction, fast ones and slow
    // ones, so they spread.
    Emitter common;
    common.maxParticles = 18;
    common.duration = 0.1;
    common.speed = 280, common.speedVar = 130;
    common.sourceVarX = 14, common.sourceVarY = 14;
    common.startSize = 52, common.startSizeVar = 10, common.finishSize = 24, common.finishSizeVar = 6;
    common.rotationStart = 0, common.rotationStartVar = 30, common.rotationEnd = 0, common.rotationEndVar = 180;
    common.gravityY = -150;
    common.texture = assets::shared::kParticlePictures[1];
    out.emplace_back(assets::shared::kParticleCommon, common);

    // Explosion: a quick warm pop of twinkles that slows down as it spreads.
    Emitter pop;
    pop.maxParticles = 36;
    pop.duration = 0.1;
    pop.life = 0.7, pop.lifeVar = 0.2;
    pop.speed = 380, pop.speedVar = 120;
    pop.startSize = 40, pop.startSizeVar = 12, pop.finishSize = 6, pop.finishSizeVar = 3;
    pop.rotationEndVar = 270;
    pop.startColor = {1, 0.85, 0.35, 1}, pop.startColorVar = {0, 0.15, 0.2, 0};
    pop.finishColor = {1, 0.45, 0.2, 0};
    pop.radialAccel = -300;
    pop.texture = assets::shared::kParticlePictures[5];
    out.emplace_back(assets::shared::kParticleExplosion, pop);

    // Hearts floating up and fading, a little pinker each.
    Emitter heart;
    heart.maxParticles = 14;
    heart.duration = 0.2;
    heart.life = 1.1, heart.lifeVar = 0.3;
    heart.speed = 170, heart.speedVar = 50;
    heart.angle = 90, heart.angleVar = 50;
    heart.startSize = 46, heart.startSizeVar = 10, heart.finishSize = 30, heart.finishSizeVar = 8;
    heart.rotationStartVar = 20, heart.rotationEndVar = 20;
    heart.startColor = {1, 0.75, 0.85, 1}, heart.startColorVar = {0, 0.15, 0.1, 0};
    heart.finishColor = {1, 0.55, 0.75, 0};
    heart.gravityY = 60;
    heart.texture = assets::shared::kParticlePictures[10];
    out.emplace_back(assets::shared::kParticleHeart, heart);

    // Fireflies over the meadow of the menu page, endless, drifting slowly, twinkling: warm
    // white glints that read as light in daylight, fading in and out.
    Emitter fly;
    fly.maxParticles = 36;
    fly.duration = -1;
    fly.life = 3.5, fly.lifeVar = 1.0;
    fly.speed = 24, fly.speedVar = 14;
    fly.angle = 90, fly.angleVar = 180;
    fly.startSize = 30, fly.startSizeVar = 8, fly.finishSize = 38, fly.finishSizeVar = 8;
    fly.rotationEndVar = 90;
    fly.startColor = {1, 0.96, 0.7, 0.95}, fly.startColorVar = {0, 0.04, 0.15, 0.05};
    fly.finishColor = {1, 0.92, 0.6, 0};
    fly.tangentialAccelVar = 12;
    fly.sourceX = 384, fly.sourceY = 700, fly.sourceVarX = 370, fly.sourceVarY = 330;
    fly.blendDestination = 1;  // additive: they glow
    fly.texture = "res/Particles/firefly.png";
    out.emplace_back("res/Particles/particle_firefly.plist", fly);

    // Well done: a firework of stars in every colour, flung out wide in every direction and
    // falling as they fade. The speeds differ a lot, so the stars spread into a wide ring
    // and a scatter inside it instead of flying out as one clump.
    Emitter hooray;
    hooray.maxParticles = 90;
    hooray.duration = 0.25;
    hooray.life = 1.1, hooray.lifeVar = 0.25;
    hooray.speed = 430, hooray.speedVar = 170;
    hooray.startSize = 50, hooray.startSizeVar = 12, hooray.finishSize = 18, hooray.finishSizeVar = 6;
    hooray.rotationStartVar = 180, hooray.rotationEndVar = 360;
    hooray.startColor = {1, 0.7, 0.45, 1}, hooray.startColorVar = {0, 0.3, 0.55, 0};
    hooray.finishColor = {1, 0.95, 0.6, 0.2};
    hooray.gravityY = -200;
    hooray.texture = "res/Particles/star.png";
    out.emplace_back("res/Particles/particle_Welldone.plist", hooray);

    // Ribbon: streamers in bright colours thrown up out of the gift box: fewer of them, fanned
    // wide and turning slowly, so they fly apart instead of knotting into a tangle.
    Emitter ribbon;
    ribbon.maxParticles = 20;
    ribbon.duration = 0.3;
    ribbon.life = 1.3, ribbon.lifeVar = 0.3;
    ribbon.speed = 430, ribbon.speedVar = 150;
    ribbon.angle = 90, ribbon.angleVar = 60;
    ribbon.startSize = 48, ribbon.startSizeVar = 10, ribbon.finishSize = 38, ribbon.finishSizeVar = 8;
    ribbon.rotationStartVar = 180, ribbon.rotationEnd = 120, ribbon.rotationEndVar = 90;
    ribbon.startColor = {0.7, 0.6, 0.6, 1}, ribbon.startColorVar = {0.3, 0.4, 0.4, 0};
    ribbon.finishColor = {0.8, 0.7, 0.7, 0}, ribbon.finishColorVar = {0.2, 0.3, 0.3, 0};
    ribbon.gravityY = -520;
    ribbon.texture = "res/Particles/ribbon.png";
    out.emplace_back(assets::openbox::kRibbon, ribbon);

    // Card magic: golden twinkles swirling out of a matched card.
    Emitter magic;
    magic.maxParticles = 30;
    magic.duration = 0.25;
    magic.life = 0.9, magic.lifeVar = 0.25;
    magic.speed = 150, magic.speedVar = 50;
    magic.startSize = 34, magic.startSizeVar = 10, magic.finishSize = 4, magic.finishSizeVar = 2;
    magic.rotationEndVar = 360;
    magic.startColor = {1, 0.92, 0.5, 1}, magic.startColorVar = {0, 0.08, 0.3, 0};
    magic.finishColor = {1, 1, 1, 0};
    magic.tangentialAccel = 160, magic.tangentialAccelVar = 40;
    magic.sourceVarX = 60, magic.sourceVarY = 80;
    magic.blendDestination = 1;
    magic.texture = "res/Particles/star.png";
    out.emplace_back("res/Particles/particle_CardMagic.plist", magic);

    // Above, a burst's maxParticles is how many particles it shows. The engine emits
    // maxParticles / lifespan particles a second, so over a burst's short emission the file
    // needs the count scaled by lifespan / duration to show them all (at most that many are
    // alive at once either way).
    for (auto& [path, e] : out) {
        if (e.duration > 0) e.maxParticles = static_cast<int>(std::ceil(e.maxParticles * e.life / e.duration));
    }
    return out;
}

} // namespace

ASSETGEN_SET(particles) {
    for (const auto& [path, emitter] : emitters()) {
        needPicture(emitter.texture, path);
        file(path, [e = emitter] { return plist(e); });
    }
}
