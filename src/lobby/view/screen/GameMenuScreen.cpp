/*
 * Builds the menu between games from the layout's layers. `init` notes the login type first, since
 * it decides which layers are built, and then sends each layer by its id to a builder. A container
 * becomes a page, and its children go through the same dispatch. The build collects named buttons
 * in `_buttons` and paging controls in `_paging`; only then are the buttons hooked and the pager
 * made. `unInit` drops listeners and pager and stops the animations, but leaves the built children
 * in place.
 */
#include "lobby/view/screen/GameMenuScreen.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/controls/toolkit/PageIndicator.hpp"
#include "lobby/model/vo/LobbyLayerName.hpp"
#include "lobby/view/NamedChildren.hpp"
#include "lobby/view/control/LobbyDisplays.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "ui/model/vo/Vocabulary.hpp"

#include <algorithm>
#include <array>

namespace korvane::lobby {
namespace {

using Layer = LobbyLayerName;
using ui::UILayerID;

// Being listed here gets a button built and entered in `_buttons`, not hooked: the free coins and
// scoreboard buttons are built for every login, yet `hookButtons` connects them for Facebook
// alone.
constexpr std::array BUTTONS_OF_EVERY_LOGIN{
    Layer::BUTTON_LOGOUT,          Layer::NEXT_PAGE,          Layer::PREVIOUS_PAGE, Layer::INFO,
    Layer::BUTTON_SEND_TO_SERVER,  Layer::SETTINGS,           Layer::BUY_CREDIT,    Layer::BUTTON_SCOREBOARD,
    Layer::BUTTON_POPUP_FREECOINS, Layer::BUTTON_COLLECTBONUS};

} // namespace

void GameMenuScreen::init(int page, std::string_view loginType) {
    _passwordLogin = loginType == net::LoginType::NORMAL_LOGIN;
    _facebookLogin = loginType == net::LoginType::FACEBOOK_LOGIN;
    for (const ui::UILayerVO& layer : _layers)
        buildLayer(layer, nullptr);
    hookButtons();

    if (!_paging.indicator)
        reportMissingLayer(engine().logger(), name, UILayerID::TOOLKIT_PAGE_INDICATOR);
    _paging.next = button(Layer::NEXT_PAGE);
    _paging.previous = button(Layer::PREVIOUS_PAGE);
    // The parts are moved into the pager, so the indicator must be checked and the arrows looked
    // up before this. The pager brings an out-of-range `page` into range itself.
    _pager.emplace(engine(), *this, std::move(_paging), page, gameMenuScreenChanged);
}

void GameMenuScreen::unInit() {
    _listeners.clear();
    _pager.reset();
    stopAnimations();
}

// `page` is the container to build into, null at the top level. Containers, displays and
// indicators are not given it, so a container nested in a page becomes a further page, listed
// after its parent.
void GameMenuScreen::buildLayer(const ui::UILayerVO& layer, engine::Container* page) {
    if (layer.id == UILayerID::IMAGE)
        builder().handleImageLayer(layer, page);
    else if (layer.id == UILayerID::BUTTON)
        buildButton(layer, page);
    else if (layer.id == UILayerID::MOVIE_CLIP)
        builder().handleMovieClipLayer(layer, page);
    else if (layer.id == UILayerID::TEXT_FIELD)
        builder().handleTextLayer(layer, page);
    else if (layer.id == UILayerID::DISPLAY)
        buildDisplay(layer);
    else if (layer.id == UILayerID::CONTAINER)
        buildPage(layer);
    else if (layer.id == UILayerID::TOOLKIT_PAGE_INDICATOR)
        buildPageIndicator(layer);
    else if (layer.id == UILayerID::TEMPLATE_LAYER)
        builder().addLayerTemplate(layer);
    else
        engine().logger().warn("unhandled layer >>> {}", layer.id);
}

void GameMenuScreen::buildButton(const ui::UILayerVO& layer, engine::Container* page) {
    const bool forEveryLogin = std::ranges::find(BUTTONS_OF_EVERY_LOGIN, layer.name) != BUTTONS_OF_EVERY_LOGIN.end();
    // Game buttons stay out of `_buttons`, so `button` does not find them. One without
    // `socialGame` is built for a password login only; a layer that fits neither case is skipped
    // without a log entry.
    if (forEveryLogin || (layer.name == Layer::LIKE_US && _facebookLogin))
        _buttons[layer.name] = builder().handleButtonLayer(layer, page);
    else if (layer.type == ui::ButtonType::GAME_BUTTON && (layer.socialGame || _passwordLogin))
        builder().handleButtonLayer(layer, page);
}

void GameMenuScreen::buildDisplay(const ui::UILayerVO& layer) {
    // The username is shown for a password login alone; for other logins its layer is dropped here
    // on purpose.
    if (layer.name == Layer::BALANCE)
        builder().handleDisplayLayer(layer, nullptr, std::make_shared<LobbyCreditBalance>());
    else if (layer.name != Layer::USERNAME)
        builder().handleDisplayLayer(layer);
    else if (_passwordLogin)
        builder().handleDisplayLayer(layer, nullptr, std::make_shared<LobbyUsername>());
}

void GameMenuScreen::buildPage(const ui::UILayerVO& layer) {
    const auto page = builder().handleContainerLayer(layer);
    _paging.pages.push_back(page);
    for (const ui::UILayerVO& child : layer.children)
        buildLayer(child, page.get());
}

void GameMenuScreen::buildPageIndicator(const ui::UILayerVO& layer) {
    _paging.indicator = std::make_shared<engine::toolkit::PageIndicator>(engine());
    builder().applyDisplayPropertiesToLayer(*_paging.indicator, layer);
    addChild(_paging.indicator);
}

void GameMenuScreen::hookButtons() {
    const auto hook = [this](std::string_view buttonName, core::Signal<>& event) {
        auto hooked = button(buttonName);
        relayTap(_listeners, hooked, event);
        return hooked;
    };
    // `hook` returns null for a button that the layout lacks, hence the test before enabling.
    for (const auto& alwaysEnabled : {hook(Layer::INFO, infoClicked), hook(Layer::SETTINGS, settingsClicked)}) {
        if (alwaysEnabled)
            alwaysEnabled->setEnabled(true);
    }
    hook(Layer::BUTTON_SEND_TO_SERVER, sendToServerClicked);
    hook(Layer::BUY_CREDIT, buyCreditClicked);
    hook(Layer::BUTTON_COLLECTBONUS, collectBonusClicked);
    hook(Layer::BUTTON_LOGOUT, logoutClicked);
    // `buildButton` keeps the like button for Facebook logins only. Looking it up for another
    // login would log a missing layer that was left out deliberately.
    if (_facebookLogin) {
        hook(Layer::BUTTON_POPUP_FREECOINS, showPopUpFreeCoinsClicked);
        hook(Layer::BUTTON_SCOREBOARD, scoreBoardClicked);
        hook(Layer::LIKE_US, likeUsClicked);
    }
}

std::shared_ptr<engine::Button> GameMenuScreen::button(std::string_view buttonName) const {
    if (const auto found = _buttons.find(buttonName); found != _buttons.end())
        return found->second;
    reportMissingLayer(engine().logger(), name, buttonName);
    return nullptr;
}

} // namespace korvane::lobby
