#pragma once

#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/view/screen/LayeredScreen.hpp"
#include "lobby/view/screen/MenuPager.hpp"

namespace korvane::lobby {

class IGameMenuScreen : public virtual IScreen {
public:
    /// Game buttons report through their own mediators, not through this.
    GameClicked gameClicked;
    GameMenuScreenChanged gameMenuScreenChanged;
    core::Signal<> logoutClicked;
    InfoClicked infoClicked;
    SendToServerClicked sendToServerClicked;
    core::Signal<> settingsClicked;
    core::Signal<> buyCreditClicked;
    core::Signal<> showPopUpFreeCoinsClicked;
    core::Signal<> scoreBoardClicked;
    core::Signal<> collectBonusClicked;
    core::Signal<> likeUsClicked;

    /// Builds the menu for a net::LoginType, open at the page.
    virtual void init(int page, std::string_view loginType) = 0;
    virtual void unInit() = 0;
};

/// What a player sees between games: pages of game buttons, the balance and the lobby's buttons.
class GameMenuScreen final : public LayeredScreen, public IGameMenuScreen {
public:
    /// The layers must last until `init`.
    GameMenuScreen(engine::Engine& engine, engine::AssetManager& assets, const std::vector<ui::UILayerVO>& layers)
        : LayeredScreen(engine, assets), _layers(layers) {}

    void init(int page, std::string_view loginType) override;
    void unInit() override;

private:
    void buildLayer(const ui::UILayerVO& layer, engine::Container* page);
    void buildButton(const ui::UILayerVO& layer, engine::Container* page);
    void buildDisplay(const ui::UILayerVO& layer);
    void buildPage(const ui::UILayerVO& layer);
    void buildPageIndicator(const ui::UILayerVO& layer);
    void hookButtons();
    /// Null, after an error, when the layout lacks it.
    std::shared_ptr<engine::Button> button(std::string_view buttonName) const;

    const std::vector<ui::UILayerVO>& _layers;
    bool _passwordLogin = false;
    bool _facebookLogin = false;
    std::map<std::string, std::shared_ptr<engine::Button>, std::less<>> _buttons;
    PagingParts _paging;
    std::optional<MenuPager> _pager;
    core::Scope _listeners;
};

} // namespace korvane::lobby
