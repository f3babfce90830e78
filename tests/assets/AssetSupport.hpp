#pragma once
// Shared by the asset checks: what the generator says it registers (`assetgen --list`),
// asked without a shell in between.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace assets {

// Runs the generator with the given arguments and, when given, these environment
// variables set ("NAME=value"); its exit code and standard output (with its standard
// error too when asked).
inline std::pair<int, std::string> runAssetgen(const std::vector<std::string>& args,
                                               const std::vector<std::string>& env = {}, bool withErrors = false) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, "pipe failed"};
    std::vector<std::string> copy = args;
    copy.insert(copy.begin(), PLUMBROOK_ASSETGEN);
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        if (withErrors) dup2(fds[1], STDERR_FILENO);
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        close(fds[0]);
        close(fds[1]);
        execv(PLUMBROOK_ASSETGEN, argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string output;
    std::array<char, 65536> buf{};
    for (ssize_t n; (n = read(fds[0], buf.data(), buf.size())) > 0;) output.append(buf.data(), static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// One line of `assetgen --list`: the asset-root path, its kind ("picture", "speech",
// "effect", "celebration", "music", "file", "copy") and, for a picture, its size.
struct Listed {
    std::string path, kind;
    int width = 0, height = 0;
};

inline const std::vector<Listed>& listed() {
    static const std::vector<Listed> items = [] {
        std::vector<Listed> out;
        std::istringstream in(runAssetgen({"--list"}).second);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            Listed item;
            std::string size;
            std::getline(fields, item.path, '\t');
            std::getline(fields, item.kind, '\t');
            if (item.kind == "picture" && std::getline(fields, size, '\t'))
                std::sscanf(size.c_str(), "%dx%d", &item.width, &item.height);
            out.push_back(item);
        }
        return out;
    }();
    return items;
}

} // namespace assets
