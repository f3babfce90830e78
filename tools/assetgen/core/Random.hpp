#pragma once
// A small deterministic random generator for recipes (splitmix64). Every recipe makes
// its own from a fixed seed, so a run gives the same bytes whatever the thread order.

#include <cstdint>
#include <string_view>

namespace assetgen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Seeded from a name, e.g. the asset's path, so two recipes never share a stream.
    explicit Random(std::string_view name) : state_(hash(name)) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Uniform integer in [lo, hi].
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

    static std::uint64_t hash(std::string_view s) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (unsigned char c : s) { h ^= c; h *= 1099511628211ull; }
        return h;
    }

private:
    std::uint64_t state_;
};

} // namespace assetgen
