/*
 * Sets up a display list's root with its size and tells listeners when that size really changes.
 */
#include "engine/display/Stage.hpp"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace korvane::engine {

Stage::Stage(core::ReleasePool& releasePool, double width, double height) : _releasePool(releasePool) {
    _asStage = this;
    setStageSize(width, height);
}

Stage::~Stage() {
    forgetStage();
}

void Stage::setStageSize(double width, double height) {
    // Written as a negation so that NaN is refused too; the product catches infinite sides.
    if (!(width > 0 && height > 0 && std::isfinite(width * height))) {
        throw std::invalid_argument(fmt::format("A stage cannot be {} by {}", width, height));
    }
    if (change(_area, Rect{0, 0, width, height})) {
        resized.dispatch();
    }
}

} // namespace korvane::engine
