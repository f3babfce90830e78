/*
 * Speaks text by handing it to long-lived worker processes and keeps each result as a file, so a
 * line already said is read back from disk. The three functions at the end go to one shared
 * Engine, whose first readiness check runs a setup script and fixes the paths, voice and worker
 * limit for the rest of the run. A request is turned into a cache key; on a miss it goes as one
 * JSON line to an idle worker, which answers with one line once the audio file can be read.
 * Callers may be on several threads: a mutex guards the pool, and each worker serves one request
 * at a time.
 */
#include "sound/Piper.hpp"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace assetgen::piper {

namespace {

// The engine's version is part of every utterance's key: another engine says it anew.
constexpr const char* kEngine = "piper-tts 1.8.0";

// A variable that is set but empty counts as set and gives an empty string; the built-in value is
// used only when the variable is absent.
std::string setting(const char* env, const char* builtIn) {
    const char* v = std::getenv(env);
    return v != nullptr ? std::string(v) : std::string(builtIn);
}

#ifndef ASSETGEN_VOICE_CACHE
#define ASSETGEN_VOICE_CACHE "build/voice"
#endif
#ifndef ASSETGEN_VOICE
#define ASSETGEN_VOICE "en_US-ljspeech-medium"
#endif
#ifndef ASSETGEN_VOICE_DIR
#define ASSETGEN_VOICE_DIR ""
#endif
#ifndef ASSETGEN_VOICE_TOOLS
#define ASSETGEN_VOICE_TOOLS "tools/voice"
#endif

// The defaults double as the failure value: start() returns them unchanged when a pipe or the
// spawn fails, so callers test pid > 0 and close only descriptors that are >= 0.
struct Child {
    pid_t pid = -1;
    int in = -1;   // its standard input
    int out = -1;  // its standard output
};

// Starts argv with the given pipes; stdin/stdout are piped when asked, stderr is ours.
Child start(const std::vector<std::string>& args, bool pipeIn) {
    int outFds[2], inFds[2] = {-1, -1};
    // Close-on-exec keeps these ends out of other children. A worker that inherited another's
    // input pipe would hold it open, and closing our end would no longer give that other worker an
    // end of file. The copies made by dup2 below lose the flag, so the child keeps its own
    // standard streams.
    if (::pipe2(outFds, O_CLOEXEC) != 0) return {};
    if (pipeIn && ::pipe2(inFds, O_CLOEXEC) != 0) {
        ::close(outFds[0]), ::close(outFds[1]);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
    if (pipeIn) posix_spawn_file_actions_adddup2(&actions, inFds[0], STDIN_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv needs writable char pointers, so they point into this copy, which has to outlive the
    // spawn call.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    Child c;
    const int rc = posix_spawnp(&c.pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The child has its own copies of its pipe ends by now. Ours must go, or reading its output
    // would never reach end of file after it exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFds[1]);
    if (pipeIn) ::close(inFds[0]);
    if (rc != 0) {
        ::close(outFds[0]);
        if (pipeIn) ::close(inFds[1]);
        return {};
    }
    c.out = outFds[0];
    c.in = pipeIn ? inFds[1] : -1;
    return c;
}

// Reaps the child and gives its exit code, or -1 when a signal ended it, so that any result but 0
// means failure.
int finish(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

// Reads a byte at a time so that nothing after the newline is taken from the pipe; no buffer is
// carried over to the next call. False means the stream ended or failed before a newline, and line
// then holds whatever had arrived.
bool readLine(int fd, std::string& line) {
    line.clear();
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (c == '\n') return true;
        line += c;
    }
}

// A pipe may accept only part of the data, so the rest is offered again until all is written. With
// SIGPIPE ignored, a closed reader shows up here as false.
bool writeAll(int fd, const std::string& s) {
    const char* p = s.data();
    std::size_t left = s.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
        else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else out += static_cast<char>(c);
    }
    return out + "\"";
}

// The hash names the cache files, so changing it in any way makes every stored utterance
// unfindable. Taking bytes as unsigned keeps non-ASCII text from being sign-extended, and the
// product wraps at 64 bits.
std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The layout is an int32 sample rate followed by raw floats, in the machine's byte order. The
// shortest accepted file is 8 bytes, one sample; a file of 14 bytes gives (14 - 4) / 4 = 2 samples
// and its last 2 bytes are ignored.
std::optional<Audio> readPcm(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::int32_t rate = 0;
    if (bytes.size() < sizeof rate + sizeof(float)) return std::nullopt;
    std::memcpy(&rate, bytes.data(), sizeof rate);
    if (rate <= 0) return std::nullopt;
    Audio a;
    a.rate = rate;
    a.samples.resize((bytes.size() - sizeof rate) / sizeof(float));
    std::memcpy(a.samples.data(), bytes.data() + sizeof rate, a.samples.size() * sizeof(float));
    return a;
}

// The engine, the voice and the workers that speak with them.
class Engine {
public:
    static Engine& instance() {
        static Engine engine;
        return engine;
    }

    bool ready() {
        // Threads that arrive during setup wait for it, and a failed setup is remembered, not
        // tried again.
        std::call_once(setUp_, [this] { ready_ = setUp(); });
        return ready_;
    }
    const std::string& name() const { return name_; }

    std::optional<Audio> say(const std::string& text, const Delivery& d) {
        if (!ready()) return std::nullopt;
        char params[160];
        // This text is both part of the key and part of the request, so the two cannot disagree.
        // Values are rounded to four decimals: 1.00001 and 1.0 both become 1.0000 and share one
        // file.
        std::snprintf(params, sizeof params, "\"length_scale\":%.4f,\"noise_scale\":%.4f,\"noise_w\":%.4f,\"speaker\":%d",
                      d.lengthScale, d.noiseScale, d.noiseW, d.speaker);
        const std::string key = std::string(kEngine) + '\n' + voiceKey_ + '\n' + params + '\n' + text;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
        const fs::path file = speechDir_ / (std::string(hex) + ".pcm");
        if (auto cached = readPcm(file)) return cached;

        const std::string request = "{\"text\":" + jsonString(text) + "," + params + ",\"out\":" + jsonString(file.string()) + "}\n";
        std::string reply;
        // An answer other than "ok" fails this line only and leaves the worker in use; an empty
        // reply usually means its pipe closed.
        if (!ask(request, reply) || reply != "ok") {
            std::lock_guard lock(logMutex_);
            std::cerr << "assetgen: voice: Piper could not say \"" << text << "\" (" << (reply.empty() ? "the worker stopped" : reply)
                      << "); this line is said by espeak-ng\n";
            return std::nullopt;
        }
        return readPcm(file);
    }

    ~Engine() {
        for (auto& w : workers_) {
            // The pipes are closed before waiting, since a worker blocked on reading its input
            // would otherwise never see the end of it.
            if (w.in >= 0) ::close(w.in);
            if (w.out >= 0) ::close(w.out);
            if (w.pid > 0) finish(w.pid);
        }
    }

private:
    bool setUp() {
        ::signal(SIGPIPE, SIG_IGN);  // a worker that dies is noticed by its answer, not by a signal
        const std::string wanted = setting("PLUMBROOK_VOICE", ASSETGEN_VOICE);
        if (wanted == "espeak" || wanted == "espeak-ng") {
            std::cout << "assetgen: voice: espeak-ng (PLUMBROOK_VOICE=" << wanted << ")\n";
            return false;
        }
        const fs::path cache = setting("PLUMBROOK_VOICE_CACHE", ASSETGEN_VOICE_CACHE);
        const std::string own = setting("PLUMBROOK_VOICE_DIR", ASSETGEN_VOICE_DIR);
        tools_ = setting("PLUMBROOK_VOICE_TOOLS", ASSETGEN_VOICE_TOOLS);
        Child setup = start({"/bin/sh", (tools_ / "setup.sh").string(), cache.string(), wanted, own}, false);
        // The output is drained before the wait: a script that filled the pipe would block, and
        // waiting for it first would never end. Its first line is the Python program, its second
        // the model file.
        std::string out = setup.pid > 0 ? readAll(setup.out) : "";
        if (setup.out >= 0) ::close(setup.out);
        const int rc = setup.pid > 0 ? finish(setup.pid) : -1;
        std::istringstream lines(out);
        std::getline(lines, python_);
        std::string model;
        std::getline(lines, model);
        std::error_code ec;
        if (rc != 0 || python_.empty() || model.empty() || !fs::exists(model, ec)) {
            std::cout << "assetgen: voice: the Piper engine or the voice " << (own.empty() ? wanted : own)
                      << " could not be had (see above); speaking with espeak-ng instead\n";
            return false;
        }
        model_ = model;
        name_ = fs::path(model).stem().string();
        // The model's size is in the key, so a file of another size under the same name does not
        // reuse the old voice's utterances.
        voiceKey_ = name_ + " " + std::to_string(fs::file_size(model, ec));
        const std::string speech = setting("PLUMBROOK_SPEECH_CACHE", "");
        speechDir_ = (speech.empty() ? cache / "speech" : fs::path(speech)) / name_;
        fs::create_directories(speechDir_, ec);
        // one worker a core this process may run on (a build held to two cores runs two)
        cpu_set_t cpus;
        const int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 2;
        // Between one and six workers: 2 cores give 2, 16 cores give 6.
        maxWorkers_ = std::clamp<std::size_t>(static_cast<std::size_t>(cores), 1, 6);
        std::cout << "assetgen: voice: Piper, " << name_ << " (cache " << cache.string() << ")\n";
        return true;
    }

    struct Worker {
        pid_t pid = -1;
        int in = -1, out = -1;
        bool busy = false, dead = false;
    };

    // Sends one request to a free worker (starting one when all are busy and there is
    // room) and reads its answer.
    bool ask(const std::string& request, std::string& reply) {
        std::size_t index = 0;
        {
            std::unique_lock lock(poolMutex_);
            for (;;) {
                auto it = std::find_if(workers_.begin(), workers_.end(), [](const Worker& w) { return !w.busy && !w.dead; });
                if (it != workers_.end()) {
                    index = static_cast<std::size_t>(it - workers_.begin());
                    break;
                }
                const auto alive = std::count_if(workers_.begin(), workers_.end(), [](const Worker& w) { return !w.dead; });
                if (static_cast<std::size_t>(alive) < maxWorkers_) {
                    // The slot is added and marked busy before the lock is released, so other
                    // threads count it towards the limit and leave it alone while the slow start
                    // runs. It is reached by index afterwards because another thread may grow the
                    // vector meanwhile.
                    workers_.push_back(Worker{});
                    index = workers_.size() - 1;
                    workers_[index].busy = true;
                    lock.unlock();
                    Worker w = spawnWorker();
                    lock.lock();
                    w.busy = true;
                    workers_[index] = w;
                    if (w.dead) {
                        cv_.notify_all();
                        return false;
                    }
                    break;
                }
                if (alive == 0) return false;
                cv_.wait(lock);
            }
            workers_[index].busy = true;
        }
        Worker w;
        {
            std::lock_guard lock(poolMutex_);
            // A copy is used for the exchange, which runs without the lock so that other workers
            // can speak at the same time.
            w = workers_[index];
        }
        const bool ok = writeAll(w.in, request) && readLine(w.out, reply);
        std::lock_guard lock(poolMutex_);
        workers_[index].busy = false;
        // After a failed exchange the worker is not used again. Its slot stays, which keeps the
        // other indices valid and lets the destructor close and reap it; it no longer counts as
        // alive, so a replacement may start.
        if (!ok) workers_[index].dead = true;
        cv_.notify_all();
        return ok;
    }

    Worker spawnWorker() {
        Worker w;
        Child c = start({python_, (tools_ / "piper_worker.py").string(), model_}, true);
        w.pid = c.pid, w.in = c.in, w.out = c.out;
        std::string line;
        // The worker must print "ready" before it gets a request. On failure its pid and pipes are
        // still returned, for the destructor to clean up.
        if (c.pid <= 0 || !readLine(c.out, line) || line != "ready") {
            std::lock_guard lock(logMutex_);
            std::cerr << "assetgen: voice: a Piper worker did not start (" << line << ")\n";
            w.dead = true;
        }
        return w;
    }

    std::once_flag setUp_;
    bool ready_ = false;
    fs::path tools_, speechDir_;
    std::string python_, model_, name_, voiceKey_;
    std::size_t maxWorkers_ = 2;
    // The two mutexes are never held together: logging happens only while the pool is unlocked.
    std::mutex poolMutex_, logMutex_;
    std::condition_variable cv_;
    std::vector<Worker> workers_;
};

} // namespace

bool available() { return Engine::instance().ready(); }
// This does not trigger setup: the name is empty until available() or say() has set the voice up,
// and stays empty if that failed.
std::string voiceName() { return Engine::instance().name(); }
std::optional<Audio> say(const std::string& text, const Delivery& delivery) { return Engine::instance().say(text, delivery); }

} // namespace assetgen::piper
