/*
 * Points the trace sink at an in-memory stream for as long as a capture object lives, and answers
 * queries by rescanning that text from the start. Log text is found with the general line filter
 * first and then taken out of the JSON. The sink is one shared pointer that the destructor sets to
 * null, so two captures must not overlap.
 */
#pragma once
// Test helpers for the data-file readers: collect the event log (where engine::log lines
// also land) while in scope, and a scratch folder removed afterwards.

#include "engine/Trace.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace testing_support {

class EventCapture {
public:
    EventCapture() {
        engine::trace::reset();
        engine::trace::setSink(&out_);
    }
    ~EventCapture() { engine::trace::setSink(nullptr); }
    EventCapture(const EventCapture&) = delete;
    EventCapture& operator=(const EventCapture&) = delete;

    [[nodiscard]] std::vector<std::string> lines(std::string_view ev) const {
        std::vector<std::string> found;
        std::istringstream in(out_.str());
        // Matches the compact spelling only: a space after the colon would make the event
        // invisible here.
        std::string needle = "\"ev\":\"" + std::string(ev) + "\"";
        for (std::string line; std::getline(in, line);)
            if (line.find(needle) != std::string::npos) found.push_back(line);
        return found;
    }
    // The text of every engine::log line, unescaped.
    [[nodiscard]] std::vector<std::string> logs() const {
        std::vector<std::string> texts;
        for (const std::string& line : lines("log")) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            // Parsing without exceptions lets an unreadable line come back raw, so the number of
            // entries still equals the number of log lines.
            texts.push_back(j.is_object() && j.contains("text") && j["text"].is_string() ? j["text"].get<std::string>()
                                                                                        : line);
        }
        return texts;
    }
    void clear() { out_.str({}); }

private:
    std::ostringstream out_;
};

struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        // The process id separates parallel test programs, the counter separates folders within
        // one.
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("pb_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        // The error-code overload keeps the destructor from throwing.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

} // namespace testing_support
