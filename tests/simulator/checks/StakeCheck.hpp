#pragma once

#include "simulator/World.hpp"

namespace korvane::test::simulator {

/// No stake is sent that the player did not ask for, none twice, and none other than the one on the screen.
///
/// A start button or key asks for one round if the game is between two. The wish lapses when a round is played, when
/// the game rests instead, and with the visit. Auto play, which only its button switches on, asks for each round.
///
/// The server takes every round that the client asks for. Only a change on its side that the client could not know
/// of yet excuses a refusal: a ledger lowered by a fault, play switched off, or a session ended.
class StakeCheck {
public:
    explicit StakeCheck(World& world);

private:
    void listenToClient();
    void onTriggered(const engine::DisplayObject& button);
    void ask();
    void onRoundStarted();
    void onRequest(const Json& request);
    void checkStake(const Json& request);
    void onReply(const Json& reply);
    void onFrame();
    bool autoPlays();

    World& _world;
    bool _asked = false;
    double _askedAt = 0;
    /// A round has begun, and its request has not left yet.
    bool _roundOpen = false;
    bool _roundIsAutomatic = false;
    // Within the current frame.
    bool _autoPlayPressed = false;
    bool _autoPlaySwitchedOn = false;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
