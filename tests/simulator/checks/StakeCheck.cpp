/*
 * Checks that each paid round is wanted, is sent once and costs what the screen shows. Presses and
 * keys record a wish, the client's start signals open a round, and the request that plays it is
 * judged against both before it uses them up. Replies are watched for refusals, which pass only if
 * a recent change on the server's side explains them. The end of each frame lets an unanswered
 * wish lapse and checks that auto play came on by its button.
 */
#include "simulator/checks/StakeCheck.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "baseGame/signal/Events.hpp"
#include "bingoGame/signal/Events.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Stage.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/signal/StateEvents.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/signal/Events.hpp"
#include "net/model/vo/Vocabulary.hpp"
#include "simulator/Samples.hpp"
#include "support/Screen.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace korvane::test::simulator {

using game::SlotGameState;
using platform::KeyCode;

namespace {

/// Seconds of rest after which a press has plainly been refused.
constexpr double WISH_LAPSES = 0.5;
// Opens the round early in the signal, so that a stake sent by a later listener to the same signal
// already finds it open.
constexpr core::Priority FIRST{1};
constexpr std::string_view BETWEEN_ROUNDS[] = {SlotGameState::GAME_IDLE, SlotGameState::FREE_SPIN_RESUMED,
                                               SlotGameState::ASK_FOR_GAMBLE, SlotGameState::GAME_ENDED};

/// Seconds after a change on the server's side for which a refusal that it explains is excused: the client may learn
/// of it only after a silence of a minute, and a request may wait some seconds more.
constexpr double NEWS_TRAVELS = 90;

/// The change on the server's side that explains a refusal, if any can.
std::optional<ServerChange> causeOf(const Json& reply) {
    constexpr int UNAUTHORISED = 401;
    constexpr int NO_GAME = 404;
    const auto result = core::asInteger(core::at(reply, "result")).value_or(0);
    const std::string reason = core::asText(core::at(reply, "result_description")).value_or("");
    // The code is looked at before the text, so these two results count as a session matter
    // whatever description comes with them.
    if (result == UNAUTHORISED || result == NO_GAME)
        return ServerChange::Session;
    // The descriptions are matched word for word, so a reworded one has no cause here and its
    // refusal is reported.
    if (reason == "the balance does not cover the stake")
        return ServerChange::Ledger;
    if (reason == "games are disabled" || reason == "the game is disabled" || reason == "the casino is closed")
        return ServerChange::Play;
    return std::nullopt;
}

// The total wins if the request has one. Otherwise it is worked out: 2 per line on 25 lines gives
// 50, and a missing factor gives 0.
core::Money stakeIn(const Json& request) {
    const auto amount = [&](std::string_view path) { return core::asInteger(core::at(request, path)); };
    return amount("data.totalBet")
        .value_or(amount("data.betPerLine").value_or(0) * amount("data.numberOfLines").value_or(0));
}

} // namespace

StakeCheck::StakeCheck(World& world) : _world(world) {
    world.launched.add(_scope, this, &StakeCheck::listenToClient);
    world.server.requested.add(_scope, this, &StakeCheck::onRequest);
    world.server.replying.add(_scope, this, &StakeCheck::onReply);
    world.frameEnded.add(_scope, this, &StakeCheck::onFrame);
}

void StakeCheck::listenToClient() {
    _world.engine().stage().triggered().add(_scope, [this](const engine::Event& tap) { onTriggered(tap.target); });
    _world.window().keyChanged.add(_scope, [this](const platform::KeyInput& key) {
        // The repeats of a key held down are left out, so one long press is one wish.
        const bool starts = key.code == KeyCode::SPACE || key.code == KeyCode::ENTER || key.code == KeyCode::X;
        if (starts && key.phase == platform::KeyPhase::Down && !key.repeat)
            ask();
    });
    _world.get<baseGame::AutoPlayChanged>().add(_scope, [this](const baseGame::AutoPlayVO& autoPlay) {
        // Stays set until the end of the frame, so auto play that comes on and goes off within one
        // frame is still noticed.
        _autoPlaySwitchedOn = _autoPlaySwitchedOn || autoPlay.active;
    });
    // A wish or an open round from the previous game must not vouch for a stake in this one.
    _world.get<lobby::StartGame>().add(_scope, [this] { _asked = _roundOpen = false; });
    _world.get<game::GameStarted>().add(_scope, this, &StakeCheck::onRoundStarted, FIRST);
    _world.get<bingoGame::BingoGameStarted>().add(_scope, this, &StakeCheck::onRoundStarted, FIRST);
}

