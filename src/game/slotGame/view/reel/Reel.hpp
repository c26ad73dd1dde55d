#pragma once

#include "core/Clock.hpp"
#include "game/signal/ReelEvents.hpp"
#include "game/slotGame/view/reel/SymbolBlock.hpp"
#include "game/slotGame/view/reel/SymbolSwaps.hpp"
#include "game/slotGame/view/symbol/SymbolPoolCollection.hpp"

#include <memory>
#include <optional>

namespace korvane::game {

class StickyWildContainer;
class WinLineBoxManager;

class IReel {
public:
    virtual ~IReel() = default;

    ReelSpinStarted reelSpinStarted;
    ReelStopStarted reelStopStarted;
    /// The reel has halted.
    core::Signal<> reelStopped;
    SpecialSpinStarted specialSpinWithGlowingOutlineStarted;

    virtual int reelId() const = 0;
    /// Fills the resting column. Each further call shows the strip one place further on.
    virtual void initialize(WinLineBoxManager& boxes) = 0;
    /// Where the current spin is to stop.
    virtual void reelPositionsAvailable(const SymbolPositionsVO& positions) = 0;
    virtual void spin() = 0;
    /// From now until it stops, a touch stops the reel, if it is set up for that.
    virtual void stopAvailable() = 0;
};

struct ReelSettings {
    int reelId = 0;
    /// Neither strip may be empty.
    Symbols normalStrip;
    Symbols freeStrip;
    ColumnLayout layout;
    double oneSymbolSpeed = 0; // seconds a step
    int startingIndex = 0;
    bool touchToStop = false;
    bool freeSpin = false;
};

/// Spins by sliding its column down one symbol a step and feeding the next symbol of its strip in at the top.
/// At rest on the stop index R, main row r shows strip[R - 1 + r].
class Reel final : public engine::Sprite, public IReel, public ui::ILoggerView, public core::Animatable {
public:
    Reel(engine::Engine& engine, SymbolPoolPtr pool, ReelSettings settings,
         std::shared_ptr<StickyWildContainer> stickyWilds = nullptr);

    /// The strip for the next spin.
    bool freeSpin;

    int reelId() const override { return _settings.reelId; }
    const SymbolBlock& column() const { return *_column; }
    int randomIndex() const { return _positions.random; }
    /// From a stop or a touch until the next spin. A reel that waits for its start is not stopping.
    bool isStoppedInProgress() const;

    /// Takes effect with the next spin. It must not be empty.
    void setNormalStrip(Symbols strip) { _settings.normalStrip = std::move(strip); }
    /// The outline for special spins, at its place on the stage. It leaves `endDelay` seconds into the landing.
    void setGlow(std::shared_ptr<engine::MovieClip> clip, double endDelay);

    void initialize(WinLineBoxManager& boxes) override;
    void reelPositionsAvailable(const SymbolPositionsVO& positions) override { _positions = positions; }

    /// Fixes the strip of a spin that starts later. A stop that comes before that start is held until then.
    void prepareSpin();
    void spin() override;
    void stopAvailable() override;
    /// Feeds in the symbols of the stop index from the next step on, and lands on them.
    void stop();
    /// Changes the speed until the stop starts. Only the first reel of a special spin glows.
    void spinSpecial(const SpecialSpinSymbolOptionsVO& option, std::optional<double> delay = {},
                     bool firstSpecial = false);

    void animateSymbol(int row, const WinAnimation& animation);
    void endAnimation() { _column->endAnimation(); }
    void showBox(int row);
    void removeBox();

    /// Does nothing unless the reel has stopped.
    void applyNewSymbolsToReel(const Symbols& mainRows, double seconds);
    void swapBack(double seconds) { _swaps.swapBack(seconds); }
    void addStickyWildToContainer(int row);

    /// Stops all that runs, and takes the glow and the boxes off the pop-up layer.
    void destroy();

    void advanceTime(double seconds) override;

private:
    enum class Phase {
        Resting,  // it has not spun yet
        Waiting,  // for the start of its spin
        Spinning, // with no end in sight
        Seeking,  // turning on until the stop index comes round
        Closing,  // the last regular step
        Landing,
        Halted,
    };

    struct Step {
        double duration = 0;
        double elapsed = 0;
        core::Easing easing = core::easing::linear;
    };

    int stripLength() const { return static_cast<int>(_strip.size()); }
    SymbolItem& takeItem(int stripIndex);
    void chooseStrip();
    void fillColumn();

    void startSpinning();
    void startStep(double lengthInSteps, core::Easing easing, double headStart = 0);
    void showStep();
    void endStep(double timeLeft);
    void moveOnTowardsStop();
    void feedSymbol();
    void onColumnTouched(const engine::TouchEvent& touch);
    void announceStop();
    void startSpecialSpin(const SpecialSpinSymbolOptionsVO& option, bool firstSpecial);
    void showGlow(bool shown);

    engine::Engine& _engine;
    SymbolPoolPtr _pool;
    ReelSettings _settings;
    std::shared_ptr<StickyWildContainer> _stickyWilds;
    std::shared_ptr<SymbolBlock> _column;
    SymbolSwaps _swaps;
    WinLineBoxManager* _boxes = nullptr;
    /// A symbol's size in whole pixels.
    engine::Point _cell;

    /// The strip in use, and the index on it of the symbol in the first main row.
    Symbols _strip;
    int _firstIndex = 0;
    /// How many of the column's symbols, from the top, follow the strip from that index.
    int _fedInOrder = 0;
    SymbolPositionsVO _positions;

    Phase _phase = Phase::Resting;
    bool _stopHeld = false;
    Step _step;
    double _speedChange = 1;
    std::shared_ptr<engine::MovieClip> _glow;
    double _glowEndDelay = 0;

    core::Subscription _touching;
    core::Subscription _specialStart;
    core::Scope _pending;
};

} // namespace korvane::game
