/*
 * Records what the asset sets register and answers questions about it later. Each set's static
 * object stores its function in one shared registry; defineAll then runs these functions, and the
 * free functions below turn each call into an item and pass it to add. Paths go through assetPath
 * on the way in and in pictureSize, so both spellings of a game path meet in the same entry.
 * Drawing and sound functions are only stored here, not run.
 */
#include "core/Items.hpp"

#include <algorithm>
#include <memory>
#include <cstdio>
#include <set>

namespace assetgen {

Registry& Registry::instance() {
    // Built on first use, so a set object in another source file can register during static
    // initialisation, whose order across files is not fixed.
    static Registry registry;
    return registry;
}

Set::Set(const char* name, void (*define)()) { Registry::instance().addSet(name, define); }

void Registry::defineAll() {
    std::sort(sets_.begin(), sets_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, define] : sets_) {
        // add stamps this name on each item, which is how a duplicate error can name both sets.
        currentSet_ = name;
        define();
    }
    currentSet_.clear();
}

void Registry::add(Item item) {
    item.set = currentSet_;
    // A bad or duplicate path is recorded and the item dropped, without throwing, so one run
    // gathers the errors of all sets.
    if (item.path.empty() || item.path.front() == '/' || item.path.find("..") != std::string::npos ||
        item.path.find('\\') != std::string::npos) {
        errors_.push_back("bad path \"" + item.path + "\" in set " + item.set);
        return;
    }
    if (auto it = byPath_.find(item.path); it != byPath_.end()) {
        errors_.push_back(item.path + " is registered twice: by set " + items_[it->second].set +
                          " and by set " + item.set);
        return;
    }
    // Stores the index the item is about to get, so this must come before the push. An index stays
    // right when the vector grows, but a pointer from find does not survive a later add.
    byPath_.emplace(item.path, items_.size());
    items_.push_back(std::move(item));
}

const Item* Registry::find(const std::string& assetRootPath) const {
    auto it = byPath_.find(assetRootPath);
    return it == byPath_.end() ? nullptr : &items_[it->second];
}

std::vector<Need> Registry::missing() const {
    std::vector<Need> out;
    std::set<std::string> seen;
    for (const auto& n : needs_) {
        const Item* item = find(n.path);
        // A path registered as a sound or file still counts as missing. Only the first need for a
        // path is kept, so later users of it are not reported.
        if ((item == nullptr || item->type != ItemType::Picture) && seen.insert(n.path).second) out.push_back(n);
    }
    std::sort(out.begin(), out.end(), [](const Need& a, const Need& b) { return a.path < b.path; });
    return out;
}

std::string assetPath(const std::string& gamePath) {
    if (gamePath.rfind("res/", 0) == 0) return gamePath;
    return "res/" + gamePath;
}

std::string framePath(const std::string& base, int frame) { return assets::framePath(base, frame); }

double cyclePhase(int frame, int count, std::initializer_list<int> skipped) {
    auto isSkipped = [&](int f) { return std::find(skipped.begin(), skipped.end(), f) != skipped.end(); };
    int played = 0, place = 0;
    for (int f = 1; f <= count; ++f) {
        if (isSkipped(f)) continue;
        // With 10 frames and 9 skipped, nine are played: frame 10 gives 8/9, and frame 9 keeps
        // frame 8's place, 7/9.
        if (f <= frame) place = played;
        ++played;
    }
    return played == 0 ? 0.0 : static_cast<double>(place) / played;
}

void picture(std::string path, int w, int h, DrawFn draw) {
    Item item;
    item.path = assetPath(path);
    item.type = ItemType::Picture;
    item.width = w;
    item.height = h;
    item.draw = std::move(draw);
    Registry::instance().add(std::move(item));
}

void exactPicture(std::string path, int w, int h, DrawFn draw) {
    Item item;
    item.path = assetPath(path);
    item.type = ItemType::Picture;
    item.width = w;
    item.height = h;
    item.draw = std::move(draw);
    item.fullColour = true;
    Registry::instance().add(std::move(item));
}

void frames(std::string base, int count, int w, int h, FrameDrawFn draw) {
    // All frames share one copy of the draw function, kept alive by their lambdas, so anything it
    // captures is shared between frames too.
    auto shared = std::make_shared<FrameDrawFn>(std::move(draw));
    for (int f = 1; f <= count; ++f)
        picture(framePath(base, f), w, h, [shared, f](cairo_t* cr, int cw, int ch) { (*shared)(cr, cw, ch, f); });
}

void frames(const assets::Series& series, int w, int h, FrameDrawFn draw) {
    frames(series.base, series.count, w, h, std::move(draw));
}

void sound(std::string path, SoundKind kind, AudioFn make) {
    Item item;
    item.path = assetPath(path);
    item.type = ItemType::Sound;
    item.kind = kind;
    item.audio = std::move(make);
    Registry::instance().add(std::move(item));
}

void file(std::string path, BytesFn make) {
    Item item;
    item.path = assetPath(path);
    item.type = ItemType::File;
    item.bytes = std::move(make);
    Registry::instance().add(std::move(item));
}

void copy(std::string path, std::string sourceFile) {
    Item item;
    item.path = assetPath(path);
    item.type = ItemType::Copy;
    item.source = std::move(sourceFile);
    Registry::instance().add(std::move(item));
}

void needPicture(std::string path, std::string neededBy) {
    Registry::instance().need({assetPath(path), std::move(neededBy)});
}

std::optional<std::pair<int, int>> pictureSize(const std::string& path) {
    const Item* item = Registry::instance().find(assetPath(path));
    if (item == nullptr || item->type != ItemType::Picture) return std::nullopt;
    return std::make_pair(item->width, item->height);
}

} // namespace assetgen
