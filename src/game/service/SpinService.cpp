/*
 * Sends paid and free spins to the server and turns the replies into a SpinResponseVO. sendSoon
 * defers the work through the state model, then takes the stake of a paid spin and asks the
 * channel for the round. The reply comes back to apply, which reads it against the number of
 * normal reel strips and hands the result to SlotSpinResponseReceivedCommand.
 */
#include "game/service/SpinService.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "core/CommandMap.hpp"
#include "core/Injector.hpp"
#include "core/JsonMapping.hpp"
#include "game/command/Spin.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/Credits.hpp"
#include "game/model/vo/Reply.hpp"
#include "game/model/vo/SpinResponse.hpp"
#include "lobby/model/CreditModel.hpp"

namespace korvane::game {
namespace {

constexpr RoundCommands SPIN{.paid = "/slotgame/spin", .free = "/slotgame/freespin"};

std::optional<ReelPositions> readExpansion(const core::Json& response) {
    using Expansion = std::optional<ReelPositions>;
    // Positions found here win; specialSymbols is read only when there are none and expandedWild
    // is true-like. Otherwise the spin has no expansion.
    if (auto expanded = core::fromJson<Expansion>(core::at(response, "expandedSpecialSymbol")))
        return expanded;
    if (core::isTrueLike(core::at(response, "expandedWild")))
        return core::fromJson<Expansion>(core::at(response, "specialSymbols"));
    return std::nullopt;
}

} // namespace

/// A reel for which the reply has no stop would spin for ever.
SpinResponseVO readSpin(const core::Json& reply, std::size_t reelCount) {
    const core::Json& response = requireObject(reply, "data.response");
    SpinResponseVO spin;
    core::fill(spin.gsid, core::at(requireObject(reply, "data.tokenObject"), "gameToken"));
    spin.credits = requireAmount(response, "creditsObject.credits");
    spin.totalWin = requireAmount(response, "creditsObject.totalWin");
    core::fill(spin.stops, requireList(response, "symbols", reelCount));
    // Asked for in the number of the stops, because the loop below pairs the two lists by index.
    core::fill(spin.randoms, requireList(response, "randoms", spin.stops.size()));
    core::fill(spin.payLines, requireList(response, "payLinesObject"));
    core::fill(spin.freeSpin, core::at(response, "freeSpin"));
    spin.expanded = readExpansion(response);
    for (std::size_t reel = 0; reel < spin.stops.size(); ++reel)
        spin.stops[reel].random = spin.randoms[reel];
    return spin;
}

void SpinService::sendSoon(bool free) {
    _state->deferInState(baseGame::IBaseGameStateModel::DEFAULT_DELAY, [this, free] {
        // The stake leaves the balance with its request: a game that ends in the frame between has taken nothing.
        if (!free)
            _credits.betCurrent();
        // The stake is read here and not when the spin was called, so it describes the bet as it
        // stands right after betCurrent. A free spin sends an empty object instead.
        _channel.requestRound(SPIN, free, free ? core::Json::object() : stake(),
                              [this](const core::Json& reply) { apply(reply); });
    });
}

core::Json SpinService::stake() const {
    // The bet type decides the fields: a bet of 2 on each of 10 lines goes out as betPerLine 2 and
    // numberOfLines 10, without a total. A type other than the two tested here adds no fields.
    if (_credits.betType == BetType::BET_PER_LINE)
        return {{"betPerLine", _credits.betPerLine()}, {"numberOfLines", _credits.linesSelected()}};
    if (_credits.betType == BetType::TOTAL_BET)
        return {{"totalBet", _credits.totalBet()}};
    return core::Json::object();
}

void SpinService::apply(const core::Json& reply) {
    const auto& strips = _reels.reelStrips();
    _commands.execute<SlotSpinResponseReceivedCommand>(readSpin(reply, strips ? strips->normal.size() : 0));
}

} // namespace korvane::game
