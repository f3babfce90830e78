// The generated asset tree against what the code and the files themselves name: the
// generator knows of no missing picture, every layout parses and every picture and font
// it names is there, every particle file parses, carries every key it should and names a
// picture that is there. Paths are found the way the engine finds them: under the asset
// root, then under "res".

#include "engine/LayoutDocument.hpp"
#include "engine/PropertyList.hpp"
#include "engine/Resources.hpp"
#include "games/assets/Shared.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build directory macro must expand to a quoted literal, since the compiler joins it with
// "/assets". The directory walk, the direct file reads and the engine's asset root all start from
// this one path, so they look at the same tree.
const std::string kRoot = PLUMBROOK_BINARY_DIR "/assets";

// Reads in binary so that signatures and layout bytes arrive unchanged. A file that cannot be
// opened gives an empty string rather than an error, which then fails the callers' signature or
// content checks.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs the generator with one argument, no shell in between; its exit code and output.
std::pair<int, std::string> runAssetgen(const char* argument) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, "pipe failed"};
    pid_t pid = fork();
    if (pid == 0) {
        // Both streams go into the one pipe, so a message on stderr counts as output just as one
        // on stdout does.
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(PLUMBROOK_ASSETGEN, PLUMBROOK_ASSETGEN, argument, static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without running the exit handlers or
        // flushing the stdio buffers copied from the test process, which would otherwise print
        // pending test output twice.
        _exit(127);
    }
    // The parent has to drop its own write end first: read reports the end of the data only once
    // every copy of that end is closed, so the loop below would otherwise never finish.
    close(fds[1]);
    std::string output;
    std::array<char, 4096> buf{};
    // The pipe is drained before the wait. Waiting first could hang, with the child blocked on a
    // full pipe and the parent blocked on the child.
    for (ssize_t n; (n = read(fds[0], buf.data(), buf.size())) > 0;) output.append(buf.data(), static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1, which cannot be mistaken
    // for a real code, 0 to 255.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Files under the asset root whose names end in ext, as paths relative to the root.
std::vector<std::string> filesEndingIn(const std::string& ext) {
    // With the error_code overloads a missing root gives an empty list instead of an exception.
    // The tests therefore also look for files they know by name, so that a loop over nothing
    // cannot pass.
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(kRoot, ec), end; it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && name.size() > ext.size() && name.ends_with(ext))
            out.push_back(fs::relative(it->path(), kRoot).string());
    }
    // Directory order is unspecified; sorting keeps the order of checks and failures the same from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
}

bool isPng(const std::string& fullPath) {
    // rfind with position 0 can match only at the start, so this is a prefix test on the
    // eight-byte PNG signature. Nothing after the signature is checked.
    return readAll(fullPath).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

class GeneratedAssets : public ::testing::Test {
protected:
    // Resources is a single shared instance, so the root and search path are set again before each
    // test and do not depend on what ran earlier.
    void SetUp() override {
        engine::Resources::instance().setAssetRoot(kRoot);
        engine::Resources::instance().setSearchPaths({"res"});
    }
    static std::optional<std::string> find(const std::string& path) { return engine::Resources::instance().find(path); }
};

// Walks the whole tree, adding to the caller's sets, so a picture used by many nodes is checked
// once. Empty names mean the node has no such picture or font and are skipped.
void collectNamed(const engine::LayoutNode& node, std::set<std::string>& pictures, std::set<std::string>& fonts) {
    for (const std::string* p : {&node.picture, &node.normal, &node.pressed, &node.disabled})
        if (!p->empty()) pictures.insert(*p);
    if (!node.font.empty()) fonts.insert(node.font);
    for (const auto& child : node.children) collectNamed(child, pictures, fonts);
}

// Looks at direct children only and returns the first match. The pointer refers into the given
// node's tree, so that tree must outlive it.
const engine::LayoutNode* childNamed(const engine::LayoutNode& node, const std::string& name) {
    for (const auto& child : node.children)
        if (child.name == name) return &child;
    return nullptr;
}

} // namespace

TEST_F(GeneratedAssets, GeneratorKnowsOfNoMissingPicture) {
    auto [code, output] = runAssetgen("--missing");
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(output, "");
}

TEST_F(GeneratedAssets, EveryLayoutParsesAndWhatItNamesIsThere) {
    const auto layouts = filesEndingIn(".csb");
    for (const char* expected : {"res/SettingLayer.csb", "res/WellDone.csb"})
        EXPECT_NE(std::find(layouts.begin(), layouts.end(), expected), layouts.end()) << expected << " not generated";
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout);
        // Parses the bytes of the very file the walk found, without going through the search
        // paths.
        auto root = engine::parseLayout(readAll(kRoot + "/" + layout), layout);
        ASSERT_TRUE(root.has_value()) << "does not parse";
        std::set<std::string> pictures, fonts;
        collectNamed(*root, pictures, fonts);
        for (const auto& picture : pictures) {
            auto full = find(picture);
            EXPECT_TRUE(full.has_value()) << "names missing picture " << picture;
            if (full) {
                EXPECT_TRUE(isPng(*full)) << picture << " is not a PNG";
            }
        }
        for (const auto& font : fonts) EXPECT_TRUE(find(font).has_value()) << "names missing font " << font;
    }
}

