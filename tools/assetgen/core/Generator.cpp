/*
 * Turns registered items into files under an output directory, on several threads. generate
 * selects the items and sorts them by cost, and its workers call produce for the bytes of each
 * one, writing a file where the bytes differ from what is on disk. While producing, a worker also
 * fills the audit and speech slots of its item. Once the threads are joined, those slots supply
 * the optional JSON files, and a full run without failures also updates the manifest. An exception
 * from one item is logged and counted, and the other items still run.
 */
#include "core/Generator.hpp"

#include "core/Png.hpp"
#include "sound/Loudness.hpp"
#include "sound/Mp3.hpp"
#include "sound/Speech.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

const char* const kManifest = ".assetgen-manifest";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes through a temporary file and a rename, so a reader never sees half a file.
void writeFile(const fs::path& path, const std::string& bytes) {
    // A new folder in an item's path needs no preparation; it is made here with its parents.
    fs::create_directories(path.parent_path());
    fs::path temp = path;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, so the buffered bytes have left it
        // when the file gets its final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, path);
}

// Rough cost, so the long jobs (music) start first and the pool ends evenly.
int cost(const Item& item) {
    switch (item.type) {
    case ItemType::Sound: return item.kind == SoundKind::Music ? 1000 : 20;
    // The division is whole: 400 x 300 pixels cost 1 + 6 = 7, and anything under 20000 pixels
    // costs 1.
    case ItemType::Picture: return 1 + item.width * item.height / 20000;
    default: return 1;
    }
}

} // namespace

std::string produce(const Item& item, PictureAudit* audit, std::vector<std::string>* spoken) {
    switch (item.type) {
    case ItemType::Picture: {
        PictureAudit local;
        // Without a caller's record the drawing still gets a local one, which is dropped on
        // return, so recipes run under a scope either way.
        PictureAudit& record = audit != nullptr ? *audit : local;
        record.width = item.width;
        record.height = item.height;
        AuditScope scope(record);
        return renderPng(item.width, item.height, item.draw, item.fullColour);
    }
    case ItemType::Sound: {
        std::vector<std::string> said;
        Audio audio;
        {
            SpokenScope scope(spoken != nullptr ? *spoken : said);
            audio = item.audio();
        }
        // An empty result is an error here, before the level and trimming steps, and generate
        // counts it as a failed item.
        if (audio.frames() == 0) throw std::runtime_error("the recipe made no samples");
        normalise(audio, item.kind);
        // Music skips the trimming and keeps its start as the recipe made it.
        if (item.kind != SoundKind::Music) {
            trimLeadingSilence(audio);
            // the loudness is measured in 400 ms blocks from the first sample: once the
            // start has moved, a sparse sound measures up to a dB differently, so it is
            // brought to its level again as it now starts (and trimmed again: a slow swell
            // crosses the threshold a little later or sooner at the new level)
            normalise(audio, item.kind);
            trimLeadingSilence(audio);
        }
        return encodeMp3(audio, item.kind == SoundKind::Music ? 128 : 80);
    }
    case ItemType::File: return item.bytes();
    case ItemType::Copy: return readFile(item.source);
    }
    throw std::logic_error("unknown item type");
}

