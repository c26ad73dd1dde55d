/*
 * Turns one reel by sliding its column a cell at a time and feeding a new symbol in at the top
 * after each step. A spin goes from Waiting to Spinning, and a stop leads through Seeking, Closing
 * and Landing to Halted. The phase changes only between steps while the reel slows to its halt,
 * and _firstIndex, which counts down with each feed, tells how far the stop is. Stop positions
 * must be known before stop is called. Delayed work is tied to _pending, which destroy clears.
 */
#include "game/slotGame/view/reel/Reel.hpp"

#include "baseGame/config/VaroTweenTransition.hpp"
#include "core/Number.hpp"
#include "core/Random.hpp"
#include "engine/Engine.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/PopUps.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "game/slotGame/view/reel/StickyWildContainer.hpp"
#include "ui/view/effect/PictureComponents.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::game {

namespace {

constexpr double NEXT_FRAME = 0.001;

// In regular steps.
constexpr double WIND_UP_LENGTH = 12;
constexpr double LANDING_LENGTH = 11;

/// The stop is announced this many places before the stop index, which leaves one step more than that to the halt.
constexpr int PLACES_TO_CLOSE = 2;

} // namespace

Reel::Reel(engine::Engine& engine, SymbolPoolPtr pool, ReelSettings settings,
           std::shared_ptr<StickyWildContainer> stickyWilds)
    : freeSpin(settings.freeSpin), _engine(engine), _pool(std::move(pool)), _settings(std::move(settings)),
      _stickyWilds(std::move(stickyWilds)), _column(add<SymbolBlock>(engine.popUps(), _settings.layout)),
      _swaps(engine.frameClock(), *_column, *_pool), _cell{std::trunc(_settings.layout.symbolWidth *
                                                                      _settings.layout.scaleFactor),
                                                           std::trunc(_settings.layout.symbolHeight *
                                                                      _settings.layout.scaleFactor)},
      _positions{.random = _settings.startingIndex} {
    // The strip comes first, because the index below is wrapped to its length.
    chooseStrip();
    _firstIndex = core::wrapped(_settings.startingIndex, stripLength());
}

bool Reel::isStoppedInProgress() const {
    // Remains true after the halt, until prepareSpin sets the reel waiting again.
    return _phase != Phase::Resting && _phase != Phase::Waiting && _phase != Phase::Spinning;
}

void Reel::setGlow(std::shared_ptr<engine::MovieClip> clip, double endDelay) {
    _glow = std::move(clip);
    _glowEndDelay = endDelay;
}

void Reel::initialize(WinLineBoxManager& boxes) {
    _boxes = &boxes;
    // A halted reel has its first row one place before the stop index, so a starting index of 10
    // gives 9 here and the same picture.
    _firstIndex = core::wrapped(_firstIndex - 1, stripLength());
    fillColumn();
}

void Reel::chooseStrip() {
    _strip = freeSpin ? _settings.freeStrip : _settings.normalStrip;
}

SymbolItem& Reel::takeItem(int stripIndex) {
    return _pool->getSymbolOrBlank(_strip[core::wrapped(stripIndex, stripLength())]);
}

void Reel::fillColumn() {
    // Old items go back before new ones are taken, so the pool can hand them out again.
    while (_column->hasItems())
        _pool->returnSymbol(_column->removeFirstItem());
    for (int place = 0; place < _column->totalItems(); ++place)
        _column->addItem(takeItem(_firstIndex - _column->above() + place));
    _column->positionItems();
}

void Reel::prepareSpin() {
    leaveClock();
    _column->slideTo(0);
    // A change of freeSpin or of the strips takes effect here, not during a running spin.
    chooseStrip();
    _phase = Phase::Waiting;
    _stopHeld = false;
}

void Reel::spin() {
    // A reel already waiting is not prepared again, since that would drop a stop held in the
    // meantime.
    if (_phase != Phase::Waiting)
        prepareSpin();
    _engine.frameClock().delayedCall(_pending, NEXT_FRAME, [this] { startSpinning(); });
    reelSpinStarted.dispatch();
}

