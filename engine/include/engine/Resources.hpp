#pragma once
// Finding and reading resource files. A relative path is tried under the asset root
// first, then under each search path added (relative to the root), in order: with the
// search path "res", "sounds/pop.mp3" is found as <root>/res/sounds/pop.mp3 and
// "res/top_.png" as <root>/res/top_.png. Absolute paths are used as they are.
// A path that cannot be found is reported once as "missing" in the event log.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    static Resources& instance();

    void setAssetRoot(std::string root);
    [[nodiscard]] const std::string& assetRoot() const { return root_; }
    void addSearchPath(std::string path);
    void setSearchPaths(std::vector<std::string> paths);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The full path of an existing file, or nothing (and a "missing" event).
    [[nodiscard]] std::optional<std::string> fullPathFor(std::string_view path) const;
    // As fullPathFor, but silent: for probing.
    [[nodiscard]] std::optional<std::string> find(std::string_view path) const;
    [[nodiscard]] bool exists(std::string_view path) const { return find(path).has_value(); }
    // The whole paths `path` is looked for at, in order, joined by " nor " (the root's,
    // then each search path's): what the "missing file" line names.
    [[nodiscard]] std::string placesFor(std::string_view path) const;

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> readBytes(std::string_view path) const;
    [[nodiscard]] std::optional<std::string> readText(std::string_view path) const;

    // Told the full path of every file found (probes too), on whichever thread looked
    // (the texture cache decodes on a thread of its own): for listing the files a run uses.
    // Set it before the run starts; the observer does its own locking.
    using FoundObserver = std::function<void(const std::string& fullPath)>;
    void setFoundObserver(FoundObserver observer) { observer_ = std::move(observer); }

private:
    std::string root_ = ".";
    std::vector<std::string> searchPaths_;
    FoundObserver observer_;

    std::optional<std::string> found(std::string path) const {
        if (observer_) observer_(path);
        return path;
    }
};

} // namespace engine
