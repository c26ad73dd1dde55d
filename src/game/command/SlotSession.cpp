/*
 * The server's reply opens the game: the command that receives it checks that the game is enabled,
 * has the models filled and then marks the state as configured. Values the game cannot do without
 * are read into a local record first, so a bad reply throws before the models take any of them. An
 * interrupted series or gamble is laid over that fresh setup. The teardown at the end undoes the
 * session in a fixed order and returns to the lobby.
 */
#include "game/command/SlotSession.hpp"

#include "core/Clock.hpp"
#include "core/CommandMap.hpp"
#include "core/Injector.hpp"
#include "core/JsonMapping.hpp"
#include "game/command/GameAssets.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/GameTokenModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/Bonus.hpp"
#include "game/model/vo/FreeSpin.hpp"
#include "game/model/vo/Pays.hpp"
#include "game/model/vo/Reels.hpp"
#include "game/model/vo/Reply.hpp"
#include "game/model/vo/Session.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "lobby/model/CreditModel.hpp"
#include "net/command/ServerActions.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::game {
namespace {

/// What a slot game cannot be played without.
struct Essentials {
    core::Money balance = 0;
    core::Money minBet = 0;
    core::Money maxBet = 0;
    ReelStripsVO strips;
    // Holds a position for each normal reel strip.
    std::vector<int> restingPositions;
    // One inner list for each pay line; their number becomes the number of lines that can be
    // played.
    std::vector<std::vector<int>> lineShapes;
};

// Touches no model, so it can throw at any point without leaving one half filled.
Essentials readEssentials(const core::Json& response) {
    Essentials read;
    read.balance = requireAmount(response, "creditsObject.credits");
    read.minBet = requireWholeNumber(response, "game.config.minBet");
    read.maxBet = requireWholeNumber(response, "game.config.maxBet");
    core::fill(read.strips.normal, requireList(response, "game.reelStrips.normal", 1));
    core::fill(read.strips.free, core::at(response, "game.reelStrips.free"));
    // The strips must be read first, because their number sets how many positions are asked for:
    // five strips ask for five.
    core::fill(read.restingPositions, requireList(response, "randoms", read.strips.normal.size()));
    core::fill(read.lineShapes, requireList(response, "game.payLines", 1));
    // A reel cannot come to rest on a strip without symbols.
    if (std::ranges::any_of(read.strips.normal, [](const Symbols& strip) { return strip.empty(); }))
        throw BadReply("one of its reel strips is empty");
    return read;
}

SymbolPaysVO readPayTable(const core::Json& game) {
    auto table = core::fromJson<SymbolPaysVO>(game);
    // The map hands over the IDs in text order, so \"10\" comes before \"2\".
    for (const auto& [id, itemName] : core::fromJson<std::map<std::string, std::string>>(core::at(game, "abstract")))
        table.abstractVO.addSymbolForID(id, itemName);
    return table;
}

} // namespace

void SlotGameServerInitReceivedCommand::execute() const {
    const core::Json& settings = requireObject(*received.data, "response.game.config");
    // A disabled game is turned away before any model is filled, and the preloader is removed
    // because no game screen will follow.
    if (!core::isTrueLike(core::at(settings, "gameEnable"))) {
        commands.execute<RemoveStagePreloaderCommand>();
        commands.execute<net::CanPlayGameModifiedCommand>(net::SwitcherValueVO{.value = false});
        return;
    }
    commands.execute<ConfigureSlotGameWithServerConfig>(received);
    // Reached only if the configuration did not throw, so the flag is never set for a refused
    // reply.
    state.setGameConfiguredWithServerConfig(true);
    // Asked after the configuration, which has stored the token that leaving the game needs.
    if (state.packUnusable)
        commands.execute<LeaveUnusablePackCommand>();
}

void ConfigureSlotGameWithServerConfig::execute() const {
    const core::Json& response = requireObject(*received.data, "response");
    const core::Json& game = core::at(response, "game");
    // Stored before anything that can throw, so that a refused game can still be closed on the
    // server.
    token.setGameToken(core::asText(core::at(response, "gameToken")));
    Essentials essentials = readEssentials(response);

    credits.initializeBetPerLineGame(essentials.minBet, essentials.maxBet,
                                     core::fromJson<core::Money>(core::at(game, "config.betStep")));
    credits.symbolPaysVO = readPayTable(game);
    config.setSymbolPays(credits.symbolPaysVO);

    reels.setReelStrips(std::move(essentials.strips));
    reels.randoms = std::move(essentials.restingPositions);
    reels.stickyWildActive = core::isTrueLike(core::at(game, "freeSpin.stickyWildActive"));

    payLines.payLinesVector = std::move(essentials.lineShapes);
    // Counted in the model, since the local list has been moved from. With 20 shapes the maximum
    // is 20, and all 20 lines start selected.
    credits.maxNumberOfLines = static_cast<int>(payLines.payLinesVector.size());
    credits.setLinesSelected(credits.maxNumberOfLines);
    credits.initializeBalance(essentials.balance);
    credits.betType = core::fromJson<std::string>(core::at(game, "config.betType"));

    // Comes last, because resuming replaces the starting bet set above and needs the balance in
    // place.
    if (core::has(response, "resumeObject"))
        resume(core::at(response, "resumeObject"));
}

void ConfigureSlotGameWithServerConfig::resume(const core::Json& interrupted) const {
    // If the reply holds no whole number here, the bet set up for a new game stays.
    if (const auto bet = core::asInteger(core::at(interrupted, "bet.betPerLine")))
        credits.setBetPerLine(*bet);
    locale.setGsid(core::fromJson<std::string>(core::at(interrupted, "gsid")));

    if (const auto series = core::fromJson<std::optional<FreeSpinReportVO>>(core::at(interrupted, "freeSpin"))) {
        freeSpins.extraScatter = core::asText(core::at(interrupted, "extraScatter"));
        freeSpins.stickyWildPositions = series->stickyWildPositions;
        freeSpins.resumeFreeSpin(series->played(), series->freeSpinLeft, series->totalFreeSpinWon, 0, true);
        credits.showResumedWin(series->totalWin);
        // With 3 spins left the reply's balance is dropped, as the series is not over; with 0 left
        // it is kept.
        if (series->freeSpinLeft > 0)
            credits.dropReplyBalance();
    }
    // Read independently of the series, so both may apply. The gamble comes second, and its base
    // win is then the one shown last.
    if (const auto gamble = core::fromJson<std::optional<ResumeBonusVo>>(core::at(interrupted, "bonus"))) {
        bonus.resumeBonus(*gamble);
        credits.showResumedWin(gamble->baseWin);
        // An offer that was only made leaves the win the player's.
        if (gamble->bonusState != BonusState::INIT)
            credits.dropReplyBalance();
    }
}

// The running tweens go first, and play is stopped before the models it uses are destroyed. The
// request is passed on both to stopping play and to closing the session.
void DestroySlotGameCommand::execute() const {
    tweenClock.purge();
    commands.execute<StopPlayCommand>(request);
    payLines.destroy();
    config.endGame();
    commands.execute<CloseGameSessionCommand>(request);
    reels.destroy();
    boxes.destroy();
    bonus.destroy();
    // Unbound only after the commands above, which may still look the state up, and before the
    // return to the lobby, where no slot game's state should be found.
    injector.unbind<ISlotGameStateModel>();
    commands.execute<ReturnToLobbyCommand>();
}

} // namespace korvane::game
