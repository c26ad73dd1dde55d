#pragma once

#include <string_view>

namespace korvane::baseGame {

/// The easing with which a reel lands. The frame clock knows it by its name.
struct VaroTweenTransition {
    static constexpr std::string_view DEEP_BACK_EASE = "deepBackEase";

    /// Overshoots from a quarter of the time on, to 1.2 at half time.
    static constexpr double deepBackEase(double ratio) {
        constexpr double OVERSHOOT = 3;
        constexpr double DAMPING = 5;
        const double left = ratio - 1;
        const double eased = left * left * ((OVERSHOOT + 1) * left + OVERSHOOT) + 1;
        return eased > 1 ? eased - (eased - 1) / DAMPING : eased;
    }
};

} // namespace korvane::baseGame
