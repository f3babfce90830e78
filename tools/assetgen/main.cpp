// assetgen: writes the game's asset tree (pictures, sounds, music, particle files,
// layouts, the font) from the recipes of every asset set.
//
//   assetgen --out DIR [-j N] [--only TEXT]... [--stamp FILE] [--depfile FILE] [--audit FILE] [--speech FILE] [--verbose]
//              --audit: what each picture's drawing recorded for the checks (core/Audit.hpp)
//              --speech: what each sound says, line by line (for tools/speech)
//   assetgen --list            every path with its kind and set
//   assetgen --missing         pictures that layouts or particle files name but no set draws
//   assetgen --contact-sheets DIR [--only TEXT]...   one PNG of thumbnails per folder

#include "core/ContactSheet.hpp"
#include "core/Generator.hpp"
#include "core/Items.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

int usage() {
    std::cerr << "usage: assetgen --out DIR [-j N] [--only TEXT]... [--stamp FILE] [--depfile FILE] [--audit FILE] [--speech FILE] [--verbose]\n"
                 "       assetgen --list | --missing | --contact-sheets DIR [--only TEXT]...\n";
    return 2;
}

const char* typeName(const Item& item) {
    switch (item.type) {
    case ItemType::Picture: return "picture";
    case ItemType::Sound:
        switch (item.kind) {
        case SoundKind::Music: return "music";
        case SoundKind::Speech: return "speech";
        case SoundKind::Celebration: return "celebration";
        case SoundKind::Effect: return "effect";
        }
        // Reached only if kind holds a value outside the enum; without it control would fall into
        // the File case.
        return "effect";
    case ItemType::File: return "file";
    case ItemType::Copy: return "copy";
    }
    return "?";
}

// Make-style dependency file: the stamp depends on this program and every file it copies.
void writeDepfile(const std::string& depfile, const std::string& stamp) {
    // The set drops repeats when several items copy the same source, and its sorted order keeps
    // the file's text stable.
    std::set<std::string> inputs;
    std::error_code ec;
    // This link exists on Linux; where it can't be read, ec takes the error and the program is
    // simply left out of the inputs.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) inputs.insert(self.string());
    for (const auto& item : Registry::instance().items())
        if (item.type == ItemType::Copy) inputs.insert(fs::absolute(item.source).string());
    auto escape = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == ' ' || c == '#') out += '\\';
            if (c == '$') out += '$';
            out += c;
        }
        return out;
    };
    std::ofstream out(depfile, std::ios::trunc);
    out << escape(fs::absolute(stamp).string()) << ':';
    // Each input goes on its own line, and the backslash before the line break continues the same
    // rule.
    for (const auto& in : inputs) out << " \\\n  " << escape(in);
    out << '\n';
}

} // namespace

int main(int argc, char** argv) {
    GenerateOptions options;
    unsigned hw = std::thread::hardware_concurrency();
    options.jobs = hw == 0 ? 2 : static_cast<int>(hw);
    std::string stamp, depfile, sheets;
    bool list = false, missing = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "assetgen: " << arg << " needs a value\n";
                std::exit(usage());
            }
            return argv[++i];
        };
        if (arg == "--out") options.outDir = value();
        else if (arg == "-j" || arg == "--jobs") options.jobs = std::atoi(value().c_str());
        else if (arg == "--only") options.only.push_back(value());
        else if (arg == "--stamp") stamp = value();
        else if (arg == "--depfile") depfile = value();
        else if (arg == "--audit") options.auditFile = value();
        else if (arg == "--speech") options.speechFile = value();
        else if (arg == "--contact-sheets") sheets = value();
        else if (arg == "--list") list = true;
        else if (arg == "--missing") missing = true;
        else if (arg == "--verbose" || arg == "-v") options.verbose = true;
        else return usage();
    }

    Registry& registry = Registry::instance();
    registry.defineAll();
    if (!registry.errors().empty()) {
        for (const auto& e : registry.errors()) std::cerr << "assetgen: " << e << '\n';
        return 1;
    }

    if (list) {
        for (const auto& item : registry.items()) {
            std::cout << item.path << '\t' << typeName(item);
            if (item.type == ItemType::Picture) std::cout << '\t' << item.width << 'x' << item.height;
            std::cout << '\t' << item.set << '\n';
        }
        return 0;
    }
    auto reportMissing = [&](std::ostream& out) {
        auto gaps = registry.missing();
        for (const auto& n : gaps) out << n.path << "\tneeded by " << n.neededBy << '\n';
        return gaps.size();
    };
    if (missing) return reportMissing(std::cout) == 0 ? 0 : 1;
    if (!sheets.empty()) return writeContactSheets(sheets, options.only, options.jobs) ? 0 : 1;
    if (options.outDir.empty()) return usage();

    GenerateReport report = generate(options);
    std::printf("assetgen: %zu items, %d written, %d unchanged, %d failed, %.1f s on %d threads\n",
                registry.items().size(), report.written, report.unchanged, report.failed, report.seconds, options.jobs);
    if (options.only.empty()) {
        if (std::size_t gaps = reportMissing(std::cerr); gaps > 0)
            std::cerr << "assetgen: warning: " << gaps << " pictures named by layouts or particle files are not drawn yet\n";
    }
    if (report.failed > 0) return 1;
    if (!depfile.empty() && !stamp.empty()) writeDepfile(depfile, stamp);
    if (!stamp.empty()) {
        std::ofstream(stamp, std::ios::trunc) << "generated\n";
    }
    return 0;
}
