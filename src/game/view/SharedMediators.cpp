/*
 * Ties each shared view to the signals and models held by its mediator: what the view raises is
 * relayed outwards, and the gamble's incoming events call its view.
 */
#include "game/view/SharedMediators.hpp"

namespace korvane::game {

void IBonusContainerMediator::initialize() {
    relay(view.bonusButtonClicked, buttonClicked);
    relay(view.itemClicked, itemClicked);
    relay(view.stream, stream);
    listen(updateBonus, [this](const UpdateBonusVO& update) { view.updateBonus(update); });
    listen(bonusStarted, [this](const BonusStartedVO& start) { view.startBonus(start); });
    // Hands over the changer that the amounts are formatted with, and leaves the controls disabled
    // until the bonus-started event arrives.
    view.initializeBonus(changer);
}

void IFreeSpinCollectPopUpMediator::initialize() {
    relay(view.closing, finished);
    view.initializeCreditCount(credits.win(), popUpDelay(), changer);
}

// The slot game's config comes first when it is present, otherwise the bingo game's is read. A
// config that sets no delay gives 0, which leaves the pop-up no time to count or hold.
double IFreeSpinCollectPopUpMediator::popUpDelay() const {
    return slotConfig.gameConfig.value_or(bingoConfig.gameConfig).freeSpinPopUpDelay.value_or(0);
}

void IGameDebugButtonMediator::initialize() {
    relay(view.displayObject().triggered(), clicked);
}

} // namespace korvane::game
