#pragma once

#include "engine/display/Geometry.hpp"
#include "engine/render/Effect.hpp"

#include <memory>
#include <vector>

namespace korvane::engine {

/// A picture that a filter works on; only the `FilterPasses` that gave it knows what the number means.
struct FilterImage {
    std::size_t index = 0;
};

/// What a filter can do. Every image covers the filtered object and the filter's margin.
class FilterPasses {
public:
    virtual ~FilterPasses() = default;

    /// A new image: the input drawn through the effect, at `resolution` times the screen's. The first eight
    /// parameters are the filter's. `parameters[2]` is filled in: xy is the step in `uv` of one stage unit, and zw
    /// the `uv` of the image's bottom right corner, whose top left is at 0.
    virtual FilterImage apply(FilterImage input, Effect effect, double resolution = 1) = 0;
    /// A new image: `top` drawn over `bottom`.
    virtual FilterImage stack(FilterImage bottom, FilterImage top) = 0;
};

/// Reworks the picture of a display object. Lengths are in stage units.
class Filter : public Revised {
public:
    /// How far the result can reach beyond the object.
    virtual double margin() const { return 0; }
    /// False while the filter would change nothing, so that the object is drawn without any pass.
    virtual bool active() const { return true; }
    virtual FilterImage process(FilterPasses& passes, FilterImage input) const = 0;
};

/// Filters applied one after the other.
class FilterChain final : public Filter {
public:
    explicit FilterChain(std::vector<std::shared_ptr<Filter>> filters = {}) : _filters(std::move(filters)) {}

    /// A filter that is in the chain already stays where it is.
    void append(std::shared_ptr<Filter> filter);
    /// Does nothing for a filter that is not in the chain.
    void remove(const Filter& filter);
    bool contains(const Filter& filter) const;
    bool empty() const { return _filters.empty(); }
    const std::vector<std::shared_ptr<Filter>>& filters() const { return _filters; }

    double margin() const override;
    bool active() const override;
    FilterImage process(FilterPasses& passes, FilterImage input) const override;
    std::uint64_t revision() const override;

private:
    std::vector<std::shared_ptr<Filter>> _filters;
    std::uint64_t _removedRevisions = 0;
};

} // namespace korvane::engine
