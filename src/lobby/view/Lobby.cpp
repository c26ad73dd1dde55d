#include "lobby/view/Lobby.hpp"

#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/view/GameContainer.hpp"

namespace korvane::lobby {

void Lobby::initialize(engine::AssetManager& assets, const LobbyUIConfigVO& lobbyConfig,
                       const LoginConfigVO& loginConfig) {
    _assets = &assets;
    _lobbyConfig = &lobbyConfig;
    _loginConfig = loginConfig;
    _gameContainer = std::make_shared<GameContainer>(_engine);
}

void Lobby::showScreen(std::string_view screenName) {
    if (screenName == LobbyScreenName::GAME)
        addChild(_gameContainer);
}

} // namespace korvane::lobby
