/*
 * Each burst goes through one private step that loads the file, swaps in the picture and makes the
 * system remove itself when finished. The public creators differ only in which lists they draw
 * from, and those lists are filled once in the constructor.
 */
#include "core/ParticleCollection.hpp"

#include "engine/TextureCache.hpp"
#include "games/assets/Shared.hpp"

#include <cstdlib>

namespace {

// The list must not be empty, since its size is the divisor. The returned reference points into
// the list and holds because the lists stay unchanged after construction.
const std::string& pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(lrand48() % static_cast<long>(list.size()))];
}

} // namespace

ParticleCollection* ParticleCollection::getInstance() {
    static ParticleCollection* collection = new ParticleCollection();  // lives to the end of the process
    return collection;
}

ParticleCollection::ParticleCollection()
    : presetFiles_{assets::shared::kParticleGrape, assets::shared::kParticleCommon,
                   assets::shared::kParticleExplosion, assets::shared::kParticleHeart},
      singleImageFile_{assets::shared::kParticleCommon},
      commonPictures_(assets::shared::kParticlePictures.begin(), assets::shared::kParticlePictures.end()),
      vehicleFiles_{assets::shared::kParticleGrape, assets::shared::kParticleCommon},
      vehiclePictures_(assets::shared::kVehicleParticlePictures.begin(), assets::shared::kVehicleParticlePictures.end()) {}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::make(const std::string& file, std::string_view picture) {
    engine::RefPtr<engine::ParticleSystem> burst = engine::ParticleSystem::create(file);
    // The picture replaces whatever texture the file set up, so it has to come after the creation.
    burst->setTexture(engine::TextureCache::instance().addImage(picture));
    burst->setAutoRemoveOnFinish(true);
    lastBurst_ = burst.get();
    return burst;
}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::createCommonParticle() {
    // Two draws written as arguments of one call could run in either order; the local fixes it.
    const std::string& file = pick(presetFiles_);  // the file is drawn before the picture
    return make(file, pick(commonPictures_));
}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::createTransportParticle() {
    const std::string& file = pick(vehicleFiles_);
    return make(file, pick(vehiclePictures_));
}

engine::RefPtr<engine::ParticleSystem> ParticleCollection::createParticleWithSingleImage(std::string_view picture) {
    // Takes the first entry without a draw, so this creator leaves the lrand48 sequence where it
    // was.
    return make(singleImageFile_.front(), picture);
}
