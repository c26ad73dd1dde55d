#pragma once

#include "simulator/Hand.hpp"

namespace korvane::test::simulator {

/// The player with a goal, who uses nothing but the screen. A goal that cannot be reached is a stuck screen.
class Errands {
public:
    Errands(World& world, Hand& hand);

    /// Ends in the menu at rest, with no box open.
    void reachMenu();
    /// Pays for one round and sees it through. Where an unfinished game is forced on the player, that one will do.
    void playRound(std::string_view game);
    /// One step towards playing that game, from wherever the player is.
    void headFor(std::string_view game);
    /// One step towards buying a package of credit. True once one has been chosen.
    bool shop();

private:
    void pursue(std::string_view goal, const Condition& reached, const std::function<void()>& step);
    bool closeBox();
    void logIn();
    void typeInto(std::string_view field, const std::string& text);
    void chooseGame(std::string_view game);
    /// Gets past all that keeps a game from resting. False if there is nothing to get past.
    bool bringGameToRest();
    /// One step back into a game that a lost connection has ended, without paying for another round. False where the
    /// player is in no box, on neither the start screen nor the menu, so that there is no such step.
    bool goBackIn(std::string_view game);
    void startRound();

    World& _world;
    Hand& _hand;
    int _paidRounds = 0;
    /// Free rounds can go on for long, so each renews the player's patience.
    double _lastFreeRound = 0;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