GenerateReport generate(const GenerateOptions& options) {
    auto start = std::chrono::steady_clock::now();
    const auto& all = Registry::instance().items();
    // These pointers lead into the registry's own items, so the registry must not change until the
    // run is over.
    std::vector<const Item*> work;
    for (const auto& item : all) {
        bool wanted = options.only.empty() ||
                      std::any_of(options.only.begin(), options.only.end(),
                                  [&](const std::string& s) { return item.path.find(s) != std::string::npos; });
        if (wanted) work.push_back(&item);
    }
    // Items of equal cost keep their registry order.
    std::stable_sort(work.begin(), work.end(), [](const Item* a, const Item* b) { return cost(*a) > cost(*b); });

    const fs::path root(options.outDir);
    std::atomic<std::size_t> next{0};
    std::atomic<int> written{0}, unchanged{0}, failed{0};
    std::mutex logMutex;
    // Both vectors get their full size before the threads start and are not resized, so a worker
    // can fill slot i without a lock.
    std::vector<PictureAudit> audits(work.size());
    std::vector<std::vector<std::string>> spoken(work.size());
    auto worker = [&] {
        // The atomic increment gives each index to one worker only; a worker stops when its index
        // reaches the end of the list.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            const Item& item = *work[i];
            try {
                std::string bytes = produce(item, &audits[i], &spoken[i]);
                fs::path target = root / item.path;
                std::error_code ec;
                // The cheap size check comes first, so the old file is read only when the sizes
                // match. An identical file is left alone and keeps its modification time.
                bool same = fs::exists(target, ec) && fs::file_size(target, ec) == bytes.size() && readFile(target) == bytes;
                if (same) {
                    ++unchanged;
                } else {
                    writeFile(target, bytes);
                    ++written;
                }
                if (options.verbose) {
                    std::lock_guard lock(logMutex);
                    std::cout << (same ? "  same " : "  wrote ") << item.path << '\n';
                }
            } catch (const std::exception& e) {
                ++failed;
                std::lock_guard lock(logMutex);
                std::cerr << "assetgen: " << item.path << " (set " << item.set << "): " << e.what() << '\n';
            }
        }
    };
    std::vector<std::thread> pool;
    int jobs = std::max(1, options.jobs);
    // The calling thread works too, so the loop starts at 1: four jobs start three threads, and
    // one job, or a value below one, starts none.
    for (int t = 1; t < jobs; ++t) pool.emplace_back(worker);
    worker();
    // The code below reads the slots and counters without locks, which is sound only after this
    // join.
    for (auto& t : pool) t.join();

    // A full run owns the tree: remove what an earlier full run wrote and no set makes now.
    if (options.only.empty() && failed == 0) {
        // After a partial or failed run this block is skipped, so nothing is deleted and the old
        // manifest stays for a later full run. Example: the old list has a.png and b.png, the
        // registry now only a.png, so b.png is removed.
        std::set<std::string> now;
        for (const auto& item : all) now.insert(item.path);
        fs::path manifest = root / kManifest;
        std::error_code ec;
        if (fs::exists(manifest, ec)) {
            std::istringstream old(readFile(manifest));
            for (std::string line; std::getline(old, line);)
                if (!line.empty() && now.count(line) == 0 && line.find("..") == std::string::npos) fs::remove(root / line, ec);
        }
        std::string list;
        for (const auto& p : now) list += p + '\n';
        // The new list replaces the old one after the removals; if an exception ends the run
        // before this, the next full run still knows the old paths.
        writeFile(manifest, list);
    }

    if (!options.auditFile.empty()) {
        std::map<std::string, std::size_t> byPath;  // sorted, so the file is the same every run
        // The map covers the selected items only. A picture whose recipe threw is still listed,
        // with whatever was recorded up to then.
        for (std::size_t i = 0; i < work.size(); ++i)
            if (work[i]->type == ItemType::Picture) byPath[work[i]->path] = i;
        std::string json = "{";
        for (const auto& [path, i] : byPath) json += (json.size() > 1 ? ",\n\"" : "\"") + path + "\":" + auditJson(audits[i]);
        writeFile(options.auditFile, json + "}\n");
    }

    if (!options.speechFile.empty()) {
        // Puts a backslash before each quote and backslash, so the text a\b comes out as "a\\b".
        auto quote = [](const std::string& t) {
            std::string q = "\"";
            for (char c : t) {
                if (c == '"' || c == '\\') q += '\\';
                q += c;
            }
            return q + "\"";
        };
        std::map<std::string, std::size_t> byPath;
        // Sounds that recorded no spoken lines get no entry.
        for (std::size_t i = 0; i < work.size(); ++i)
            if (work[i]->type == ItemType::Sound && !spoken[i].empty()) byPath[work[i]->path] = i;
        std::string json = "{";
        for (const auto& [path, i] : byPath) {
            // A length above 1 means an entry already follows the opening brace, so a comma is
            // needed first.
            json += (json.size() > 1 ? ",\n" : "") + quote(path) + ":{\"kind\":\"" +
                    (work[i]->kind == SoundKind::Music ? "music" : work[i]->kind == SoundKind::Speech ? "speech" : "effect") +
                    "\",\"lines\":[";
            for (std::size_t k = 0; k < spoken[i].size(); ++k) json += (k ? "," : "") + quote(spoken[i][k]);
            json += "]}";
        }
        writeFile(options.speechFile, json + "}\n");
    }

    GenerateReport report;
    report.written = written;
    report.unchanged = unchanged;
    report.failed = failed;
    // The time includes writing the manifest and both JSON files.
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

} // namespace assetgen
