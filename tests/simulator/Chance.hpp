#pragma once

#include "core/Random.hpp"

#include <cmath>
#include <iterator>

namespace korvane::test::simulator {

/// Draw once in a statement: compilers differ in the order in which they evaluate arguments, and a seed must not.
class Chance : public core::Random {
public:
    using Random::Random;

    bool oneIn(int count) { return below(count) == 0; }

    /// Short spans are as likely as long ones: each tenfold of the range has the same share.
    double span(double shortest, double longest) { return shortest * std::pow(longest / shortest, real()); }

    template <class Items>
    const auto& among(const Items& items) {
        return items[below(static_cast<int>(std::size(items)))];
    }

    /// Each item has a `weight`.
    template <class Items>
    const auto& weighted(const Items& items) {
        int total = 0;
        for (const auto& item : items)
            total += item.weight;
        auto item = std::begin(items);
        for (int left = below(total); left >= item->weight; ++item)
            left -= item->weight;
        return *item;
    }
};

} // namespace korvane::test::simulator
