/*
 * Feeds the smaller views from the models as they start and then, where a view needs it, keeps
 * them current through signals.
 */
#include "game/slotGame/view/SlotPartMediators.hpp"

#include "core/Json.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/controls/Button.hpp"

#include <stdexcept>

namespace korvane::game {

void IPayLinesMediator::initialize() {
    listen(displayPayLine, [this](const PayLineVO& line) { view.displayPayLine(line); });
    listen(payLinesEnded, [this] { view.removePayLines(); });
    listen(terminatePayLine, [this](const TerminatePayLineVO& lines) { view.terminatePayLine(lines); });
    view.initialize(gameManager.assetManager->textureScale, payLines.uiConfig(), payLines.payLinesVector.size(), boxes);
}

void IInfoSymbolMediator::initialize() {
    // Run once by hand, because betUpdated tells only of later changes. The minimum bets are set
    // first, so they are in place when setTotalBet is called.
    const auto takeBet = [this] {
        view.minBetPerLine = credits.minBetPerLine();
        view.minTotalBet = credits.minTotalBet();
        view.setTotalBet(credits.totalBet());
    };
    takeBet();
    listen(betUpdated, takeBet);

    // The view's display name is the key to its pays. A name without an entry is logged and the
    // view goes without a symbol configuration, but still follows the bet.
    try {
        view.setSymbolConfig(credits.symbolPaysVO.getSymbolByName(view.displayObject().name), changer);
    } catch (const std::out_of_range& missing) {
        logger.error("{}", missing.what());
    }
}

void ISpecialSymbolPopUpMediator::initialize() {
    view.startAnimation(freeSpins.extraScatter.value_or(""));
    listen(stopSequence, [this] { view.remove(); });
}

void IExtraScatterHolderMediator::initialize() const {
    if (freeSpins.extraScatter)
        view.setExtraScatter(*freeSpins.extraScatter);
}

void IGameDebugWindowMediator::initialize() {
    view.initialize();
    view.setPayLineResult(payLines.lastResult());
    // The numbers are read at each press of the button, so later choices in the window count.
    listen(view.addTargetCodeToQueue().triggered(), [this] {
        testCodes.addTargetToQueue({.shortcut = "debug", .data = core::share({{"randoms", view.selectedRandoms()}})});
    });
}

} // namespace korvane::game
