/*
 * Keeps one process-wide tally, which callers raise by one and read back.
 */
#include "engine/Answers.hpp"

namespace engine::answers {
namespace {

std::uint64_t& counter() {
    static std::uint64_t n = 0;
    return n;
}

} // namespace

void note() { ++counter(); }
std::uint64_t count() { return counter(); }

} // namespace engine::answers
