#pragma once
// Contact sheets: one PNG per folder of pictures, each picture as a labelled thumbnail on
// a checkerboard (so transparency shows), for a person to see the art at a glance.

#include <string>
#include <vector>

namespace assetgen {

// Writes DIR/<folder with '/' as '_'>.png for every folder that holds registered
// pictures (only those whose path contains one of `only`, when given). False on failure.
bool writeContactSheets(const std::string& dir, const std::vector<std::string>& only, int jobs);

} // namespace assetgen
