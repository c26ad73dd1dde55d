/*
 * Configures a number game from the server's init or resume reply, and takes it down again. A
 * reply that disables the game only blocks play; any other is read into the token, credit, rule
 * and pay models, and an interrupted round is then put back on top of them. The exit button goes
 * through the general destroy command, which in turn runs the teardown here.
 */
#include "bingoGame/command/Session.hpp"

#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/model/BingoNumberPayModel.hpp"
#include "bingoGame/service/RoundServices.hpp"
#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "game/command/GameAssets.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/GameTokenModel.hpp"
#include "game/model/vo/Reply.hpp"
#include "lobby/model/CreditModel.hpp"
#include "net/command/ServerActions.hpp"
#include "net/model/vo/Session.hpp"

#include <algorithm>

namespace korvane::bingoGame {

namespace {

// Checks the rules before anything is stored. The largest of the three counts and the number of
// pay tables may each equal MAX_NUMBERS but not exceed it.
BingoServerConfigVO readRules(const core::Json& response) {
    auto rules = core::fromJson<BingoServerConfigVO>(game::requireObject(response, "game.bingoConfig"));
    const int largestCount =
        std::max({rules.bingoServerTotalNumbers, rules.bingoServerDrawNumbers, rules.bingoPlayerMaxDrawNumbers});
    if (largestCount > MAX_NUMBERS || rules.bingoPays.size() > MAX_NUMBERS)
        throw game::BadReply("its game has too many numbers");
    return rules;
}

template <class Element>
std::vector<Element> listAt(const core::Json& response, std::string_view path) {
    return core::fromJson<std::vector<Element>>(core::at(response, path));
}

} // namespace

void BingoGameServerInitReceivedCommand::execute() const {
    const core::Json& enabled = core::at(*received.data, "response.game.bingoConfig.gameEnable");
    // Only a reply that has the rules but does not enable them is a refusal. One without any rules
    // goes on to the configuration, where readRules requires them.
    if (core::has(*received.data, "response.game.bingoConfig") && !core::isTrueLike(enabled)) {
        commands.execute<game::RemoveStagePreloaderCommand>();
        commands.execute<net::CanPlayGameModifiedCommand>(net::SwitcherValueVO{.value = false});
        logger.debug("Server Config Got 'gameEnable = false'");
        return;
    }
    commands.execute<ConfigureBingoGameWithServerConfig>(received);
    // The configuration may collect a resumed win, and marking the game as configured may set off
    // more, so each step first asks whether the game has ended meanwhile.
    if (!state.ended())
        state.setGameConfiguredWithServerConfig(true);
    if (!state.ended() && state.packUnusable)
        commands.execute<game::LeaveUnusablePackCommand>();
}

void ConfigureBingoGameWithServerConfig::execute() const {
    const core::Json& response = game::requireObject(*received.data, "response");
    // The token comes first, so that it is there for the exit request even if the reading below
    // throws.
    token.setGameToken(core::asText(core::at(response, "gameToken")));
    const core::Money balance = game::requireAmount(response, "creditsObject.credits");
    // The rules are read completely before emplace stores them, and the credit and pay models are
    // filled only after both balance and rules have been accepted.
    const BingoServerConfigVO& rules = config.serverConfig.emplace(readRules(response));

    credits.initializeBalance(balance);
    credits.initializeBetPerLineGame(rules.bingoMinBet, rules.bingoMaxBet, rules.bingoBetStep);
    // With a single line, the bet per line is the whole stake. That is why restoreRound can pass
    // the resumed total bet to setBetPerLine.
    credits.setLinesSelected(1);
    pays.setServerPayConfig(rules.bingoPays);
    pays.powerMultiplier = rules.powerMultiplier;

    if (core::has(response, "resumeObject")) {
        // The round goes back first, because restoreWin may already collect the game.
        restoreRound(response);
        restoreWin(response);
    }
}

void ConfigureBingoGameWithServerConfig::restoreRound(const core::Json& response) const {
    // A resumed bet of 0 leaves the bet as the rules have set it up.
    if (const auto bet = core::fromJson<core::Money>(core::at(response, "resumeObject.totalBet")); bet != 0)
        credits.setBetPerLine(bet);
    locale.setGsid(core::fromJson<std::string>(core::at(response, "resumeObject.gsid")));
    numbers.drawResult = DrawResultVO{listAt<int>(response, "bingoServerDrawResult")};
    numbers.wonNumbers = WonNumbersVO{listAt<int>(response, "bingoServerWonNumbers")};
    numbers.selectedNumbers = SelectedNumberVO{listAt<std::string>(response, "resumeObject.selectedNumbers")};
}

void ConfigureBingoGameWithServerConfig::restoreWin(const core::Json& response) const {
    // A resume may tell no win; one that it tells is added to the balance, so it must be an amount.
    const core::Money win =
        core::has(response, "creditsObject.totalWin") ? game::requireAmount(response, "creditsObject.totalWin") : 0;
    const auto series =
        core::fromJson<std::optional<game::FreeSpinReportVO>>(core::at(response, "resumeObject.freeSpin"));
    // A running series only shows its win and leaves the collecting to the end of the series.
    // Without one the round is over, so the win is booked at once: a balance of 1000 and a win of
    // 50 give 1050, which is then collected.
    if (series) {
        freeSpins.resumeFreeSpin(series->played(), series->freeSpinLeft, series->totalFreeSpinWon, series->freeSpinWon,
                                 true);
        credits.showResumedWin(win);
        credits.dropReplyBalance();
    } else {
        credits.setBalance(credits.balance() + win);
        collect.collectGame();
    }
}

void BingoExitClickedCommand::execute() const {
    commands.execute<game::DestroyGameCommand>(game::DestroyGameVO());
}

// The order matters. Numbers, pays and credits are still filled while the session is closed,
// whereas the rules and the screen configuration are already gone. The state model stays bound
// until then, so the commands before can still be given it, and the lobby returns only when the
// models have been emptied.
void DestroyBingoGameCommand::execute() const {
    commands.execute<game::StopPlayCommand>(request);
    config.destroy();
    commands.execute<game::CloseGameSessionCommand>(request);
    numbers.destroy();
    pays.destroy();
    injector.unbind<IBingoGameStateModel>();
    credits.destroy();
    commands.execute<game::ReturnToLobbyCommand>();
}

} // namespace korvane::bingoGame
