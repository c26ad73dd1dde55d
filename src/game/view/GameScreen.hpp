#pragma once

#include "engine/display/Sprite.hpp"
#include "ui/model/vo/UILayer.hpp"
#include "ui/view/UILayerHandler.hpp"

#include <memory>
#include <optional>
#include <string>

namespace korvane::ui {
class DisplayInfoBar;
}

namespace korvane::game {

class BonusContainer;
class FreeSpinCollectPopUp;

class IGame {
public:
    virtual ~IGame() = default;
};

/// What the screens of both kinds of game share: the layers that mean the same in both, the pop-ups, and the normal
/// and free-spin backgrounds.
class GameScreen : public engine::Sprite {
public:
    explicit GameScreen(engine::Engine& engine) : _engine(engine) {}

protected:
    /// Comes before any layer is built. Only a password login gets the display of the user's name.
    void beginBuilding(engine::AssetManager& assets, std::string loginType);
    bool built() const { return _builder.has_value(); }
    /// It adds nothing to the screen by itself: always name the container.
    ui::UILayerHandler& builder() { return _builder.value(); }
    const ui::UILayerHandler& builder() const { return _builder.value(); }

    /// Builds a button, display, image or container layer into `parent`. False for a layer of any other kind.
    bool buildCommonLayer(const ui::UILayerVO& layer, engine::Container& parent);
    /// Builds the gamble and keeps it off the screen. Throws for a layer of another type.
    void buildBonus(const ui::UILayerVO& layer);
    bool hasBonus() const { return _bonus != nullptr; }

    /// The button is in its parent and has its layer's name.
    virtual void onButtonBuilt(const std::shared_ptr<engine::Button>& button) = 0;
    virtual void onImageBuilt(const std::shared_ptr<engine::Image>& image);
    virtual void buildDisplay(const ui::UILayerVO& layer, engine::Container& parent);
    virtual void buildContainer(const ui::UILayerVO& layer, engine::Container& parent);

    /// Brings the backgrounds of the screen and of the info bar in line with the mode. Tells whether they changed.
    bool switchBackgrounds(bool freeSpins);
    /// Puts `entering` in the place that `leaving` has in the display list, if both exist and `leaving` has one.
    static bool exchange(const engine::DisplayObjectPtr& leaving, const engine::DisplayObjectPtr& entering);

    /// Each adds its view on top. False when the game's layers have none.
    bool addGamePopUp();
    bool addFreeSpinPopUp();
    bool addBonus();
    void removePopUps();
    void removeBonus();
    /// Disposes of what was built and is kept off the screen, which the screen's own `dispose` does not reach.
    void disposeHeldBack();

    engine::Engine& _engine;

private:
    void buildInfoBar(const ui::UILayerVO& layer, engine::Container& parent);
    void fillContainer(engine::Container& container, const ui::UILayerVO& layer);
    std::shared_ptr<engine::Sprite> makeContainer(std::string_view layerName);
    bool addOnTop(const engine::DisplayObjectPtr& view);

    std::optional<ui::UILayerHandler> _builder;
    std::string _loginType;
    engine::DisplayObjectPtr _normalBackground;
    engine::DisplayObjectPtr _freeBackground;
    std::shared_ptr<ui::DisplayInfoBar> _infoBar;
    engine::DisplayObjectPtr _gamePopUp;
    std::shared_ptr<FreeSpinCollectPopUp> _freeSpinPopUp;
    std::shared_ptr<BonusContainer> _bonus;
};

} // namespace korvane::game
