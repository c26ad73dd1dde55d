#pragma once

#include "game/model/vo/GameLocale.hpp"
#include "game/model/vo/Reels.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/slotGame/view/SlotControls.hpp"
#include "game/view/GameScreen.hpp"
#include "ui/view/LoggerView.hpp"
#include "ui/view/effect/AnimatableItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane::game {

class ExtraScatterPopUp;
class InfoContainer;
class SlotReels;
class WinLineBoxManager;

struct ContainerLayerName {
    static constexpr std::string_view FREE_SPIN_SPECIAL_SYMBOL_HOLDER = "freeSpinSpecialSymbolHolder";
};

/// Where all reels stop, in the form in which a whole screen is told of it.
struct OldReelPositionsVO {
    ReelPositions positions;
};

/// What a slot game's screen is built from.
struct SlotGameSetup {
    engine::AssetManager& assets;
    const ui::UIConfigVO& ui;
    WinLineBoxManager& boxes;
    std::string loginType;
    bool soundActive = true;
};

class ISlotGame : public IGame, public SlotInput {
public:
    FreeSpinBackgroundUpdated fsBackgroundUpdated;
    /// The id of the free spins' special symbol, once one is known.
    std::optional<std::string> extraScatter;

    /// Builds the screen. Throws when the configuration cannot be built.
    virtual void initialize(const SlotGameSetup& setup) = 0;
    /// Harmless on a screen that was never built.
    virtual void destroy() = 0;

    virtual void setAutoPlay(bool active) = 0;
    /// The look follows at the next idle.
    virtual void freeSpinActive(bool active) = 0;
    void isFreeSpinActive(bool active) { freeSpinActive(active); }

    virtual void gameIdle() = 0;
    virtual void freeSpinResumed() = 0;
    virtual void startGame() = 0;
    /// Until the gamble's offer, a pop-up or the round's end, a touch anywhere but on a button collects.
    virtual void paylinesStarted() = 0;
    virtual void askForGamble() = 0;
    virtual void bonusStarted() = 0;
    virtual void gameEnded() = 0;
    virtual void noMoreCredits(bool none) = 0;

    /// These three are for a screen that drives its reels itself. SlotGame leaves that to their own mediators.
    virtual void reelPositionsAvailable(const OldReelPositionsVO& /*positions*/) {}
    virtual void stopAvailable() {}
    virtual void stopReels() {}

    virtual void displayGamePopUp() = 0;
    /// False when the game has no such pop-up, so that nothing will report its end.
    virtual bool showFreeSpinPopUp() = 0;
    virtual void showExtraScatterPopUp(const MessageVO& message) = 0;
};

/// The screen of a slot game. All that a round can show is built at the start, and later only added and removed.
class SlotGame final : public GameScreen, public ISlotGame, public ui::ILoggerView {
public:
    explicit SlotGame(engine::Engine& engine);

    void initialize(const SlotGameSetup& setup) override;
    void destroy() override;

    void setAutoPlay(bool active) override { _controls.setAutoPlay(active); }
    void freeSpinActive(bool active) override { _controls.setFreeSpins(active); }

    void gameIdle() override;
    void freeSpinResumed() override;
    void startGame() override;
    void paylinesStarted() override;
    void askForGamble() override;
    void bonusStarted() override;
    void gameEnded() override;
    void noMoreCredits(bool none) override;

    void displayGamePopUp() override;
    bool showFreeSpinPopUp() override;
    void showExtraScatterPopUp(const MessageVO& message) override;

protected:
    engine::DisplayObject* hitTestContent(engine::Point point) override;

private:
    void buildLayer(const ui::UILayerVO& layer);
    /// Throws unless the layers gave the screen what it cannot be played or left without.
    void requireParts() const;
    void buildEffects(const ui::UILayerVO& layer);
    void buildSelector(const ui::UILayerVO& layer);
    void buildReels(const ui::UILayerVO& layer);
    void buildPayLines(const ui::UILayerVO& layer);
    void buildPayLineHolder(const ui::UILayerVO& layer);
    void buildSpecialSymbolPopUp(const ui::UILayerVO& layer);
    void buildDisplay(const ui::UILayerVO& layer, engine::Container& parent) override;
    void buildContainer(const ui::UILayerVO& layer, engine::Container& parent) override;
    void onButtonBuilt(const std::shared_ptr<engine::Button>& button) override;
    void onImageBuilt(const std::shared_ptr<engine::Image>& image) override;
    /// False, after an error, when the layer comes before the reels, whose symbols it needs.
    bool followsReels(const ui::UILayerVO& layer) const;

    void applyLook();
    void showSpecialSymbol();
    void showPayTable();
    void onFinger(const engine::Finger& finger);
    void endTouchToCollect();

    SlotControls _controls;
    WinLineBoxManager* _boxes = nullptr;
    lobby::UISettingsVO _settings;

    std::shared_ptr<SlotReels> _reels;
    std::shared_ptr<InfoContainer> _payTable;
    std::shared_ptr<ExtraScatterPopUp> _specialSymbolPopUp;
    engine::DisplayObjectPtr _specialSymbolHolder;
    engine::DisplayObjectPtr _normalBorder;
    engine::DisplayObjectPtr _freeSpinBorder;
    std::vector<std::unique_ptr<ui::IAnimatableItem>> _effects;

    core::Subscription _collecting;
    bool _touchCollects = false;
    core::Scope _listening;
};

} // namespace korvane::game
