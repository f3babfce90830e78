#include "engine/SettingsStore.hpp"

#include "io/JsonEnvelope.hpp"
#include "io/JsonNumbers.hpp"
#include "io/SettingsFile.hpp"
#include "io/Utf8.hpp"

#include "engine/Log.hpp"
#include "engine/Trace.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace settings_file {

namespace {
// Written by serialize and expected by parse, so both sides must keep using the same two
// constants.
constexpr std::string_view kFormat = "plumbrook-settings";
constexpr int kVersion = 1;
} // namespace

// A fault in the document as a whole fills error and returns nothing, while a single unusable
// value is only counted and skipped.
std::optional<ReadResult> parse(std::string_view text, std::string& error) {
    using nlohmann::json;
    json doc;
    std::string parseError;
    switch (openEnvelope(text, kFormat, kVersion, doc, parseError)) {
    case EnvelopeFault::None: break;
    case EnvelopeFault::NotJson: error = "not JSON (" + parseError + ")"; return std::nullopt;
    case EnvelopeFault::NotObject: error = "not a JSON object"; return std::nullopt;
    case EnvelopeFault::WrongFormat: error = "format is not \"" + std::string(kFormat) + "\""; return std::nullopt;
    case EnvelopeFault::WrongVersion: error = "version is not " + std::to_string(kVersion); return std::nullopt;
    }
    auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        error = "\"values\" is not an object";
        return std::nullopt;
    }
    ReadResult r;
    for (const auto& [key, v] : values->items()) {
        // Stays empty for null, arrays, objects and numbers that the int or float conversion
        // refuses; those entries count as dropped.
        std::optional<SettingsStore::Value> value;
        if (v.is_boolean()) value = v.get<bool>();
        else if (v.is_number_integer()) { if (auto i = jsonToInt(v)) value = *i; }
        else if (v.is_number_float()) { if (auto f = jsonToFloat(v)) value = *f; }
        else if (v.is_string()) value = v.get<std::string>();
        if (value) {
            r.values.emplace(key, std::move(*value));
        } else {
            // The post-increment makes the test true only for the first drop, so later ones leave
            // firstDropped alone.
            if (r.dropped++ == 0) r.firstDropped = key;
        }
    }
    return r;
}

std::string serialize(const SettingsStore::Values& values) {
    using nlohmann::json;
    json doc;
    doc["format"] = kFormat;
    doc["version"] = kVersion;
    // Starting from an explicit object makes an empty map write {} rather than null, which parse
    // would refuse.
    json& out = doc["values"] = json::object();
    for (const auto& [key, value] : values) {
        // k renames key because C++17 lambdas cannot capture a structured binding.
        std::visit(
            [&, &k = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Floats in their shortest form; an integral float keeps its ".0" so it
                // reads back as a float.
                if constexpr (std::is_same_v<V, float>) out[k] = shortestDouble(v);
                else out[k] = v;
            },
            value);
    }
    // With the replace handler, invalid UTF-8 becomes U+FFFD instead of making dump throw.
    return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

namespace {
std::atomic<void (*)(WriteStep)> gWriteStepHook{nullptr};
} // namespace

void setWriteStepHook(void (*hook)(WriteStep)) { gWriteStepHook.store(hook); }

} // namespace settings_file

namespace {

// A settings file is a few hundred bytes; anything past this is not ours.
constexpr size_t kMaxFileSize = 16u << 20;

std::string errnoText(const char* step, int err) { return std::string(step) + ": " + std::strerror(err); }

// Temporary files are "<file>.<pid>.tmp" next to the file, so that two processes never
// share one and a writer killed half-way leaves something recognisable behind.
std::string tempPathFor(const std::string& path) { return path + "." + std::to_string(::getpid()) + ".tmp"; }

// Removes temporary files left by writers that were killed (their process is gone).
void removeStaleTemps(const std::string& path) {
    fs::path p(path);
    // For "settings.json" the prefix is "settings.json.", so "settings.json.4321.tmp" leaves
    // "4321" as the process id.
    std::string prefix = p.filename().string() + ".";
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    std::error_code ec;
    // The error_code overloads make a missing or unreadable folder end the loop instead of
    // throwing.
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The length test comes first: it guarantees at least one character between prefix and
        // suffix and keeps the subtractions below from wrapping.
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - 4);
        long pid = 0;
        auto [ptr, err] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // Zero and negative ids address process groups in kill, so they must not reach it. This
        // process's own id is skipped as well.
        if (err != std::errc() || ptr != digits.data() + digits.size() || pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 sends nothing and only checks existence. A process of another user gives EPERM,
        // not ESRCH, so its file is kept.
        if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) {
            std::error_code rmEc;
            fs::remove(it->path(), rmEc);
        }
    }
}

