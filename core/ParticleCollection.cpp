/*
 * Builds a burst from a particle file and a separately chosen picture. The three create methods
 * differ in where file and picture come from; pick makes the random choices and make does the
 * assembly. The lists are filled in the constructor and not changed afterwards, so references into
 * them stay good.
 */
#include "core/ParticleCollection.hpp"

#include "engine/TextureCache.hpp"

#include <cstdlib>

namespace {

// The list must not be empty, as a remainder by zero is undefined. lrand48 is never negative, so
// the index stays within the list: a draw of 10 on four entries gives 10 % 4 = 2, the third.
const std::string& pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(lrand48() % static_cast<long>(list.size()))];
}

} // namespace

ParticleCollection* ParticleCollection::getInstance() {
    static ParticleCollection* collection = new ParticleCollection();  // lives to the end of the process
    return collection;
}

ParticleCollection::ParticleCollection()
    : presetFiles_{"res/Particles/particle_grape.plist", "res/Particles/particle_common.plist",
                   "res/Particles/particle_explosion.plist", "res/Particles/particle_heart.plist"},
      singleImageFile_{"res/Particles/particle_common.plist"},
      commonPictures_{"res/Particles/Common/ball.png", "res/Particles/Common/1.png", "res/Particles/Common/2.png",
                      "res/Particles/Common/3.png",    "res/Particles/Common/4.png", "res/Particles/Common/5.png",
                      "res/Particles/Common/6.png",    "res/Particles/Common/7.png", "res/Particles/Common/8.png",
                      "res/Particles/Common/9.png",    "res/Particles/Common/particle_heart.png"},
      vehicleFiles_{"res/Particles/particle_grape.plist", "res/Particles/particle_common.plist"},
      vehiclePictures_{"res/Particles/transport/1.png",         "res/Particles/transport/3.png",
                       "res/Particles/transport/6.png",         "res/Particles/transport/Airplane.png",
                       "res/Particles/transport/Ambulance.png", "res/Particles/transport/CargoShip.png",
                       "res/Particles/transport/craft.png",     "res/Particles/transport/police_p.png",
                       "res/Particles/transport/train.png"} {}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::make(const std::string& file, std::string_view picture) {
    engine::RefPtr<engine::ParticleSystem> burst = engine::ParticleSystem::create(file);
    burst->setTexture(engine::TextureCache::instance().addImage(picture));
    burst->setAutoRemoveOnFinish(true);
    lastBurst_ = burst.get();
    return burst;
}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::createCommonParticle() {
    // A statement of its own, because C++ leaves the order of two calls in one argument list open,
    // and the same seed could then give other bursts.
    const std::string& file = pick(presetFiles_);  // the file is drawn before the picture
    return make(file, pick(commonPictures_));
}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::createTransportParticle() {
    const std::string& file = pick(vehicleFiles_);
    return make(file, pick(vehiclePictures_));
}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::createParticleWithSingleImage(std::string_view picture) {
    // Draws no random number here, so the sequence of later picks is not moved on by this choice.
    return make(singleImageFile_.front(), picture);
}