void Reel::startSpinning() {
    _phase = Phase::Spinning;
    _swaps.finish();
    endAnimation();
    // The wind-up starts from a random place. A held stop must follow this line, because stop sets
    // the index itself.
    _firstIndex = _engine.random().below(stripLength());
    _fedInOrder = 0;
    startStep(WIND_UP_LENGTH, core::easing::easeInBack);
    if (std::exchange(_stopHeld, false))
        stop();
}

void Reel::stopAvailable() {
    if (_settings.touchToStop)
        _touching = _column->touched().add(_pending, this, &Reel::onColumnTouched);
}

void Reel::onColumnTouched(const engine::TouchEvent& touch) {
    const bool pressed = touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved;
    if (pressed && _phase == Phase::Spinning)
        _phase = Phase::Seeking;
}

void Reel::stop() {
    _touching.cancel();
    // A stop that comes while the reel waits is kept for startSpinning; in other phases this
    // clears the flag.
    _stopHeld = _phase == Phase::Waiting;
    if (_phase != Phase::Spinning && _phase != Phase::Seeking)
        return;

    const int toFeed = _column->above() + _column->main();
    // Jumps to just before the stop. With 1 row above and 3 main rows, index 20 gives 24, and the
    // fifth feed from there ends at 19. The 64-bit sum cannot overflow.
    _firstIndex = core::wrapped(std::int64_t{randomIndex()} + toFeed, stripLength());
    _fedInOrder = 0;
    // A reel of one row is past the place of the announcement already.
    _phase = toFeed < PLACES_TO_CLOSE ? Phase::Closing : Phase::Seeking;
}

void Reel::startStep(double lengthInSteps, core::Easing easing, double headStart) {
    const double duration = lengthInSteps * _settings.oneSymbolSpeed / _speedChange;
    // Whole steps are dropped from a long frame: 0.12 s left over with a step of 0.05 s starts the
    // next one at 0.02 s. A duration of 0 must not reach fmod.
    _step = {.duration = duration, .elapsed = duration > 0 ? std::fmod(headStart, duration) : 0, .easing = easing};
    showStep();

    // To the back of the clock, so that what the last step has put off runs before this one can end.
    leaveClock();
    _engine.frameClock().add(*this);
}

void Reel::showStep() {
    _column->slideTo(_step.duration > 0 ? _cell.y * _step.easing(_step.elapsed / _step.duration) : 0);
}

void Reel::advanceTime(double seconds) {
    _step.elapsed += seconds;
    if (_step.elapsed < _step.duration)
        showStep();
    else
        endStep(_step.elapsed - _step.duration);
}

// The time that is left of the frame goes to the next step: dropping it would make the reel stutter.
void Reel::endStep(double timeLeft) {
    // The phase is decided on the index before the feed below lowers it.
    moveOnTowardsStop();
    feedSymbol();

    if (_phase == Phase::Landing) {
        startStep(LANDING_LENGTH, baseGame::VaroTweenTransition::deepBackEase, timeLeft);
    } else if (_phase != Phase::Halted) {
        startStep(1, core::easing::linear, timeLeft);
    } else {
        leaveClock();
        _touching.cancel();
        _engine.frameClock().delayedCall(_pending, NEXT_FRAME, [this] { reelStopped.dispatch(); });
    }
}

void Reel::moveOnTowardsStop() {
    if (_phase == Phase::Seeking) {
        const bool atThePlace =
            _firstIndex == core::wrapped(std::int64_t{randomIndex()} + PLACES_TO_CLOSE, stripLength());
        // Three more symbols follow from here: with 1 row above and 3 main rows, at least one must
        // have been fed already, or an old symbol would remain in view.
        const bool rowsWillBeNew = _fedInOrder + PLACES_TO_CLOSE + 1 >= _column->above() + _column->main();
        if (atThePlace && rowsWillBeNew) {
            _phase = Phase::Closing;
            _engine.frameClock().delayedCall(_pending, NEXT_FRAME, [this] { announceStop(); });
        }
    } else if (_phase == Phase::Closing) {
        _phase = Phase::Landing;
        if (_glow && _glow->parent())
            _engine.frameClock().delayedCall(_pending, _glowEndDelay, [this] { showGlow(false); });
    } else if (_phase == Phase::Landing) {
        _phase = Phase::Halted;
    }
}