// The tags the popups look up among the "btn" buttons of a node (the root, or a named child).
TEST_F(GeneratedAssets, PopupLayoutsCarryTheButtonsLookedUp) {
    struct Case {
        const char* layout;
        const char* parent;  // "" for the root
        std::set<int> tags;
    };
    const Case cases[] = {
        {"SettingLayer.csb", "", {31, 32, 33, 35, 36, 37, 38, 39, 40}},
        {"WellDone.csb", "well_done", {28, 29}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        auto root = engine::loadLayoutDocument(c.layout);
        ASSERT_TRUE(root.has_value());
        // An empty parent string starts with its terminator, so *c.parent is false and the root
        // itself is used; "well_done" selects that child instead.
        const engine::LayoutNode* parent = *c.parent ? childNamed(*root, c.parent) : &*root;
        ASSERT_NE(parent, nullptr) << "no child " << c.parent;
        std::set<int> tags;
        for (const auto& child : parent->children)
            if (child.name.starts_with("btn")) {
                EXPECT_EQ(child.kind, engine::LayoutKind::Button) << child.name;
                // The set would silently swallow a repeated tag and still compare equal below, so
                // duplicates are caught at insertion.
                EXPECT_TRUE(tags.insert(child.tag).second) << "tag " << child.tag << " twice";
            }
        // Equality works both ways: for SettingLayer.csb a lost 33 fails, and so does an added
        // button tagged 34.
        EXPECT_EQ(tags, c.tags);
    }
}

TEST_F(GeneratedAssets, EveryParticleFileParsesAndNamesAPictureThatIsThere) {
    static const char* const kNumberKeys[] = {
        "maxParticles", "duration", "particleLifespan", "particleLifespanVariance", "speed", "speedVariance",
        "angle", "angleVariance", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
        "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd",
        "rotationEndVariance", "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
        "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue", "startColorVarianceAlpha",
        "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha", "finishColorVarianceRed",
        "finishColorVarianceGreen", "finishColorVarianceBlue", "finishColorVarianceAlpha", "gravityx", "gravityy",
        "radialAcceleration", "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance",
        "sourcePositionx", "sourcePositiony", "sourcePositionVariancex", "sourcePositionVariancey", "emitterType",
        "maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance", "rotatePerSecond",
        "rotatePerSecondVariance", "blendFuncSource", "blendFuncDestination"};
    // The files the code loads, at least; only the fireflies never stop.
    const char* const expected[] = {
        assets::shared::kParticleGrape,   assets::shared::kParticleCommon,
        assets::shared::kParticleExplosion, assets::shared::kParticleHeart,
        "res/Particles/particle_firefly.plist", "res/Particles/particle_Welldone.plist",
        "res/Particles/particle_ribbon.plist",  "res/Particles/particle_CardMagic.plist",
    };
    const std::set<std::string> endlessFiles = {"res/Particles/particle_firefly.plist"};
    std::vector<std::string> files;
    for (const auto& f : filesEndingIn(".plist"))
        if (f.starts_with("res/Particles/")) files.push_back(f);
    for (const char* path : expected)
        EXPECT_NE(std::find(files.begin(), files.end(), path), files.end()) << path << " not generated";
    for (const auto& path : files) {
        SCOPED_TRACE(path);
        const bool endless = endlessFiles.count(path) > 0;
        auto plist = engine::parsePropertyList(readAll(kRoot + "/" + path), path);
        ASSERT_TRUE(plist.has_value()) << "does not parse";
        ASSERT_NE(plist->asDict(), nullptr);
        for (const char* key : kNumberKeys) {
            const engine::PlistValue* v = plist->find(key);
            // The order matters: the pointer and the number's presence are tested before the
            // number is read, so a missing key or a non-numeric value is a failure and not a
            // crash.
            EXPECT_TRUE(v != nullptr && v->asNumber() && std::isfinite(*v->asNumber())) << "no number under " << key;
        }
        EXPECT_GT(plist->numberOr("maxParticles", 0), 0);
        const double duration = plist->numberOr("duration", 0);
        if (endless) {
            EXPECT_EQ(duration, -1);
        } else {
            // A short burst whose particles are gone within a couple of seconds.
            EXPECT_GT(duration, 0);
            EXPECT_LE(duration, 0.5);
            // The fallback of 99 makes a missing key break the limit. Together with the duration
            // limit, the last particle is gone at most 0.5 + 2.0 = 2.5 seconds after the start.
            EXPECT_LE(plist->numberOr("particleLifespan", 99) + plist->numberOr("particleLifespanVariance", 99), 2.0);
        }
        const std::string texture = plist->stringOr("textureFileName", "");
        auto full = find(texture);
        EXPECT_TRUE(full.has_value()) << "names missing picture \"" << texture << "\"";
        if (full) {
            EXPECT_TRUE(isPng(*full)) << texture << " is not a PNG";
        }
    }
}

TEST_F(GeneratedAssets, GameFontIsThereWithItsLicence) {
    auto font = find("fonts/BD_Cartoon_Shout.ttf");
    ASSERT_TRUE(font.has_value());
    // A TrueType or OpenType font file (FreeType reads either, whatever the name).
    const std::string head = readAll(*font).substr(0, 4);
    // The first signature begins with a zero byte, so its length of 4 is given explicitly; built
    // from the bare literal, the string would be empty.
    EXPECT_TRUE(head == std::string("\0\1\0\0", 4) || head == "OTTO" || head == "true") << "not a font";
    auto licence = find("fonts/BD_Cartoon_Shout.LICENSE");
    ASSERT_TRUE(licence.has_value());
    EXPECT_NE(readAll(*licence).find("OPEN FONT LICENSE"), std::string::npos);
}
