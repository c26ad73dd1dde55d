#include "simulator/Player.hpp"

#include "baseGame/model/vo/GameState.hpp"
#include "bingoGame/model/BingoConfigModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/view/BingoToggleNumberButton.hpp"
#include "core/Injector.hpp"
#include "core/Number.hpp"
#include "engine/display/Container.hpp"
#include "game/model/vo/Credits.hpp"
#include "lobby/model/CreditModel.hpp"
#include "simulator/Samples.hpp"
#include "ui/view/widget/Selectors.hpp"

#include <fmt/format.h>

namespace korvane::test::simulator {

using platform::KeyCode;

namespace {

// In seconds.
constexpr double SHORTEST_WAIT = 0.02;
constexpr double LONGEST_WAITS[] = {1, 4, 10, 20};
constexpr double LONGEST_AMBUSH = 6;
constexpr double LONGEST_PRESS = 4;

struct Target {
    int weight;
    engine::DisplayObjectPtr control;
};

/// Keeps the eighty numbers of a grid from taking all taps, and a visit from ending as soon as it has begun.
int appealOf(const engine::DisplayObject& control) {
    constexpr int RARE = 1;
    constexpr int USUAL = 12;
    constexpr int KEEN = 50;
    const bool inGrid = control.parent()->numChildren() > 1 && core::parseNumber(control.parent()->childAt(0)->name);
    if (inGrid || isOneOf(control.name, Layers::EXIT) || control.name == "buttonLogout")
        return RARE;
    const bool plays = isOneOf(control.name, Layers::START) || control.name == Layers::GAMBLE ||
                       core::parseNumber(control.name) || control.name.starts_with("bonusButton");
    return plays ? KEEN : USUAL;
}

} // namespace

Player::Player(World& world, Hand& hand, Errands& errands)
    : _world(world), _chance(world.chance), _hand(hand), _errands(errands) {
    world.stirred.add(_scope, [this] { ++_stirrings; });
    world.server.replying.add(_scope, [this](const Json& reply) {
        if (playsARound(reply))
            _wished = false;
    });
}

void Player::roam(double seconds) {
    _favourite = _chance.among(GAMES);
    _longestWait = _chance.among(LONGEST_WAITS);
    for (const double until = _world.now() + seconds; _world.now() < until; wait())
        act();
}

void Player::wait() {
    if (!_chance.oneIn(3))
        return _world.pass(_chance.span(SHORTEST_WAIT, _longestWait));
    // The worst moment is a frame or two from the one in which something happens.
    const int awaited = _stirrings + 1 + _chance.below(3);
    _world.pass(std::min(_longestWait, LONGEST_AMBUSH), [&] { return _stirrings >= awaited; });
    for (int frames = _chance.below(3); frames > 0; --frames)
        _world.pass(0);
}

void Player::act() {
    struct Action {
        int weight;
        void (Player::*take)();
    };
    constexpr Action ACTIONS[] = {
        {40, &Player::tap},  {14, &Player::tapTwice},      {2, &Player::tapWithTwoFingers}, {3, &Player::holdDown},
        {3, &Player::swipe}, {8, &Player::pressKey},       {12, &Player::seekPlay},         {6, &Player::wishForLuck},
        {3, &Player::buy},   {3, &Player::repickAtTheCap},
    };
    (this->*_chance.weighted(ACTIONS).take)();
}

engine::Point Player::chooseSpot() {
    std::vector<Target> targets;
    for (engine::DisplayObjectPtr& control : _hand.controls())
        targets.push_back({appealOf(*control), std::move(control)});
    if (targets.empty() || _chance.oneIn(8))
        return _hand.anyPoint();
    // A finger cannot reach a control beyond the screen's edge, such as a card of the menu's next page: the window
    // drops such a touch, which the simulated one would pass on.
    while (!targets.empty()) {
        const auto chosen = targets.begin() + (&_chance.weighted(targets) - targets.data());
        if (_hand.reaches(*chosen->control))
            return _hand.pointOn(*chosen->control);
        targets.erase(chosen);
    }
    return _hand.anyPoint();
}

double Player::chooseHold() {
    constexpr double HOLDS[] = {0, 0, 0.01, 0.05, 0.15};
    return _chance.among(HOLDS);
}

void Player::tap() {
    const engine::Point spot = chooseSpot();
    _hand.tapAt(spot, chooseHold());
}

void Player::tapTwice() {
    const engine::Point first = chooseSpot();
    const engine::Point second = _chance.oneIn(2) ? first : chooseSpot();
    _hand.tapAt(first, chooseHold());
    if (const double gap = chooseHold(); gap > 0)
        _world.pass(gap);
    _hand.tapAt(second, chooseHold());
}

void Player::tapWithTwoFingers() {
    const engine::Point first = chooseSpot();
    _hand.tapBoth(first, chooseSpot());
}

void Player::holdDown() {
    const engine::Point spot = chooseSpot();
    _hand.tapAt(spot, _chance.between(0, LONGEST_PRESS));
}

void Player::swipe() {
    const engine::Point from = chooseSpot();
    _hand.swipe(from, _hand.anyPoint());
}

void Player::pressKey() {
    constexpr int KEYS[] = {KeyCode::SPACE, KeyCode::SPACE,  KeyCode::ENTER,     KeyCode::X,
                            KeyCode::TAB,   KeyCode::ESCAPE, KeyCode::BACKSPACE, KeyCode::LEFT};
    if (_chance.oneIn(4)) {
        // Among these are the packs' test codes and the keys of the clipboard.
        const int letter = _chance.below('Z' - 'A' + 1);
        _hand.press({.code = 'A' + letter, .character = static_cast<char32_t>('a' + letter), .control = true});
    } else {
        const int code = _chance.among(KEYS);
        _hand.press({.code = code}, chooseHold());
    }
}

void Player::seekPlay() {
    if (_shopping == 0)
        _errands.headFor(_favourite);
    else if (_errands.shop())
        _shopping = 0;
    else
        --_shopping;
}

void Player::wishForLuck() {
    constexpr const char* OUTCOMES[] = {"lineWin",  "lineWin", "win",       "bigWin",     "nearMiss", "freeSpins",
                                        "expanded", "doubler", "powerBall", "stickyWild", "lineWin",  "win"};
    if (std::exchange(_wished, true))
        return;
    const std::string outcome = _chance.among(OUTCOMES);
    _world.journal.note("forced outcome", outcome);
    _world.server.sandbox().forceRound({.outcome = outcome});
}

/// The wish to buy lasts for a few steps: a password player, for one, finds no store.
void Player::buy() {
    constexpr int PERSEVERANCE = 12;
    _shopping = PERSEVERANCE;
    seekPlay();
}

/// Where the win cap binds, the most that a number game lets one bet depends on how many numbers are picked: the
/// player bets that most, and then picks one number more or fewer, so that the cap must be judged for the new count.
void Player::repickAtTheCap() {
    const auto config = _world.client().injector().lazy<bingoGame::BingoConfigModel>();
    const auto numbers = _world.client().injector().lazy<bingoGame::BingoNumberModel>();
    if (!config || !numbers || !config->serverConfig || _world.currentState() != baseGame::BaseGameState::GAME_IDLE)
        return;
    const int least = std::max(1, config->serverConfig->bingoPlayerMinDrawNumbers);
    const int most = config->serverConfig->bingoPlayerMaxDrawNumbers;
    // One or two short of the most, where the sample games' cap binds at the top bets.
    const int picks = std::max(least, most - 1 - _chance.below(2));
    if (!pickUntil(numbers, picks))
        return;
    raiseBetAsFarAsItGoes();
    _world.journal.note("bet raised to the cap",
                        fmt::format("{} at {} picks", _world.get<lobby::CreditModel>().totalBet(), picks));
    pickUntil(numbers, _chance.oneIn(4) ? picks - 1 : picks + 1);
    if (_chance.oneIn(2))
        _hand.tap(_hand.usable(Layers::START));
}

bool Player::pickUntil(const core::Lazy<bingoGame::BingoNumberModel>& numbers, int picks) {
    // A tap after a draw clears the grid first, and a locked grid takes none. A tap may also end the game.
    for (int taps = 0; taps < 2 * picks + 2; ++taps) {
        const bingoGame::BingoNumberModel* model = numbers.get();
        if (!model || model->selectedNumbersCount == picks)
            return model != nullptr;
        const bool adds = model->selectedNumbersCount < picks;
        std::vector<engine::DisplayObjectPtr> cells;
        for (engine::DisplayObjectPtr& control : _hand.controls()) {
            const auto* cell = dynamic_cast<const bingoGame::BingoToggleNumberButton*>(control.get());
            if (cell && cell->enabled() && cell->picked() != adds && _hand.reaches(*cell))
                cells.push_back(std::move(control));
        }
        if (cells.empty())
            return false;
        _hand.tap(_chance.among(cells));
    }
    const bingoGame::BingoNumberModel* model = numbers.get();
    return model && model->selectedNumbersCount == picks;
}

void Player::raiseBetAsFarAsItGoes() {
    engine::DisplayObjectPtr raise;
    for (engine::DisplayObjectPtr& control : _hand.controls()) {
        const auto* selector = dynamic_cast<const ui::SelectorBet*>(control->parent());
        if (selector && selector->type == game::SelectorType::INCREASE && _hand.reaches(*control))
            raise = std::move(control);
    }
    constexpr int MOST_TAPS = 100;
    const auto& credits = _world.get<lobby::CreditModel>();
    for (int taps = 0; raise && taps < MOST_TAPS; ++taps) {
        const core::Money before = credits.totalBet();
        _hand.tap(raise);
        if (credits.totalBet() == before)
            break;
    }
}

} // namespace korvane::test::simulator