void Reel::feedSymbol() {
    _pool->returnSymbol(_column->removeLastItem());
    _firstIndex = core::wrapped(_firstIndex - 1, stripLength());
    // The cap keeps the count from growing without end on a long spin.
    _fedInOrder = std::min(_fedInOrder + 1, _column->totalItems());

    SymbolItem& item = takeItem(_firstIndex - _column->above());
    // The rows move down a cell while slideTo below takes the column back up by as much, so the
    // picture does not jump. The new item is added after the shift and gets its own position.
    _column->offSetSymbolsY(_cell.y);
    _column->addItem(item, SymbolBlock::End::Top);
    // With cells 100 high and one row above, the middle of the new item lies at 50 - 100 = -50,
    // before its offset.
    item.displayObject()->setPosition(_cell.x / 2 + item.offsetPivotX,
                                      _cell.y / 2 - _column->above() * _cell.y + item.offsetPivotY);
    _column->slideTo(0);
}

void Reel::announceStop() {
    reelStopStarted.dispatch({.reelId = reelId(), .symbolVector = _positions.main, .specialStop = _speedChange});
    // The event carries the special speed, so the reset comes after it; steps started later run at
    // normal speed.
    _speedChange = 1;
}

void Reel::spinSpecial(const SpecialSpinSymbolOptionsVO& option, std::optional<double> delay, bool firstSpecial) {
    // A newer special spin replaces one that is still delayed.
    _specialStart.cancel();
    _stopHeld = false;
    if (!delay)
        return startSpecialSpin(option, firstSpecial);
    _specialStart = _engine.frameClock().delayedCall(
        _pending, *delay, [this, option, firstSpecial] { startSpecialSpin(option, firstSpecial); });
}

void Reel::startSpecialSpin(const SpecialSpinSymbolOptionsVO& option, bool firstSpecial) {
    // startStep divides by this factor, so 0 and negative values become 1. Steps already under way
    // keep their duration.
    _speedChange = option.speedChange > 0 ? option.speedChange : 1;
    if (option.animation && firstSpecial)
        showGlow(true);
    specialSpinWithGlowingOutlineStarted.dispatch(option);
}

void Reel::showGlow(bool shown) {
    if (!_glow)
        return;
    if (shown)
        _engine.popUps().addPopUp(_glow);
    else
        _glow->removeFromParent();
    ui::runClip(*_glow, _engine.frameClock(), shown);
}

void Reel::animateSymbol(int row, const WinAnimation& animation) {
    // Pending swaps are completed first, so the animation meets the row's final symbol.
    _swaps.finish();
    const bool covered = _stickyWilds && _stickyWilds->parent() && _stickyWilds->animateItem(reelId(), row, animation);
    if (!covered)
        _column->animateRow(row, animation);
}

void Reel::showBox(int row) {
    // A box is taken only for a row with an item, as getBox counts it as on screen at once.
    if (_boxes && _column->itemInRow(row))
        _column->addBox(_boxes->getBox(), row);
}

void Reel::removeBox() {
    if (!_boxes)
        return;
    const auto shown = _column->removeBoxes();
    // Returning null still makes the manager forget the current line when no box was shown.
    if (shown.empty())
        _boxes->returnBox(nullptr);
    for (const auto& box : shown)
        _boxes->returnBox(box);
}

void Reel::applyNewSymbolsToReel(const Symbols& mainRows, double seconds) {
    if (_phase == Phase::Halted)
        _swaps.swapIn(mainRows, seconds);
}

void Reel::addStickyWildToContainer(int row) {
    const SymbolItem* item = _column->itemInRow(row);
    if (!item || !_stickyWilds)
        return;
    // In a resumed game the row shows another symbol, whose offsets are not the wild's.
    const engine::Point middle =
        item->displayObject()->position() - engine::Point{item->offsetPivotX, item->offsetPivotY};
    _stickyWilds->addWildAnimatableItem(reelId(), row, _column->localToGlobal(middle));
}

void Reel::destroy() {
    // Cleared first, so that no delayed callback reaches the column after it is destroyed.
    _pending.clear();
    leaveClock();
    showGlow(false);
    _swaps.destroy();
    _column->destroy();
}

} // namespace korvane::game
