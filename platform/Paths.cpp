/*
 * Finds the program's own folder and the asset tree, checks an asset folder given by hand, and
 * keeps a temporary folder for as long as its object lives. File system errors become empty
 * strings, fallbacks or messages, not exceptions.
 */
#include "platform/Paths.hpp"

#include "engine/Log.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

std::string executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

std::string defaultAssetRoot() {
    std::error_code ec;
    if (std::string dir = executableDir(); !dir.empty()) {
        // The folder beside the program wins over the one above it; a candidate that cannot be
        // examined counts as absent.
        for (fs::path candidate : {fs::path(dir) / "assets", fs::path(dir).parent_path() / "assets"}) {
            if (fs::is_directory(candidate, ec)) return candidate.string();
        }
    }
    // Relative, and returned without a look at whether it exists.
    return "assets";
}

std::string assetRootProblem(const std::string& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (!fs::exists(status)) return "--res " + dir + ": no such folder";
    if (!fs::is_directory(status)) return "--res " + dir + " is a file, not a folder";
    if (!fs::is_directory(fs::path(dir) / "res", ec))
        return "--res " + dir + " has no res folder in it (the generated pictures, sounds and layouts)";
    return {};
}

ScratchDir::ScratchDir() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp() replaces the six X in place, so it needs a string it may write to.
    std::string pattern = (base / "plumbrook-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) {
        path_ = made;
    } else {
        engine::log("cannot make a scratch folder under %s: %s", base.c_str(), std::strerror(errno));
    }
}

ScratchDir::~ScratchDir() {
    if (path_.empty()) return;
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

} // namespace platform
