#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane::core {

/// Maps the share of a tween's time that has passed to the share of its way that is covered.
using Easing = double (*)(double ratio);

namespace easing {

double linear(double ratio);
double easeIn(double ratio); // cubic, as are the next two
double easeOut(double ratio);
double easeInOut(double ratio);
double easeInBack(double ratio);
double easeOutBack(double ratio);
double easeOutQuad(double ratio);
double easeInOutSine(double ratio);

} // namespace easing

/// Easings by name. Those above are known from the start, each under its function's name.
class Easings {
public:
    Easings();

    void add(std::string name, Easing easing);
    /// The easing of that name, or `fallback`.
    Easing find(std::string_view name, Easing fallback = easing::linear) const;

private:
    std::vector<std::pair<std::string, Easing>> _named;
};

} // namespace korvane::core
