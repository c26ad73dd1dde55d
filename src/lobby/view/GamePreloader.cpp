/*
 * Shows a game's picture with a progress bar over it while the game loads. The constructor builds
 * both from the textures it finds, and follow then ties the bar to a progress signal until the
 * first ratio of 1 or more.
 */
#include "lobby/view/GamePreloader.hpp"

#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"
#include "lobby/model/vo/LobbyUIConfig.hpp"

#include <algorithm>

namespace korvane::lobby {
namespace {

constexpr double BAR_HEIGHT_SHARE = 1.0 / 40;

} // namespace

GamePreloader::GamePreloader(const engine::Rect& area, const engine::AssetManager& assets, std::string_view gameId,
                             const PreloaderVO* bar)
    : _area(area) {
    name = NAME;
    if (const auto picture = assets.texture(gameId))
        add<engine::Image>(picture)->setSize(area.width, area.height);
    if (bar)
        addBar(assets, *bar);
}

void GamePreloader::addBar(const engine::AssetManager& assets, const PreloaderVO& record) {
    const auto background = assets.texture(record.textureBg);
    const auto indicator = assets.texture(record.textureIndicator);
    if (!background || !indicator)
        return;
    const auto bar = add<engine::Sprite>();
    bar->add<engine::Image>(background);
    _indicator = bar->add<engine::Image>(indicator);
    // Empty at first; showProgress uses the ratio as the horizontal scale, so 0.25 shows a quarter
    // of the indicator's width.
    _indicator->setScaleX(0);
    // The order matters: the height fixes scaleY, scaleX copies it to keep the proportions, and
    // the position needs the final size. An area 1000 high gives a bar 25 high.
    bar->setHeight(_area.height * BAR_HEIGHT_SHARE);
    bar->setScaleX(bar->scaleY());
    bar->setPosition((_area.width - bar->width()) / 2, record.position.y + bar->height() / 2);
}

void GamePreloader::follow(core::Signal<double>& progress) {
    _following = progress.add(scope(), this, &GamePreloader::showProgress);
}

void GamePreloader::showProgress(double ratio) {
    if (_indicator)
        _indicator->setScaleX(std::min(ratio, 1.0));
    // The lobby's loads report on the same event; none of them may empty the bar again.
    if (ratio >= 1)
        _following.cancel();
}

} // namespace korvane::lobby
