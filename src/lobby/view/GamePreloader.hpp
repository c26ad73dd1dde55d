#pragma once

#include "core/Signal.hpp"
#include "engine/display/Sprite.hpp"

#include <memory>
#include <string_view>

namespace korvane::engine {
class AssetManager;
class Image;
} // namespace korvane::engine

namespace korvane::lobby {

struct PreloaderVO;

/// A game's picture and a progress bar, shown while the game loads. What lacks its record or texture is left out.
class GamePreloader final : public engine::Sprite {
public:
    static constexpr std::string_view NAME = "preloader";

    GamePreloader(const engine::Rect& area, const engine::AssetManager& assets, std::string_view gameId,
                  const PreloaderVO* bar);

    /// Fills the bar by the loading's progress, until it has once been full.
    void follow(core::Signal<double>& progress);
    /// The whole area, so that stretching it over a new stage works without the picture too.
    engine::Rect localBounds() const override { return _area; }

private:
    void addBar(const engine::AssetManager& assets, const PreloaderVO& record);
    void showProgress(double ratio);

    engine::Rect _area;
    std::shared_ptr<engine::Image> _indicator;
    core::Subscription _following;
};

} // namespace korvane::lobby
