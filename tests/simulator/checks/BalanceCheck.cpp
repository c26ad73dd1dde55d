/*
 * Compares the balance text on the screen with the server's ledger, formatted by the client's own
 * `CurrencyChanger`. It looks at the end of a frame, once the game or the menu has been calm long
 * enough, and a difference fails the journal.
 */
#include "simulator/checks/BalanceCheck.hpp"

#include "baseGame/model/vo/GameState.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "support/Screen.hpp"

#include <fmt/format.h>

namespace korvane::test::simulator {

using baseGame::BaseGameState;

namespace {

// In seconds. The menu counts up to a new balance; a game has done so before it rests.
constexpr double MENU_SETTLES = 1.7;
constexpr double GAME_SETTLES = 0.2;
constexpr double BETWEEN_LOOKS = 1;

} // namespace

BalanceCheck::BalanceCheck(World& world) : _world(world) {
    world.frameEnded.add(_scope, this, &BalanceCheck::onFrame);
}

void BalanceCheck::onFrame() {
    if (_world.now() - _lastLook < BETWEEN_LOOKS || _world.awaitsLostReply())
        return;
    const std::string& state = _world.currentState();
    // A series of free rounds shows its balance only when it ends.
    const auto freeRounds = _world.client().injector().lazy<game::FreeSpinModel>();
    const bool gameRests = state == BaseGameState::GAME_IDLE && !(freeRounds && freeRounds->active());
    // With calm since 10.0, a game is compared after 10.2 and the menu after 11.7.
    if (gameRests && _world.calmSeconds() > GAME_SETTLES)
        compare("displayCredits");
    else if (_world.currentScreen() == lobby::LobbyScreenName::GAME_MENU && _world.calmSeconds() > MENU_SETTLES)
        compare("lobbyBalance");
}

void BalanceCheck::compare(std::string_view display) {
    // Set only by a comparison, so a frame that was not calm leaves the next one free to look.
    _lastLook = _world.now();
    _world.journal.count("checked: balance");
    const auto ledger =
        _world.get<lobby::CurrencyChanger>().formatByModel(static_cast<double>(_world.server.balance()));
    const engine::DisplayObjectPtr found = _world.find(display);
    // A missing display reads as "nothing" and so fails too. `World::pass` throws `Halt` after
    // this frame.
    if (const std::string shown = found ? textIn(found) : "nothing"; shown != ledger)
        _world.journal.fail(Check::Balance, fmt::format("{} shows {}, and the ledger has {}", display, shown, ledger));
}

} // namespace korvane::test::simulator
