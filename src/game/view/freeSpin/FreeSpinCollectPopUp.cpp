/*
 * Runs the free-spin pop-up as a chain on the frame clock: a tween counts up to the win, its
 * completion starts a hold, and the end of the hold closes the pop-up. Both steps belong to one
 * scope, so clearing it stops the chain wherever it stands.
 */
#include "game/view/freeSpin/FreeSpinCollectPopUp.hpp"

#include "core/Clock.hpp"
#include "core/Tween.hpp"
#include "engine/Engine.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"

#include <cmath>

namespace korvane::game {

namespace {

/// The count and the hold each take this share of the pop-up's delay.
constexpr double PHASE_SHARE = 0.75;

} // namespace

void FreeSpinCollectPopUp::initializeCreditCount(core::Money win, double popUpDelay,
                                                 const lobby::CurrencyChanger& changer) {
    // Drops a count or hold left from an earlier showing, which would otherwise close this one
    // early.
    _showing.clear();
    creditCounter = 0;
    setText("0");

    // A delay of 4 gives a count of 3 seconds and a hold of 3, so the pop-up stays for 6 in all.
    const double phase = PHASE_SHARE * popUpDelay;
    const auto showCount = [this, &changer] {
        // The tween yields fractions of a minor unit. Without the balance currency they are cut
        // off, so 12.7 is formatted as 12.
        setText(changer.formatByModel(changer.balanceCurrencyEnabled ? creditCounter : std::trunc(creditCounter)));
    };
    const auto hold = [this, phase] { _engine.frameClock().delayedCall(_showing, phase, [this] { close(); }); };
    _engine.frameClock().tween(_showing, {.duration = phase,
                                          .tracks = {core::propertyOf(creditCounter).to(static_cast<double>(win))},
                                          .onUpdate = showCount,
                                          .onComplete = hold});
}

void FreeSpinCollectPopUp::close() {
    // Listeners hear of the closing while the pop-up is still in its parent.
    closing.dispatch();
    removeFromParent();
}

void FreeSpinCollectPopUp::destroy() {
    _showing.clear();
    creditCounter = 0;
}

} // namespace korvane::game
