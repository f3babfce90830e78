#pragma once
// The factory of the short particle bursts that answer a tap: a particle system from a
// ".plist" file, its texture swapped for a picture, set to leave its parent by itself
// when its particles are done. The caller places the burst and adds it to its layer.
//
// Random choices are entry lrand48() % n of a list; each create draws the file first and
// the picture second. One instance, made on first use and never destroyed. Main thread only.

#include "engine/ParticleSystem.hpp"

#include <string>
#include <string_view>
#include <vector>

class ParticleCollection {
public:
    static ParticleCollection* getInstance();

    // One of the four preset files with one of the eleven common pictures.
    [[nodiscard]] engine::RefPtr<engine::ParticleSystem> createCommonParticle();
    // One of the two vehicle files with one of the nine vehicle pictures.
    [[nodiscard]] engine::RefPtr<engine::ParticleSystem> createTransportParticle();
    // The single-image file with the given picture (a letter's or a number's).
    [[nodiscard]] engine::RefPtr<engine::ParticleSystem> createParticleWithSingleImage(std::string_view picture);

    ParticleCollection(const ParticleCollection&) = delete;
    ParticleCollection& operator=(const ParticleCollection&) = delete;

private:
    ParticleCollection();
    engine::RefPtr<engine::ParticleSystem> make(const std::string& file, std::string_view picture);

    std::vector<std::string> presetFiles_;
    std::vector<std::string> singleImageFile_;
    std::vector<std::string> commonPictures_;
    std::vector<std::string> vehicleFiles_;
    std::vector<std::string> vehiclePictures_;
    // The burst made last; the scene graph owns it once the caller adds it, so this is
    // only a record and is never followed.
    const engine::ParticleSystem* lastBurst_ = nullptr;
};