// Where a write of path lands: path itself, or, when path is a symbolic link (a chain of
// them), the file the last link names, so that a linked settings file keeps being the
// link and its target gets the new values. A loop of links gives what was reached.
std::string followLinks(const std::string& path) {
    fs::path p(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) break;
        fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.string();
}

// Writes data to path so that path holds either its old content or all of data, even
// if the process dies or the machine loses power part-way: a temporary file in the same
// folder, written, flushed to the disk, renamed over path, and the folder flushed so the
// rename itself is durable. Creates the folder. A path that is a link is written through
// to its target (beside it); one that is there but not a regular file (a folder, a pipe,
// a device) is left alone. Gives what failed, or an empty string.
void reached(settings_file::WriteStep step) {
    if (auto hook = settings_file::gWriteStepHook.load()) hook(step);
}

std::string writeAtomically(const std::string& linkPath, std::string_view data) {
    using settings_file::WriteStep;
    const std::string path = followLinks(linkPath);
    fs::path p(path);
    {
        struct stat st{};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "not a regular file";
    }
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create folder " + dir.string() + ": " + ec.message();

    std::string tmp = tempPathFor(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errnoText("create temporary file", errno);
    reached(WriteStep::Opened);
    auto abandon = [&](const char* step) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return errnoText(step, err);
    };
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write");
        }
        done += static_cast<size_t>(n);
    }
    reached(WriteStep::Written);
    if (::fsync(fd) != 0) return abandon("fsync");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("close");
    reached(WriteStep::Synced);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon("rename");
    reached(WriteStep::Renamed);

    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return errnoText("open folder to flush it", errno);
    int synced = ::fsync(dfd);
    int err = errno;
    ::close(dfd);
    if (synced != 0) return errnoText("fsync folder", err);
    return {};
}

using ReadStatus = SettingsMedium::Read;

ReadStatus readWholeFile(const std::string& path, std::string& out, std::string& error) {
    // Opened without waiting (a pipe with no writer would hold the start for ever) and
    // read only when it is a regular file.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = errnoText("open", errno);
        return ReadStatus::Failed;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    out.clear();
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errnoText("read", errno);
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > kMaxFileSize) {
            error = "larger than " + std::to_string(kMaxFileSize >> 20) + " MiB";
            ::close(fd);
            return ReadStatus::Failed;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// The settings file, written atomically.
class FileMedium final : public SettingsMedium {
public:
    explicit FileMedium(std::string path) : path_(std::move(path)) { removeStaleTemps(followLinks(path_)); }
    Read read(std::string& text, std::string& error) override { return readWholeFile(path_, text, error); }
    std::string write(std::string_view text) override { return writeAtomically(path_, text); }

private:
    std::string path_;
};

} // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

std::string SettingsStore::defaultPath() {
    std::string base;
    // XDG: a relative $XDG_CONFIG_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        // Falls back from HOME to the password database, then to the current folder. HOME=/home/u
        // gives /home/u/.config/plumbrook/settings.json.
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw && pw->pw_dir ? pw->pw_dir : nullptr;
        }
        base = home && home[0] ? std::string(home) + "/.config" : std::string(".");
    }
    return base + "/plumbrook/settings.json";
}

void SettingsStore::open(std::string path) {
    // Built in its own statement because argument evaluation order is unspecified: in a single
    // call, path could be moved from before FileMedium copies it.
    auto medium = std::make_unique<FileMedium>(path);
    open(std::move(medium), std::move(path));
}

