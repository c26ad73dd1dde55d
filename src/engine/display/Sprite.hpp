#pragma once

#include "engine/display/Container.hpp"

namespace korvane::engine {

/// The plain container, and the base of most views.
class Sprite : public Container {};

} // namespace korvane::engine
