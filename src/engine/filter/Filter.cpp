/*
 * Runs a list of filters as if it were one: the image from each active filter is the input of the
 * next, so order matters. The chain's revision sums its own and those of its filters, so a change
 * in any of them shows.
 */
#include "engine/filter/Filter.hpp"

#include <algorithm>

namespace korvane::engine {

void FilterChain::append(std::shared_ptr<Filter> filter) {
    if (filter && !contains(*filter)) {
        _filters.push_back(std::move(filter));
        revise();
    }
}

void FilterChain::remove(const Filter& filter) {
    const auto found = std::ranges::find(_filters, &filter, &std::shared_ptr<Filter>::get);
    if (found != _filters.end()) {
        // Without this the sum would fall and could repeat an earlier number. It must come before
        // the erase, which may destroy the filter.
        _removedRevisions += filter.revision();
        _filters.erase(found);
        revise();
    }
}

bool FilterChain::contains(const Filter& filter) const {
    return std::ranges::find(_filters, &filter, &std::shared_ptr<Filter>::get) != _filters.end();
}

double FilterChain::margin() const {
    double sum = 0;
    for (const auto& filter : _filters) {
        // Inactive filters count as well.
        sum += filter->margin();
    }
    return sum;
}

bool FilterChain::active() const {
    return std::ranges::any_of(_filters, &Filter::active);
}

FilterImage FilterChain::process(FilterPasses& passes, FilterImage input) const {
    for (const auto& filter : _filters) {
        if (filter->active()) {
            input = filter->process(passes, input);
        }
    }
    return input;
}

std::uint64_t FilterChain::revision() const {
    std::uint64_t sum = Filter::revision() + _removedRevisions;
    for (const auto& filter : _filters) {
        sum += filter->revision();
    }
    return sum;
}

} // namespace korvane::engine
