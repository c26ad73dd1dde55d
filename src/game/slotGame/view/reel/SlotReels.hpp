#pragma once

#include "engine/display/Sprite.hpp"
#include "game/model/vo/FreeSpin.hpp"
#include "game/model/vo/PayLine.hpp"
#include "game/signal/ReelEvents.hpp"
#include "game/slotGame/view/reel/LandingCounter.hpp"
#include "game/slotGame/view/symbol/SymbolPoolCollection.hpp"
#include "ui/view/LoggerView.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace korvane::game {

class GameDebugWindow;
class Reel;
class StickyWildContainer;
class WinLineBoxManager;

/// What a set of reels is built from. No pointer is null, and no normal strip is empty.
struct SlotReelsSetup {
    const engine::AssetManager& assets;
    WinLineBoxManager& boxes;
    std::shared_ptr<const SlotReelsConfigVO> config;
    std::shared_ptr<const SymbolsConfigVO> symbols;
    ReelStripsVO strips;
    std::vector<int> startingRandoms;
    bool freeSpinResumed = false;
    bool stickyWildActive = false;
};

class ISlotReels {
public:
    virtual ~ISlotReels() = default;

    /// A reel begins to land; the record has the counters of its symbols.
    ReelStopped reelStopped;
    AllReelsStopped allReelsStopped;
    NewSymbolsApplyFinished newSymbolsApplyFinished;

    /// Throws when the symbols cannot be built.
    virtual void initialize(SlotReelsSetup setup) = 0;

    virtual void startGame() = 0;
    virtual void stopAvailable() = 0;

    virtual void animateSymbols(const PayLineVO& line) = 0;
    virtual void endAnimations() = 0;
    virtual void displayPayLineBox(const PayLineVO& line) = 0;
    virtual void removePayLineBox() = 0;

    virtual void applyNewSymbols(const ReelPositions& expanded) = 0;
    virtual void specialReelStateEnd() = 0;

    virtual void freeSpinUpdated(const FreeSpinUpdatedVO& update) = 0;
    virtual void setExtraScatter(const std::string& id) = 0;
    virtual void updateStickyWildContainer(const StickyWildPositions& positions) = 0;

    virtual void gameDebugButtonClicked() = 0;

    /// Ends the reels. `destroy` does that too, and leaves nothing of the set on the pop-up layer.
    virtual void gameSuspended() = 0;
    virtual void destroy() = 0;
};

/// The reels of a slot game: it starts them, times their stops, and shows wins on them.
class SlotReels final : public engine::Sprite, public ISlotReels, public ui::ILoggerView {
public:
    explicit SlotReels(engine::Engine& engine) : _engine(engine) {}

    /// Null until the set is initialised.
    const SymbolPoolPtr& symbolPool() const { return _pool; }
    const std::vector<std::shared_ptr<Reel>>& reels() const { return _reels; }

    void initialize(SlotReelsSetup setup) override;
    void startGame() override;
    void stopAvailable() override;
    void animateSymbols(const PayLineVO& line) override;
    void endAnimations() override;
    void displayPayLineBox(const PayLineVO& line) override;
    void removePayLineBox() override;
    void applyNewSymbols(const ReelPositions& expanded) override;
    void specialReelStateEnd() override;
    void freeSpinUpdated(const FreeSpinUpdatedVO& update) override;
    void setExtraScatter(const std::string& id) override { _pool->populateExtraScatter(id); }
    void updateStickyWildContainer(const StickyWildPositions& positions) override;
    void gameDebugButtonClicked() override;
    void gameSuspended() override;
    void destroy() override;

private:
    void requirePictures() const;
    void addReel(int reelId, double scale);
    void addGlows(const SpecialSpinAnimationVO& glow, const engine::AssetManager& assets);
    void scheduleStop(Reel& reel, double seconds);
    void onStopStarted(ReelStoppedVO landing);
    void doSpecialSpin(const SpecialSpinSymbolOptionsVO& option);
    void onHalted(const Reel& reel);
    void reportSwapLater();

    engine::Engine& _engine;
    std::shared_ptr<const SlotReelsConfigVO> _config;
    /// With a free strip for every reel.
    ReelStripsVO _strips;
    SymbolPoolPtr _pool;
    WinLineBoxManager* _boxes = nullptr;
    std::vector<std::shared_ptr<Reel>> _reels;
    std::shared_ptr<StickyWildContainer> _stickyWilds;
    std::shared_ptr<GameDebugWindow> _debugWindow;
    std::optional<LandingCounter> _landings;
    bool _freeSpins = false;

    /// Each reel's stop index when they last stood still.
    std::vector<int> _restingStops;
    std::vector<core::Subscription> _scheduledStops;
    std::size_t _halted = 0;
    core::Scope _pending;
};

} // namespace korvane::game
