/*
 * Puts screens and boxes on display by name. showScreen builds the start screen or menu anew each
 * time, while the game container is made once, in initialize, which has to run first because it
 * sets the pointers that the screens need. showNotification gets its boxes from box(), which finds
 * the kind in BOX_KINDS, builds the box at first use and keeps it in _boxes. Messages go through
 * putUpMessage and takeDown, which also hide and show the native overlay's children.
 */
#include "lobby/view/Lobby.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/WebView.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/model/vo/LobbyUIConfig.hpp"
#include "lobby/view/GameContainer.hpp"
#include "lobby/view/box/PopUpBoxes.hpp"
#include "lobby/view/box/SocialBoxes.hpp"
#include "lobby/view/screen/GameMenuScreen.hpp"
#include "lobby/view/screen/LobbyScreen.hpp"
#include "ui/model/vo/Vocabulary.hpp"

#include <algorithm>
#include <stdexcept>

namespace korvane::lobby {
namespace {

using Layers = std::vector<ui::UILayerVO>;

// Gives the box constructors one common signature, so that BOX_KINDS can hold them as plain
// function pointers.
template <class Box>
std::shared_ptr<NotificationBox> make(engine::Engine& engine, const Layers& layers) {
    return std::make_shared<Box>(engine, layers);
}

struct BoxKind {
    std::string_view name;
    std::shared_ptr<NotificationBox> (*make)(engine::Engine&, const Layers&);
    bool showsMessage = false;
};

/// In the order in which they are taken down.
constexpr BoxKind BOX_KINDS[] = {
    {NotificationName::INFO, make<InfoBox>},
    {NotificationName::SHOP_CREDITS, make<InAppBillingProductsBox>},
    {NotificationName::SETTINGS, make<SettingsBox>},
    {NotificationName::FREE_COINS, make<FreeCoinsBox>},
    {NotificationName::SCORE_BOARD, make<ScoreBox>},
    {NotificationName::MESSAGE, make<NotificationBox>, true},
    {NotificationName::CASHIER, make<CashierBox>, true},
    {NotificationName::CONFIRM_DOWNLOAD, make<GameDownloadConfirmBox>, true},
};

// Null for a name without a row. LOADING has none, as showNotification turns it into a message
// before it asks for a box.
const BoxKind* kindNamed(std::string_view name) {
    const BoxKind* kind = std::ranges::find(BOX_KINDS, name, &BoxKind::name);
    return kind == std::end(BOX_KINDS) ? nullptr : kind;
}

bool isCloseButton(const ui::UILayerVO& layer) {
    return layer.id == ui::UILayerID::BUTTON && layer.name == LobbyLayerName::BUTTON_CLOSE_POPUP;
}

/// Null, after an error, unless it gives a box that the player can close.
const Layers* usableLayout(const LobbyUIConfigVO& config, std::string_view boxName, core::Logger& logger) {
    // A layout that the configuration reports as missing by a runtime_error is logged here, so one
    // bad box does not stop the lobby.
    try {
        const Layers& layers = config.getNotification(boxName);
        if (std::ranges::any_of(layers, isCloseButton))
            return &layers;
        reportMissingLayer(logger, boxName, LobbyLayerName::BUTTON_CLOSE_POPUP);
    } catch (const std::runtime_error& missing) {
        logger.error("{}", missing.what());
    }
    return nullptr;
}

} // namespace

void Lobby::initialize(engine::AssetManager& assets, const LobbyUIConfigVO& lobbyConfig,
                       const LoginConfigVO& loginConfig) {
    _assets = &assets;
    _lobbyConfig = &lobbyConfig;
    // Copied, unlike the assets and the UI configuration, of which only the addresses are kept.
    _loginConfig = loginConfig;
    _gameContainer = std::make_shared<GameContainer>(_engine);
}

void Lobby::showScreen(std::string_view screenName) {
    // The game and depositor branches leave _currentScreen as it is, so it can still name a screen
    // that has already been taken off.
    removeChild(_currentScreen);
    if (screenName == LobbyScreenName::LOBBY)
        showAsCurrent(std::make_shared<LobbyScreen>(_engine, *_assets, _lobbyConfig->lobby, _loginConfig), screenName);
    else if (screenName == LobbyScreenName::GAME_MENU)
        showAsCurrent(std::make_shared<GameMenuScreen>(_engine, *_assets, _lobbyConfig->gameMenu), screenName);
    else if (screenName == LobbyScreenName::GAME)
        addChild(_gameContainer);
    else if (screenName == LobbyScreenName::DEPOSITOR && depositorScreen)
        addChild(depositorScreen);
}

void Lobby::showAsCurrent(engine::DisplayObjectPtr screen, std::string_view screenName) {
    screen->name = screenName;
    _currentScreen = screen;
    addChild(std::move(screen));
}

std::shared_ptr<NotificationBox> Lobby::box(std::string_view boxName) {
    const BoxKind* kind = kindNamed(boxName);
    if (!kind || !_lobbyConfig)
        return nullptr;
    // The key is the table's own name, which lives as long as the program; a view of the caller's
    // string could dangle. A failed build leaves a null entry here, so the next request tries
    // again and takeDown has to test for null.
    auto& kept = _boxes[kind->name];
    if (const Layers* layers = kept ? nullptr : usableLayout(*_lobbyConfig, boxName, *logger)) {
        kept = kind->make(_engine, *layers);
        kept->name = boxName;
    }
    return kept;
}

void Lobby::showNotification(const ShowNotificationVO& notification) {
    const bool loading = notification.name == NotificationName::LOADING;
    if (!notification.display) {
        for (const BoxKind& kind : BOX_KINDS) {
            // Hiding LOADING takes down the message box alone; hiding under any other name takes
            // down every box. With the settings and a loading message both up, the end of loading
            // leaves the settings.
            if (!loading || kind.name == NotificationName::MESSAGE)
                takeDown(kind.name);
        }
    } else if (loading || notification.name == NotificationName::MESSAGE) {
        // Loading shares the message box but disables its close button, so the player cannot
        // dismiss it.
        putUpMessage(notification.message, !loading);
    } else if (const auto popUp = box(notification.name)) {
        addChild(popUp); // first, as its mediator builds it
        if (kindNamed(notification.name)->showsMessage)
            popUp->setText(notification.message, true);
    }
}

void Lobby::putUpMessage(const std::string& message, bool closable) {
    const auto messageBox = box(NotificationName::MESSAGE);
    if (!messageBox)
        return;
    // Must come before the hiding below: if a message is already up, takeDown makes the native
    // children visible again.
    takeDown(NotificationName::MESSAGE);
    addChild(messageBox);
    messageBox->setText(message, true);
    messageBox->setButtonClosePopUpEnabled(closable);
    setNativeChildrenVisible(false); // they would be drawn over the message
}

void Lobby::takeDown(std::string_view boxName) {
    // Looks in the map instead of calling box(), which would build a box merely to hide it.
    const auto found = _boxes.find(boxName);
    if (found == _boxes.end() || !found->second || !found->second->parent())
        return;
    removeChild(found->second);
    // Reached only if the message was on display, so taking down other boxes leaves the native
    // children as they are.
    if (boxName == NotificationName::MESSAGE)
        setNativeChildrenVisible(true);
}

void Lobby::setNativeChildrenVisible(bool visible) const {
    for (const auto& child : _engine.nativeOverlay().children()) {
        // A page covers a closed casino, whatever is said beneath it.
        if (!dynamic_cast<const engine::WebView*>(child.get()))
            child->setVisible(visible);
    }
}

} // namespace korvane::lobby
