/*
 * Holds the server's latest win figures against what the screen shows, at the two moments when the
 * client commits to them. Replies fill two optional amounts, one for the last win and one for the
 * running series of free rounds. The client's signals then trigger a comparison, which uses its
 * amount up, so that a second signal without a new reply compares nothing. The client's listeners
 * run at chosen priorities around the commands, because the screen has to be read before a command
 * changes it.
 */
#include "simulator/checks/WinCheck.hpp"

#include "game/model/vo/Vocabulary.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/signal/Events.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "simulator/Samples.hpp"
#include "support/Screen.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace korvane::test::simulator {

namespace {

// Ranks behind the commands, so that _pushed stays set for as long as they run.
constexpr core::Priority AFTER_COMMANDS{-1};

bool gambles(const Json& reply) {
    return net::commandOf(reply).starts_with("/slotgame/bonus/");
}

} // namespace

WinCheck::WinCheck(World& world) : _world(world) {
    world.launched.add(_scope, this, &WinCheck::listenToClient);
    world.server.replying.add(_scope, this, &WinCheck::onReply);
}

// Called on the launch signal, because the signals used here are fetched from the running client.
void WinCheck::listenToClient() {
    _world.get<lobby::StartGame>().add(_scope, [this] {
        // Totals left from an earlier visit would otherwise be compared with the new game's
        // screen.
        _paid.reset();
        _seriesPaid.reset();
    });
    _world.get<game::BalanceTweenStarted>().add(_scope, this, &WinCheck::onCount, core::BEFORE_COMMANDS);
    // The pop-up is still on the screen, with its last figure, when it says that it leaves.
    _world.get<game::FreeSpinPopUpAnimationFinished>().add(_scope, this, &WinCheck::onSeriesCollected,
                                                           core::BEFORE_COMMANDS);
    // A pushed balance counts only in the lobby's display, though the same event tells of it.
    auto& pushed = _world.get<lobby::NewBalanceReceived>();
    // These two listeners bracket the commands of the same event: a count that starts in between
    // finds _pushed set and is skipped.
    pushed.add(
        _scope, [this] { _pushed = true; }, core::BEFORE_COMMANDS);
    pushed.add(
        _scope, [this] { _pushed = false; }, AFTER_COMMANDS);
}

void WinCheck::onReply(const Json& reply) {
    // A free round tells the win of its series so far, and a gamble's move what has become of the win it stakes.
    if (playsARound(reply) || gambles(reply)) {
        // A reply without a whole total leaves the earlier amount standing.
        if (const auto win = core::asInteger(core::at(reply, "data.response.creditsObject.totalWin")))
            _paid = *win;
    }
    // The total is replaced, not added up: free rounds that report 200 and then 500 leave 500. A
    // free round without a total empties it.
    if (playsAPaidRound(reply))
        _seriesPaid.reset();
    else if (playsAFreeRound(reply))
        _seriesPaid = core::asInteger(core::at(reply, "data.response.creditsObject.totalWin"));
}

void WinCheck::onSeriesCollected() {
    if (_world.currentScreen() != lobby::LobbyScreenName::GAME || !_seriesPaid)
        return;
    _world.journal.count("checked: series' win");
    const std::string paid = _world.get<lobby::CurrencyChanger>().formatByModel(static_cast<double>(*_seriesPaid));
    const engine::DisplayObjectPtr popUp = _world.find(game::DisplayLayerName::FREE_SPIN_POP_UP);
    const std::string shown = popUp ? textIn(popUp) : "nothing";
    // Cleared before the verdict, so that a failure is reported once for a series.
    _seriesPaid.reset();
    if (shown != paid)
        _world.journal.fail(
            Check::Win,
            fmt::format("The free rounds' pop-up ends its count at {}, and the series paid {}", shown, paid));
}

// The early return keeps _paid, so a count that is skipped for a push leaves the amount for the
// next one.
void WinCheck::onCount() {
    if (_pushed || _world.currentScreen() != lobby::LobbyScreenName::GAME || !_paid)
        return;
    _world.journal.count("checked: win");
    const std::string paid = _world.get<lobby::CurrencyChanger>().formatByModel(static_cast<double>(*_paid));
    const engine::DisplayObjectPtr display = _world.find("displayWin");
    const std::string shown = display ? textIn(display) : "nothing";
    // No win shows as none.
    const bool agree = shown == paid || (*_paid == 0 && shown.empty());
    _paid.reset();
    if (!agree)
        _world.journal.fail(
            Check::Win, fmt::format("displayWin shows {} as the count begins, and the server paid {}", shown, paid));
}

} // namespace korvane::test::simulator
