/*
 * Turns asset names into files on disk and reads them whole, as bytes or text. One shared object
 * holds a root folder and an ordered list of search paths. A lookup tries the root first, then the
 * search paths in order, and the first regular file wins. The reading methods go through
 * fullPathFor(), which reports a failed lookup to the trace, while find() fails silently.
 */
#include "engine/Resources.hpp"

#include "engine/Trace.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace engine {

Resources& Resources::instance() {
    static Resources f;
    return f;
}

// An empty root becomes the current directory.
void Resources::setAssetRoot(std::string root) { root_ = root.empty() ? "." : std::move(root); }
void Resources::addSearchPath(std::string path) { searchPaths_.push_back(std::move(path)); }
void Resources::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

std::optional<std::string> Resources::find(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    // With an error code the filesystem tests don't throw; a path that can't be examined counts as
    // not found.
    std::error_code ec;
    fs::path p(path);
    if (p.is_absolute()) {
        if (fs::is_regular_file(p, ec)) return found(p.string());
        return std::nullopt;
    }
    fs::path direct = fs::path(root_) / p;
    if (fs::is_regular_file(direct, ec)) return found(direct.string());
    for (const auto& sp : searchPaths_) {
        // A relative search path hangs off the root, an absolute one stands alone. With root
        // "assets" and search path "hd", "a.png" is tried as assets/a.png, then assets/hd/a.png.
        fs::path base = fs::path(sp).is_absolute() ? fs::path(sp) : fs::path(root_) / sp;
        fs::path candidate = base / p;
        if (fs::is_regular_file(candidate, ec)) return found(candidate.string());
    }
    return std::nullopt;
}

// Builds the text for the missing-file report by the same rules and order as find(), so the two
// must change together.
std::string Resources::placesFor(std::string_view path) const {
    fs::path p(path);
    if (p.empty() || p.is_absolute()) return p.string();
    std::string places = (fs::path(root_) / p).string();
    for (const auto& sp : searchPaths_) {
        fs::path base = fs::path(sp).is_absolute() ? fs::path(sp) : fs::path(root_) / sp;
        places += " nor " + (base / p).string();
    }
    return places;
}

std::optional<std::string> Resources::fullPathFor(std::string_view path) const {
    auto found = find(path);
    if (!found) trace::missing(path, placesFor(path));
    return found;
}

std::optional<std::vector<std::uint8_t>> Resources::readBytes(std::string_view path) const {
    auto full = fullPathFor(path);
    if (!full) return std::nullopt;
    // Binary mode keeps line endings and byte counts as they are on disk.
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> Resources::readText(std::string_view path) const {
    auto full = fullPathFor(path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace engine
