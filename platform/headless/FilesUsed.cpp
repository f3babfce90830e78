#include "platform/headless/FilesUsed.hpp"

#include "engine/Resources.hpp"

#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <vector>

namespace platform::headless {

struct FilesUsed::List {
    std::mutex lock;
    std::set<std::string> seen;
    std::vector<std::string> order;
};

FilesUsed::FilesUsed(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    list_ = std::make_shared<List>();
    std::weak_ptr<List> weak = list_;
    engine::Resources::instance().setFoundObserver([weak](const std::string& fullPath) {
        auto list = weak.lock();
        if (!list) return;
        std::string root = engine::Resources::instance().assetRoot();
        if (!root.empty() && root.back() != '/') root += '/';
        std::string rel = fullPath.starts_with(root) ? fullPath.substr(root.size()) : fullPath;
        std::lock_guard<std::mutex> hold(list->lock);
        if (list->seen.insert(rel).second) list->order.push_back(std::move(rel));
    });
}

FilesUsed::~FilesUsed() {
    if (!list_) return;
    engine::Resources::instance().setFoundObserver(nullptr);
}

bool FilesUsed::write() {
    if (!list_) return true;
    std::vector<std::string> order;
    {
        std::lock_guard<std::mutex> hold(list_->lock);
        order = list_->order;
    }
    std::ofstream out(path_, std::ios::trunc);
    for (const std::string& p : order) out << p << '\n';
    out.flush();
    if (!out) {
        std::cerr << "plumbrook: cannot write the list of files used to " << path_ << "\n";
        return false;
    }
    return true;
}

} // namespace platform::headless
