#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace korvane::sandbox {

/// Chance that repeats from a seed with any standard library, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// From 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(_engine() % count); }

private:
    std::mt19937_64 _engine;
};

} // namespace korvane::sandbox
