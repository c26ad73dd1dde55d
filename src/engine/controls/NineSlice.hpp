#pragma once

#include "engine/display/Geometry.hpp"

namespace korvane::engine {

class Painter;
class Texture;

/// Stretches the texture over the area so that what lies outside `grid`, in texture pixels, keeps its thickness.
/// The edges shrink only where the area is too small for them.
void drawNineSlice(Painter& painter, const Texture& texture, const Rect& grid, const Rect& area);

} // namespace korvane::engine
