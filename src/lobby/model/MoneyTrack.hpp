#pragma once

#include "core/Number.hpp"
#include "core/Record.hpp"
#include "core/Tween.hpp"

namespace korvane::lobby {

/// Counts an amount from `from` to `to`, handing `show` each step as a whole number.
template <class Show>
core::Track moneyTrack(core::Money from, core::Money to, Show show) {
    const core::Property amount{.get = [from] { return static_cast<double>(from); },
                                .set = [show](double value) { show(core::truncated<core::Money>(value)); }};
    return amount.to(static_cast<double>(to));
}

} // namespace korvane::lobby
