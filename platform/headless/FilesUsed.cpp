/*
 * Records the files that the engine's resource lookups find, each paired with the scene shown at
 * the time, and writes them as lines in the order first seen. The constructor registers an
 * observer that fills a shared list, the destructor removes it, and write copies the list under
 * its lock before it does the slow file work. With an empty path no list is made, and all three do
 * nothing.
 */
#include "platform/headless/FilesUsed.hpp"

#include "engine/Director.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"

#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace platform::headless {

struct FilesUsed::List {
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex lock;
    std::string scene;  // the scene shown at the main thread's last lookup
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<std::pair<std::string, std::string>> order;  // (scene, path)
};

namespace {

// The scene shown, named as the event log names it: its game layer's class. Empty before
// the first scene runs (a scene's files are looked up while it is made, before it shows).
std::string shownScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return {};
    const auto& children = scene->getChildren();
    return std::string(children.empty() ? scene->className() : children.front()->className());
}

} // namespace

FilesUsed::FilesUsed(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    list_ = std::make_shared<List>();
    // The observer holds a weak reference, so it neither keeps the list alive nor touches it after
    // this object is gone.
    std::weak_ptr<List> weak = list_;
    engine::Resources::instance().setFoundObserver([weak](const std::string& fullPath) {
        auto list = weak.lock();
        if (!list) return;
        std::string root = engine::Resources::instance().assetRoot();
        // The closing slash keeps the prefix whole: with root "res", "res/a.png" is listed as
        // "a.png" while "res2/a.png" stays as it is.
        if (!root.empty() && root.back() != '/') root += '/';
        std::string rel = fullPath.starts_with(root) ? fullPath.substr(root.size()) : fullPath;
        // Only the main thread asks the Director for the scene; a lookup on another thread is
        // filed under the scene of the main thread's last lookup.
        const bool main = std::this_thread::get_id() == list->mainThread;
        std::string scene = main ? shownScene() : std::string();
        std::lock_guard<std::mutex> hold(list->lock);
        if (main) list->scene = scene;
        else scene = list->scene;
        // The set refuses a pair it already holds, so a repeated lookup adds no line. It takes
        // copies, which leaves both strings intact for the moves that follow.
        if (list->seen.emplace(scene, rel).second) list->order.emplace_back(std::move(scene), std::move(rel));
    });
}

FilesUsed::~FilesUsed() {
    if (!list_) return;
    engine::Resources::instance().setFoundObserver(nullptr);
}

bool FilesUsed::write() {
    if (!list_) return true;
    std::vector<std::pair<std::string, std::string>> order;
    {
        std::lock_guard<std::mutex> hold(list_->lock);
        order = list_->order;
    }
    std::ofstream out(path_, std::ios::trunc);
    for (const auto& [scene, path] : order) out << scene << '\t' << path << '\n';
    out.flush();
    if (!out) {
        std::cerr << "plumbrook: cannot write the list of files used to " << path_ << "\n";
        return false;
    }
    return true;
}

} // namespace platform::headless
