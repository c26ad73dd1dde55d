#pragma once

#include <cmath>

namespace korvane::engine {

/// For objects that resize a box in place of rescaling: the extent in their own units that shows as `size`.
inline double boxExtent(double size, double scale) {
    if (!(size > 0))
        return 0;
    return scale == 0 ? size : size / std::abs(scale);
}

} // namespace korvane::engine
