#include "app/config/AppConfig.hpp"
#include "core/MediatorMap.hpp"
#include "lobby/view/RootMediators.hpp"

namespace korvane::app {

void AppConfig::mapMediators() const {
    using namespace lobby;

    mediators.map<ILobby, ILobbyMediator>();
    mediators.map<IScreenManagerView, IScreenManagerMediator>();
    mediators.map<IGameContainer, IGameContainerMediator>();
}

} // namespace korvane::app
