/*
 * Draws a random page from the emergency list, and finds a game's preloader record with a fallback
 * to the one named "default".
 */
#include "lobby/model/LobbyModel.hpp"

#include "core/Random.hpp"
#include "game/model/vo/FindLast.hpp"

namespace korvane::lobby {
namespace {

constexpr std::string_view DEFAULT_PRELOADER = "default";

} // namespace

std::string LobbyModel::getRandomWebsite() const {
    // Returns before the draw, since an empty list has no valid index.
    if (emergencyWebsites.empty())
        return {};
    return emergencyWebsites[_random.below(static_cast<int>(emergencyWebsites.size()))];
}

const PreloaderVO* LobbyModel::getPreloaderVOForGameName(std::string_view game) const {
    const PreloaderVO* own = game::findLast(preloader, &PreloaderVO::game, game);
    // The pointer leads into `preloader`, so a change to that vector can invalidate it.
    return own ? own : game::findLast(preloader, &PreloaderVO::game, DEFAULT_PRELOADER);
}

} // namespace korvane::lobby
