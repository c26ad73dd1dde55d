#pragma once

#include "engine/display/Sprite.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"
#include "ui/view/LoggerView.hpp"

#include <map>
#include <memory>
#include <string_view>

namespace korvane::engine {
class AssetManager;
class Engine;
} // namespace korvane::engine

namespace korvane::lobby {

class GameContainer;
class NotificationBox;
struct LobbyUIConfigVO;
struct ShowNotificationVO;

class ILobby {
public:
    virtual ~ILobby() = default;

    /// What LobbyScreenName::DEPOSITOR shows, if anything.
    engine::DisplayObjectPtr depositorScreen;

    /// Called once, before the first screen. The assets and the UI configuration outlive the view.
    virtual void initialize(engine::AssetManager& assets, const LobbyUIConfigVO& lobbyConfig,
                            const LoginConfigVO& loginConfig) = 0;
    virtual void showNotification(const ShowNotificationVO& notification) = 0;
};

class IScreenManagerView {
public:
    virtual ~IScreenManagerView() = default;

    /// Takes a LobbyScreenName.
    virtual void showScreen(std::string_view screenName) = 0;
    virtual void showNotification(const ShowNotificationVO& notification) = 0;
};

/// The root of the display list: the current screen, the running game and the lobby's boxes.
class Lobby final : public engine::Sprite, public ILobby, public IScreenManagerView, public ui::ILoggerView {
public:
    explicit Lobby(engine::Engine& engine) : _engine(engine) {}

    void initialize(engine::AssetManager& assets, const LobbyUIConfigVO& lobbyConfig,
                    const LoginConfigVO& loginConfig) override;
    void showScreen(std::string_view screenName) override;
    void showNotification(const ShowNotificationVO& notification) override;

    /// The box of a NotificationName, made at its first use. Null for any other name and, after an error, for a box
    /// without a layout or a close button.
    std::shared_ptr<NotificationBox> box(std::string_view boxName);

private:
    void showAsCurrent(engine::DisplayObjectPtr screen, std::string_view screenName);
    void putUpMessage(const std::string& message, bool closable);
    void takeDown(std::string_view boxName);
    void setNativeChildrenVisible(bool visible) const;

    engine::Engine& _engine;
    engine::AssetManager* _assets = nullptr;
    const LobbyUIConfigVO* _lobbyConfig = nullptr;
    LoginConfigVO _loginConfig;
    /// Stays a child from the first game on.
    std::shared_ptr<GameContainer> _gameContainer;
    /// The start screen or menu shown last; during a game it has no parent.
    engine::DisplayObjectPtr _currentScreen;
    std::map<std::string_view, std::shared_ptr<NotificationBox>> _boxes;
};

} // namespace korvane::lobby
