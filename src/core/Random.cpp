#include "core/Random.hpp"

#include <random>

namespace korvane::core {

Random::Random() {
    std::random_device device;
    _state = std::uint64_t{device()} << 32 | device();
}

Random::Random(std::uint64_t seed) : _state(seed) {}

// SplitMix64: one word of state, which keeps <random> out of the header.
std::uint64_t Random::bits() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

double Random::real() {
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

} // namespace korvane::core
