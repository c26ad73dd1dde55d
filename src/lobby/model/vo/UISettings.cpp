#include "lobby/model/vo/UISettings.hpp"

#include <algorithm>

namespace korvane::lobby {

std::optional<double> UISettingsVO::getScaleForScaleFactor(double contentScaleFactor) const {
    if (scaleTextures.empty())
        return std::nullopt;
    const auto fitting = std::ranges::find_if(scaleTextures, [&](double scale) { return scale <= contentScaleFactor; });
    return fitting != scaleTextures.end() ? *fitting : scaleTextures.back();
}

} // namespace korvane::lobby
