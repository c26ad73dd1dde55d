#pragma once

#include "core/Injector.hpp"
#include "simulator/Errands.hpp"

namespace korvane::bingoGame {
class BingoNumberModel;
}

namespace korvane::test::simulator {

/// The player without a goal, who taps whatever is on the screen: also twice, and at the worst moment.
class Player {
public:
    Player(World& world, Hand& hand, Errands& errands);

    void roam(double seconds);
    /// On a control that a finger reaches, or now and then anywhere on the screen.
    engine::Point chooseSpot();

private:
    void wait();
    void act();
    double chooseHold();

    void tap();
    void tapTwice();
    void tapWithTwoFingers();
    void holdDown();
    void swipe();
    void pressKey();
    void seekPlay();
    void wishForLuck();
    void buy();
    void repickAtTheCap();
    /// Taps numbers of the grid until so many are picked. False if it cannot get there.
    bool pickUntil(const core::Lazy<bingoGame::BingoNumberModel>& numbers, int picks);
    void raiseBetAsFarAsItGoes();

    World& _world;
    Chance& _chance;
    Hand& _hand;
    Errands& _errands;
    std::string_view _favourite;
    double _longestWait = 0;
    int _stirrings = 0;
    /// Steps left in which the player heads for the store rather than a game.
    int _shopping = 0;
    /// The sandbox has a forced outcome in store.
    bool _wished = false;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
