/*
 * Forwards progress queries and requests for content groups to a replaceable backend; the default
 * one reports every group as complete and ignores requests.
 */
#include "engine/Content.hpp"

#include <algorithm>

namespace engine {
namespace {

// Every file is on disk before the app starts.
class AllThere final : public ContentBackend {
public:
    float progress(std::string_view) override { return 1.0f; }
    void request(std::string_view) override {}
};

std::unique_ptr<ContentBackend>& backend() {
    static std::unique_ptr<ContentBackend> b = std::make_unique<AllThere>();
    return b;
}

} // namespace

// Callers get 0 to 1 even if a backend overshoots: 1.2 becomes 1.
float Content::progress(std::string_view group) { return std::clamp(backend()->progress(group), 0.0f, 1.0f); }

void Content::request(std::string_view group) { backend()->request(group); }

void Content::setBackend(std::unique_ptr<ContentBackend> b) {
    // Null restores the default backend.
    backend() = b ? std::move(b) : std::make_unique<AllThere>();
}

} // namespace engine
