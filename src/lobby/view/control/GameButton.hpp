#pragma once

#include "engine/controls/Button.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "ui/view/Contracts.hpp"
#include "ui/view/UILayerHandler.hpp"

namespace korvane::lobby {

/// Its name is its game's id. The two events are the button's own.
class IGameButton : public virtual ui::IDisplayView {
public:
    GameChosen gameChosen;
    GameDownloadRequested gameDownloadRequested;

    virtual void init() = 0;
    virtual void destroy() = 0;
    virtual bool enabled() const = 0;
    virtual void setGameButtonState(const LobbyGameButtonStateVO& state) = 0;
    /// Ignores the progress of other games.
    virtual void updateProgress(const GameDownloadProgressVO& progress) = 0;
};

/// A game's picture in the menu: with a badge until the pack is installed, and under a shrinking tint while it comes.
class GameButton final : public engine::Button, public IGameButton {
public:
    using Button::Button;

    /// Keeps a child of the button's layer, and a builder with which to build it when it is needed.
    void addChildLayer(const ui::UILayerVO& layer, const ui::UILayerHandler& builder);

    void init() override;
    void destroy() override;
    bool enabled() const override { return Button::enabled(); }
    void setGameButtonState(const LobbyGameButtonStateVO& state) override;
    void updateProgress(const GameDownloadProgressVO& progress) override;

private:
    void onTap();
    const ui::UILayerVO* childLayer(std::string_view layerName) const;
    void showBadge();
    void showProgress();

    std::string_view _gameState;
    std::vector<ui::UILayerVO> _childLayers;
    std::optional<ui::UILayerHandler> _builder;
    engine::DisplayObjectPtr _badge;
    std::shared_ptr<engine::Image> _progressOverlay;
    std::shared_ptr<engine::Quad> _progressMask;
};

} // namespace korvane::lobby
