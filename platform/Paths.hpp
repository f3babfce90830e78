#pragma once
// Where the hosts find things when the command line does not say.

#include <string>

namespace platform {

// The folder of the running program (from /proc/self/exe); empty if it cannot be read.
[[nodiscard]] std::string executableDir();

// The asset tree the build generated: "assets" beside the program (build/<preset>/assets
// for build/<preset>/plumbrook), or one folder up (for test programs under
// build/<preset>/tests), else "assets" in the working directory.
[[nodiscard]] std::string defaultAssetRoot();

// What is wrong with `dir` as an asset root given on the command line (--res): it has to
// be a folder holding the generated tree's "res" folder. Empty when it is fine.
[[nodiscard]] std::string assetRootProblem(const std::string& dir);

// A new, empty folder for the run's settings file, removed by the destructor, so that a
// run never reads or writes the user's settings.
class ScratchDir {
public:
    ScratchDir();  // empty path() when no folder could be made (logged)
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace platform
