/*
 * Holds the easing curves and the table that finds them by name. Each curve runs from 0 to 1 as
 * the ratio does, but the "Back" ones leave that range on the way.
 */
#include "core/Easing.hpp"

#include <cmath>
#include <numbers>

namespace korvane::core {
namespace easing {

double linear(double ratio) {
    return ratio;
}

double easeIn(double ratio) {
    return ratio * ratio * ratio;
}

// `easeIn` turned about the middle: at 0.5 that gives 0.125, and this 0.875.
double easeOut(double ratio) {
    return 1 - easeIn(1 - ratio);
}

double easeInOut(double ratio) {
    return ratio < 0.5 ? easeIn(2 * ratio) / 2 : (1 + easeOut(2 * ratio - 1)) / 2;
}

double easeInBack(double ratio) {
    constexpr double OVERSHOOT = 1.70158; // a tenth of the way
    // Negative until the ratio passes about 0.63; at 0.5 it is about -0.088.
    return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
}

double easeOutBack(double ratio) {
    return 1 - easeInBack(1 - ratio);
}

double easeOutQuad(double ratio) {
    return ratio * (2 - ratio);
}

double easeInOutSine(double ratio) {
    return (1 - std::cos(ratio * std::numbers::pi)) / 2;
}

} // namespace easing

Easings::Easings()
    : _named{{"linear", easing::linear},           {"easeIn", easing::easeIn},
             {"easeOut", easing::easeOut},         {"easeInOut", easing::easeInOut},
             {"easeInBack", easing::easeInBack},   {"easeOutBack", easing::easeOutBack},
             {"easeOutQuad", easing::easeOutQuad}, {"easeInOutSine", easing::easeInOutSine}} {}

void Easings::add(std::string name, Easing easing) {
    // Goes in front, where `find` looks first, so a name added again hides the earlier easing,
    // built-in ones included.
    _named.emplace(_named.begin(), std::move(name), easing);
}

Easing Easings::find(std::string_view name, Easing fallback) const {
    for (const auto& [known, easing] : _named) {
        if (known == name)
            return easing;
    }
    return fallback;
}

} // namespace korvane::core
