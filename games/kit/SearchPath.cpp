/*
 * Appends a search path after scanning the current list for an exact string match; "res" and
 * "res/" do not match each other.
 */
#include "games/kit/SearchPath.hpp"

#include "engine/Resources.hpp"

#include <algorithm>
#include <vector>

namespace kit {

void addSearchPathOnce(const std::string& path) {
    engine::Resources& resources = engine::Resources::instance();
    const std::vector<std::string>& paths = resources.searchPaths();
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) resources.addSearchPath(path);
}

} // namespace kit
