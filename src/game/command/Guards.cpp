/*
 * Each guard reads the models afresh when asked and holds only references. A refusal can come with
 * an action, from stopping auto play to closing the game, so asking a guard is not free of
 * effects.
 */
#include "game/command/Guards.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "game/command/Idle.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/vo/Session.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "net/command/ServerActions.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/Session.hpp"
#include "net/model/vo/Vocabulary.hpp"

namespace korvane::game {

bool GameInitializedGuard::approve() const {
    if (!state.initialized())
        logger.warn("LOGGER DISAPPROVE, GAME NOT INITIALIZED");
    return state.initialized();
}

bool BalanceAvailableGuard::approve() const {
    if (!outOfCredits(credits, freeSpins))
        return true;
    if (state.autoPlay())
        state.setAutoPlay(false);
    logger.debug("trying to spin with bet that is bigger than balance");
    logger.debug("HANDLE WITH POPUP");
    return false;
}

bool GameCanPlayGameGuard::approve() const {
    // Before any switches are stored, nothing forbids play, so the empty optional approves.
    if (!user.switchers || user.switchers->canPlayGame)
        return true;
    commands.execute<DestroyGameCommand>(DestroyGameVO{.force = true, .sendExitGame = false});
    notifications.showNotificationMessage(lobby::GAMES_DISABLED_NOTICE);
    return false;
}

bool ServerAllowsPlayGuard::approve() const {
    const auto switches = user.switchers.value_or(net::SwitchersVO());
    // Login is tested first: with both switches off, only the logout command runs.
    if (!switches.canLogin) {
        commands.execute<net::HandleLogoutRequestFromServerCommand>(
            net::LogoutRequestVO{.logout = true, .action = std::string(net::SocketActionProperities::CAN_LOGIN)});
    } else if (!switches.canPlayGame) {
        commands.execute<net::CanPlayGameModifiedCommand>(net::SwitcherValueVO{.value = false});
    }
    // Answers from the copy taken above, so the result matches the branch that ran even if its
    // command changed the user model.
    return switches.canLogin && switches.canPlayGame;
}

bool StakeCoveredGuard::approve() const {
    // Counts the spins left, not whether a series is active, so a series played out goes on to the
    // stake check.
    if (freeSpins.freeSpinsLeft() > 0)
        return true;
    // Must run before the stake is read, since it can change the bet per line.
    commands.execute<HandleGameIdleCreditsCommand>();
    const core::Money stake = credits.totalBet();
    // With a minimum of 20 and a balance of 100, stakes from 20 to 100 pass; a stake of 0 fails
    // even if the minimum is 0.
    return stake > 0 && stake >= credits.minTotalBet() && stake <= credits.balance();
}

} // namespace korvane::game