void SettingsStore::open(std::unique_ptr<SettingsMedium> medium, std::string name) {
    medium_ = std::move(medium);
    path_ = std::move(name);
    // Must be set before reload, which calls ensureOpen; otherwise that would open the default
    // path instead.
    opened_ = true;
    reload();
}

void SettingsStore::ensureOpen() const {
    if (opened_) return;
    // First use without open(): the user's own file. The one store is never a const
    // object, so a getter may open it.
    const_cast<SettingsStore*>(this)->open(defaultPath());
}

const std::string& SettingsStore::path() const {
    ensureOpen();
    return path_;
}

void SettingsStore::reload() {
    ensureOpen();
    // Cleared up front, so each early return below leaves an empty map and getters give their
    // defaults.
    values_.clear();
    std::string text, error;
    ReadStatus status = medium_->read(text, error);
    // readWholeFile already enforces this limit, but another SettingsMedium need not.
    if (status == ReadStatus::Ok && text.size() > kMaxFileSize) {
        error = "larger than " + std::to_string(kMaxFileSize >> 20) + " MiB";
        status = ReadStatus::Failed;
    }
    switch (status) {
    case ReadStatus::Missing: return; // first launch
    case ReadStatus::Failed:
        log("settings %s: cannot be read (%s); using defaults", utf8::printable(path_).c_str(), error.c_str());
        return;
    case ReadStatus::Ok: break;
    }
    auto read = settings_file::parse(text, error);
    if (!read) {
        log("settings %s: %s; using defaults until the next change rewrites it", utf8::printable(path_).c_str(),
            utf8::printable(error, 300).c_str());
        return;
    }
    // Dropped entries are not in values_, so the next save removes them from the document.
    values_ = std::move(read->values);
    if (read->dropped > 0)
        log("settings %s: ignored %d value(s) of no supported type, the first under \"%s\"",
            utf8::printable(path_).c_str(), read->dropped, utf8::printable(read->firstDropped).c_str());
}

// The pointer goes into values_ and does not survive a reload, so the getters copy the value out.
const SettingsStore::Value* SettingsStore::lookup(std::string_view key) const {
    ensureOpen();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::has(std::string_view key) const { return lookup(key) != nullptr; }

bool SettingsStore::getBool(std::string_view key, bool def) const {
    const Value* v = lookup(key);
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b ? *b : def;
}

// A stored float is not truncated; it gives def, as does any other type.
int SettingsStore::getInt(std::string_view key, int def) const {
    const Value* v = lookup(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    const Value* v = lookup(key);
    if (!v) return def;
    if (const float* f = std::get_if<float>(v)) return *f;
    // A whole number written as 1 rather than 1.0 loads as an int, so it is accepted here. Above
    // 2^24 it may round: 16777217 becomes 16777216.
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    const Value* v = lookup(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

void SettingsStore::setBool(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::setFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN, so such a value could not be read back.
    if (!std::isfinite(value)) {
        log("settings: refused to store a non-finite number under \"%s\"", utf8::printable(key).c_str());
        return;
    }
    set(key, value);
}

void SettingsStore::set(std::string_view key, Value value) {
    ensureOpen();
    const std::string* s = std::get_if<std::string>(&value);
    // serialize requires valid UTF-8. Checking before values_ changes means a refused call alters
    // nothing.
    if (!utf8::valid(key) || (s && !utf8::valid(*s))) {
        log("settings: refused a key or string that is not UTF-8");
        return;
    }
    std::visit([&](const auto& v) { trace::emit("setting", {{"key", key}, {"value", v}}); }, value);
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);

    // Each accepted call saves the full map before returning, even if the value is unchanged; with
    // FileMedium that includes two fsyncs, so frequent calls are costly.
    std::string failure = medium_->write(settings_file::serialize(values_));
    // The new value stays in values_ after a failure, so the next successful save includes it.
    if (!failure.empty()) {
        log("settings %s: cannot save \"%s\" (%s); it holds until the app ends", utf8::printable(path_).c_str(),
            utf8::printable(key).c_str(), utf8::printable(failure).c_str());
    }
}

} // namespace engine
