#include "particles/ParticleRandom.hpp"

namespace engine::particles {

namespace {

constexpr std::uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;
std::uint64_t state = kDefaultSeed;

// splitmix64 spreads any seed (0 included) over a state xorshift accepts.
std::uint64_t mixSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return z ? z : kDefaultSeed;
}

std::uint64_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

} // namespace

void seedRandom(std::uint64_t seed) { state = mixSeed(seed); }
void resetRandom() { state = kDefaultSeed; }

float randomMinus1To1() {
    // 24 random bits: exact in a float.
    const auto bits = static_cast<std::uint32_t>(next() >> 40);
    return float(bits) / float(1u << 23) - 1.0f;
}

} // namespace engine::particles
