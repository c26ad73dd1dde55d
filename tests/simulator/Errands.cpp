/*
 * Plays a visitor's longer undertakings as a chain of small steps, each chosen afresh from the
 * screen and state the client shows at that moment. One loop carries the goals of reaching the
 * menu and playing a round: it tests the goal, takes one step, lets a little time pass and tests
 * again. The steps therefore keep no plan between calls, and an unexpected box, a lost connection
 * or a login on the way is dealt with by the next look. What counts as a paid round is taken from
 * the server's replies, not from the display.
 */
#include "simulator/Errands.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "baseGame/model/vo/GameState.hpp"
#include "lobby/command/StartUp.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "simulator/Samples.hpp"

#include <fmt/format.h>

namespace korvane::test::simulator {

using baseGame::BaseGameState;
using lobby::LobbyScreenName;

namespace {

// In seconds.
constexpr double PATIENCE = 120;
constexpr double GLANCE = 0.4;
// Both the world's calm and the hand's rest must last this long before the menu counts as reached.
constexpr double REST = 2;
constexpr double SIGN_IN_PRESS = 3.2;

/// Covers the highest stake of any game.
constexpr core::Money POCKET_MONEY = 20'000;
/// Nothing of the start screen lies here.
constexpr engine::Point BARE_SPOT{20, 300};

struct Credentials {
    int weight;
    const char* username;
    const char* password;
};
// Out of a total weight of 15, draws 0 to 11 take the first entry, 12 the wrong password, 13 and
// 14 the last two.
constexpr Credentials CREDENTIALS[] = {
    {12, "demo", "demo"}, {1, "demo", "wrong"}, {1, "operator", "operator"}, {1, "depositor", "depositor"}};

} // namespace

Errands::Errands(World& world, Hand& hand) : _world(world), _hand(hand) {
    world.server.replying.add(_scope, [this](const Json& reply) {
        // A reply to a paid round that carries no data does not count as a round, so the player
        // goes on trying to start one.
        if (core::has(reply, "data") && playsAPaidRound(reply))
            ++_paidRounds;
        else if (playsAFreeRound(reply))
            _lastFreeRound = _world.now();
    });
}

void Errands::pursue(std::string_view goal, const Condition& reached, const std::function<void()>& step) {
    _world.journal.note("errand", goal);
    const double began = _world.now();
    while (!reached()) {
        // Each free round renews the patience, so a long series is not taken for a standstill.
        // Begun at 100 with a free round at 190, the goal fails after 310, not after 220.
        if (_world.now() - std::max(began, _lastFreeRound) > PATIENCE) {
            _world.journal.fail(Check::Stuck,
                                fmt::format(R"(The player cannot {}: screen "{}", state "{}", notice "{}")", goal,
                                            _world.currentScreen(), _world.currentState(), _world.notice()));
        }
        step();
        _world.pass(GLANCE);
    }
}

void Errands::reachMenu() {
    const auto restsInMenu = [this] {
        return _world.currentScreen() == LobbyScreenName::GAME_MENU && _world.calmSeconds() >= REST &&
               _hand.restedSeconds() >= REST && _hand.usable("buttonSettings");
    };
    pursue("reach the menu", restsInMenu, [this] {
        // The offer to download a broken game, whose pack was taken away, has no close button.
        if (closeBox() || _hand.tap(_hand.usable(Layers::CONFIRM_DOWNLOAD)) ||
            _hand.tap(_hand.usable(lobby::StartUpFailedCommand::RETRY_NAME)))
            return;
        if (_world.currentScreen() == LobbyScreenName::LOBBY)
            logIn();
        else if (_world.currentScreen() == LobbyScreenName::GAME && !bringGameToRest())
            _hand.tap(_hand.usable(Layers::EXIT));
    });
}

void Errands::playRound(std::string_view game) {
    const int before = _paidRounds;
    // Taken before the round is started, so that a connection lost while starting it also opens
    // the way back through the menu below.
    const int lostBefore = _world.connectionsLost();
    pursue(
        fmt::format("start a round of {}", game), [&] { return _paidRounds > before; },
        [&] {
            // As a player who has run out would buy: also for an account logged in to on the way.
            if (_world.server.balance() < POCKET_MONEY)
                _world.server.credit(POCKET_MONEY);
            headFor(game);
        });
    const auto over = [this] {
        return _world.currentState() == BaseGameState::GAME_IDLE && _hand.usable(Layers::EXIT);
    };
    pursue("finish the round", over, [&] {
        // A lost connection takes the player out of the game: back in through the offer to resume it, or, where the
        // round was settled before, through the menu. Without a loss the menu is no way to finish a round.
        if (_world.connectionsLost() > lostBefore && _world.currentScreen() != LobbyScreenName::GAME)
            goBackIn(game);
        else
            bringGameToRest();
    });
}

// True means the step was spent outside the game, even if its tap hit nothing; false leaves the
// step to the caller. An offer is accepted before a box is closed, the reverse of the order in
// reachMenu, which wants to stay out of the game.
bool Errands::goBackIn(std::string_view game) {
    if (_hand.tap(_hand.usable(Layers::CONFIRM_DOWNLOAD)) || closeBox())
        return true;
    if (_world.currentScreen() == LobbyScreenName::LOBBY)
        logIn();
    else if (_world.currentScreen() == LobbyScreenName::GAME_MENU)
        chooseGame(game);
    else
        return false;
    return true;
}

void Errands::headFor(std::string_view game) {
    if (!goBackIn(game) && !bringGameToRest())
        startRound();
}

// Takes one step towards a purchase and returns true only when a package was tapped, so a caller
// has to repeat it. The package is drawn anew at each call.
bool Errands::shop() {
    if (_hand.tap(_hand.usable(_world.chance.among(Layers::PACKAGES)))) {
        _world.journal.note("buys a package");
        return true;
    }
    if (_world.currentScreen() == LobbyScreenName::LOBBY)
        logIn();
    else if (_world.currentScreen() == LobbyScreenName::GAME_MENU && !closeBox())
        _hand.tap(_hand.usable(Layers::BUY_CREDIT));
    else if (_world.currentScreen() == LobbyScreenName::GAME && !bringGameToRest())
        _hand.tap(_hand.usable(Layers::EXIT));
    return false;
}

bool Errands::closeBox() {
    return _hand.tap(_hand.usable(Layers::CLOSE_BOX));
}

// Without the password form, the long press and the two one-tap logins each come up one time in
// three.
void Errands::logIn() {
    constexpr std::string_view ONE_TAP_LOGINS[] = {"buttonGuestLogin", "facebookLogin"};
    if (_hand.usable("buttonLogin")) {
        const Credentials& credentials = _world.chance.weighted(CREDENTIALS);
        typeInto("textUsername", credentials.username);
        typeInto("textPassword", credentials.password);
        _hand.tap(_hand.usable("buttonLogin"));
    } else if (_world.chance.oneIn(3)) {
        _hand.tapAt(BARE_SPOT, SIGN_IN_PRESS);
    } else {
        _hand.tap(_hand.usable(_world.chance.among(ONE_TAP_LOGINS)));
    }
}

void Errands::typeInto(std::string_view field, const std::string& text) {
    _hand.tap(_hand.usable(field));
    // Selects what an earlier attempt left in the field, so that the new text replaces it.
    _hand.press({.code = platform::KeyCode::A, .character = U'a', .control = true});
    _hand.type(text);
}

void Errands::chooseGame(std::string_view game) {
    if (!_hand.tap(_hand.usable(game)) && !_hand.tap(_hand.usable("nextPage")))
        _hand.tap(_hand.usable("previousPage"));
}

// False only when the game is idle, auto play is off and no button leading back could be tapped.
// True may also mean that nothing was tapped and the round simply needs more time.
bool Errands::bringGameToRest() {
    constexpr std::string_view WAYS_BACK[] = {"buttonPayTableBack", "bonusButtonCollect", "buttonCollect"};
    const auto state = _world.client().injector().lazy<baseGame::IBaseGameStateModel>();
    if (_hand.tap(_hand.usable(WAYS_BACK)))
        return true;
    // Asked before the idle state, since a game on auto play that is idle between two rounds is
    // not at rest. The model may be absent, hence the null test.
    if (state && state->autoPlay())
        _hand.tap(_hand.usable(Layers::AUTO_PLAY));
    else if (_world.currentState() == BaseGameState::FREE_SPIN_RESUMED)
        _hand.tap(_hand.usable(Layers::START));
    else if (_world.currentState() == BaseGameState::GAME_IDLE)
        return false;
    return true;
}

void Errands::startRound() {
    if (!_hand.tap(_hand.usable(Layers::START)))
        _hand.tap(_hand.usable(Layers::QUICK_TIP));
}

} // namespace korvane::test::simulator
