// The shared picture set, group by group. Each function lists the pictures of one group
// (path, size, drawing); the registry glue hands every list to the generator.
#pragma once

#include <vector>

#include "Kit.hpp"

namespace art {

std::vector<Picture> splashPictures();     // splash picture, loading bar, hold hint
std::vector<Picture> menuPictures();       // landscapes, arrow, settings button, sun
std::vector<Picture> iconPictures();       // the game icons of both menu pages
std::vector<Picture> characterPictures();  // boats, turtle, aeroplane, sparrow frames
std::vector<Picture> particlePictures();   // particle textures
std::vector<Picture> settingsPictures();   // the settings popup
std::vector<Picture> wellDonePictures();   // the well-done popup, home and play-again buttons

// Every picture of the shared set.
std::vector<Picture> allSharedPictures();

// Hands a group's pictures to the generator (assetgen::picture); call it from the group's
// own ASSETGEN_SET block.
void registerPictures(const std::vector<Picture>& pictures);

}  // namespace art