/// The stage hears of a press after the game has acted on it.
void StakeCheck::onTriggered(const engine::DisplayObject& button) {
    const bool autoPlayButton = isOneOf(button.name, Layers::AUTO_PLAY);
    _autoPlayPressed = _autoPlayPressed || autoPlayButton;
    // The auto play button asks for a round only if auto play is on after the press, as switching
    // it off is no wish to play.
    if (isOneOf(button.name, Layers::START) || button.name == Layers::MAX_BET || (autoPlayButton && autoPlays()))
        ask();
}

void StakeCheck::ask() {
    // A press in the middle of a round, after its request went out, is ignored, or it would cover
    // a later stake that nobody asked for.
    if (!_roundOpen && !isOneOf(_world.gameState(), BETWEEN_ROUNDS))
        return;
    _asked = true;
    _askedAt = _world.now();
}

bool StakeCheck::autoPlays() {
    // There may be no such model, for instance outside a game, and that counts as no auto play.
    const auto state = _world.client().injector().lazy<baseGame::IBaseGameStateModel>();
    return state && state->autoPlay();
}

void StakeCheck::onRoundStarted() {
    _roundOpen = true;
    // Noted at the start, because auto play may be switched off before the request goes out.
    _roundIsAutomatic = autoPlays();
}

void StakeCheck::onRequest(const Json& request) {
    // The stake is checked before the flags are cleared, as it depends on them. A round that is
    // not paid skips the check but still uses up the wish and closes the round.
    if (playsAPaidRound(request))
        checkStake(request);
    if (playsARound(request))
        _asked = _roundOpen = false;
}

void StakeCheck::checkStake(const Json& request) {
    Journal& journal = _world.journal;
    journal.count("checked: stake");
    // The first request closes the round, so a second one without a new start signal ends up here.
    if (!_roundOpen)
        journal.fail(Check::Stake, "A stake was sent twice, or outside a round");
    if (!_asked && !_roundIsAutomatic)
        journal.fail(Check::Stake, "A stake was sent that the player did not ask for");

    // A request that was held for the next connection has outlived its screen.
    const engine::DisplayObjectPtr display = _world.find("displayTotalBet");
    // Formatted by the client's own converter, so that it can be compared with the displayed text
    // as it stands.
    const auto sent = _world.get<lobby::CurrencyChanger>().formatByModel(static_cast<double>(stakeIn(request)));
    if (display && textIn(display) != sent)
        journal.fail(Check::Stake,
                     fmt::format("A stake of {} was sent, and the screen shows {}", sent, textIn(display)));
}

void StakeCheck::onReply(const Json& reply) {
    if (!playsARound(reply) || core::asInteger(core::at(reply, "result")) == net::SocketResult::SUCCESS)
        return;
    const auto cause = causeOf(reply);
    // The change must be of the matching kind and recent: a ledger change 30 seconds ago excuses a
    // refusal over the balance, but not one over the session.
    if (cause && _world.serverChangedWithin(*cause, NEWS_TRAVELS)) {
        _world.journal.count(fmt::format("excused: round refused, {}",
                                         core::asText(core::at(reply, "result_description")).value_or("")));
        return;
    }
    _world.journal.fail(Check::Stake, fmt::format("The server refused a round of the client's: {}",
                                                  core::jsonText(core::at(reply, "result_description"))));
}

void StakeCheck::onFrame() {
    // The exchange comes first so that the flag is cleared whether or not the button was pressed.
    // Both flags cover a single frame, so the press and the switch must fall in the same one.
    if (std::exchange(_autoPlaySwitchedOn, false) && !_autoPlayPressed)
        _world.journal.fail(Check::Stake, "Auto play came on without a press of its button");
    _autoPlayPressed = false;
    // The shorter of the two times counts. A press at 10.0 still stands at 10.3, even after a long
    // calm, and lapses by 10.6 if the game is idle and has been calm for more than half a second.
    const double rested = std::min(_world.calmSeconds(), _world.now() - _askedAt);
    if (_world.currentState() == SlotGameState::GAME_IDLE && rested > WISH_LAPSES)
        _asked = false;
}

} // namespace korvane::test::simulator
