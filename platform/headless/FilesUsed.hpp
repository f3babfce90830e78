#pragma once
// --files-used FILE: the asset files a headless run opens, one a line, in the order they
// were first opened: the scene shown then (as the event log names it; empty before the
// first scene shows), a tab, the path relative to the asset root. A file opened in two
// scenes is listed for each. The web packaging runs each scene this way to learn which
// files to fetch before that scene can open.

#include <memory>
#include <string>

namespace platform::headless {

class FilesUsed {
public:
    // Starts listing (the engine's resource lookups report to it) until destroyed. An
    // empty path lists nothing.
    explicit FilesUsed(std::string path);
    ~FilesUsed();
    FilesUsed(const FilesUsed&) = delete;
    FilesUsed& operator=(const FilesUsed&) = delete;

    // Writes the list now; false (with a message on standard error) when it cannot.
    bool write();

private:
    struct List;
    std::string path_;
    std::shared_ptr<List> list_;
};

} // namespace platform::headless
