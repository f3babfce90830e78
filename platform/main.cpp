// The plumbrook program: the desktop window, or the headless runner with --headless.
//
// The application both hosts and the test harness run comes from platform/AppFactory.hpp.

#include "engine/Log.hpp"
#include "platform/AppFactory.hpp"
#include "platform/Options.hpp"
#include "platform/Paths.hpp"
#include "platform/headless/FilesUsed.hpp"
#include "platform/headless/Monkey.hpp"
#include "platform/headless/Runner.hpp"
#include "platform/sdl/WindowHost.hpp"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

// Parses the arguments, checks a given asset folder and hands over to the one mode chosen: help,
// the scene list, a headless run or the desktop window. The same application factory goes to each
// mode that needs the app. Bad arguments or an unusable folder end with 2 and a message on
// standard error before any mode starts.
int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string_view program = argc > 0 ? std::string_view(argv[0]) : "plumbrook";
    platform::OptionsResult parsed = platform::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "plumbrook: " << parsed.error << "\n\n" << platform::usage(program);
        return 2;
    }
    const platform::Options& options = parsed.options;
    engine::setDebugLogging(options.debugLog);
    // Help and the scene list are answered even when the given folder is unusable.
    if (!options.res.empty() && options.mode != platform::Options::Mode::Help &&
        options.mode != platform::Options::Mode::ListScenes) {
        if (std::string problem = platform::assetRootProblem(options.res); !problem.empty()) {
            std::cerr << "plumbrook: " << problem << '\n';
            return 2;
        }
    }
    switch (options.mode) {
    case platform::Options::Mode::Help: std::cout << platform::usage(program); return 0;
    case platform::Options::Mode::ListScenes: return platform::listScenes(platform::makeApplication, std::cout);
    case platform::Options::Mode::Headless: {
        // Created before the run and written after it, whichever of the two headless runs was
        // chosen.
        platform::headless::FilesUsed filesUsed(options.filesUsed);
        const int code = options.monkeySeconds ? platform::headless::runMonkeyCommand(options, platform::makeApplication)
                                               : platform::headless::runHeadless(options, platform::makeApplication);
        // A list that cannot be written turns even a successful run into exit code 2.
        return filesUsed.write() ? code : 2;
    }
    case platform::Options::Mode::Desktop: return platform::sdl::runDesktop(options, platform::makeApplication);
    }
    // Reached only if the mode matches no case, since each case returns.
    return 2;
}
