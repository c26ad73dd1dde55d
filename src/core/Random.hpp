#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace korvane::core {

/// Uniform chance that a seed repeats on any machine. Not for secrets.
class Random {
public:
    /// Seeded by the operating system.
    Random();
    explicit Random(std::uint64_t seed);

    std::uint64_t bits();
    /// From 0 up to, but not including, 1.
    double real();
    double between(double low, double high) { return low + (high - low) * real(); }
    /// From 0 to `count` - 1; 0 if `count` is not positive.
    int below(int count) { return count > 0 ? static_cast<int>(real() * count) : 0; }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[below(last + 1)]);
    }

private:
    std::uint64_t _state;
};

} // namespace korvane::core
