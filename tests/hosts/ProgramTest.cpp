// The plumbrook program itself, started as a user would, for what it refuses before
// anything runs: an asset folder that is not one, and a desktop run with no display.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kProgram = PLUMBROOK_BINARY_DIR "/plumbrook";

// Runs the program with `args` and only `env` as its environment, no shell in between:
// its exit code and what it wrote to standard error.
std::pair<int, std::string> run(std::vector<std::string> args, std::vector<std::string> env) {
    // The pipe carries the child's standard error back: the child writes to fds[1] and the parent
    // reads from fds[0].
    int fds[2];
    if (pipe(fds) != 0) return {-1, "pipe failed"};
    args.insert(args.begin(), kProgram);
    // These hold bare pointers into the strings of args and env, so neither vector may change from
    // here until execve. Both lists must end in a null pointer.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execve(kProgram.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit leaves without running the test process's exit
        // handlers or flushing its copied buffers a second time.
        _exit(127);
    }
    // The parent must drop its own write end, or the read loop would never see the end of the
    // pipe.
    close(fds[1]);
    std::string err;
    std::array<char, 4096> buf{};
    // Reading to the end comes before waitpid, since a child that filled the pipe would block on
    // writing while the parent waited for it.
    for (ssize_t n; (n = read(fds[0], buf.data(), buf.size())) > 0;) err.append(buf.data(), static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        dir = fs::temp_directory_path() / ("plumbrook-program-" + std::to_string(::getpid()));
        fs::create_directories(dir / "empty");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the program starts.
        std::ofstream(dir / "script.txt") << "wait 1\n";
        std::ofstream(dir / "file") << "x";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    // This is the child's whole environment, so a DISPLAY set for the test run does not reach it.
    std::vector<std::string> quiet{"SDL_AUDIODRIVER=dummy", "HOME=" + fs::temp_directory_path().string()};
};

TEST_F(Program, AnAssetFolderThatIsNotOneIsABadCommandLine) {
    struct Case {
        fs::path res;
        std::string message;
    };
    const Case cases[] = {
        {dir / "nowhere", "--res " + (dir / "nowhere").string() + ": no such folder"},
        {dir / "file", "--res " + (dir / "file").string() + " is a file, not a folder"},
        {dir / "empty", "--res " + (dir / "empty").string() + " has no res folder in it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.res.string());
        // Each bad folder is tried both headless and with a window; args is a fresh copy each
        // round, so the --res added below does not pile up.
        for (std::vector<std::string> args : {std::vector<std::string>{"--headless", "--script", (dir / "script.txt").string()},
                                              std::vector<std::string>{"--window", "100x100"}}) {
            args.insert(args.end(), {"--res", c.res.string()});
            auto [code, err] = run(args, quiet);
            EXPECT_EQ(code, 2) << err;
            EXPECT_NE(err.find(c.message), std::string::npos) << err;
            // The folder must be refused by its own message, not by a later failure to find some
            // file in it.
            EXPECT_EQ(err.find("missing file"), std::string::npos) << err;
        }
    }
    // The generated tree itself is fine.
    auto [code, err] = run({"--headless", "--script", (dir / "script.txt").string(), "--res", PLUMBROOK_BINARY_DIR "/assets",
                            "--events", (dir / "events.jsonl").string()},
                           quiet);
    EXPECT_EQ(code, 0) << err;
}

TEST_F(Program, AMissingFileIsNamedWithEveryWholePathItWasLookedFor) {
    // An empty res folder gets past the check that refuses dir / "empty" above, so the run goes on
    // to look for the scene's file.
    fs::create_directories(dir / "bare" / "res");
    const std::string res = (dir / "bare").string();
    auto [code, err] = run({"--headless", "--script", (dir / "script.txt").string(), "--res", res, "--start",
                            "AlphabetScene", "--events", (dir / "events.jsonl").string()},
                           quiet);
    EXPECT_NE(err.find("missing file: AlphabetsLayer.csb (not at " + res + "/AlphabetsLayer.csb nor " + res +
                       "/res/AlphabetsLayer.csb)"),
              std::string::npos)
        << err;
}

TEST_F(Program, NoDisplayEndsTheDesktopProgramWithOneLine) {
    // No DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER: SDL would draw off screen.
    auto [code, err] = run({"--window", "100x100"}, quiet);
    // The same exit code as for a bad asset folder, so the message is what tells the two apart.
    EXPECT_EQ(code, 2) << err;
    EXPECT_NE(err.find("plumbrook: no display could be opened"), std::string::npos) << err;
}

} // namespace
