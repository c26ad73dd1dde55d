#pragma once

#include "simulator/World.hpp"

#include <deque>

namespace korvane::test::simulator {

/// The ways in which `damagePack` can damage a pack.
inline constexpr int PACK_DAMAGES = 11;

/// Damages the installed pack of a game in one way of `PACK_DAMAGES`, as a disk or a hand could, and notes it in
/// `world.damagedPacks`: a picture cut short, an atlas without its descriptor, layers that are not a list, no layers,
/// no exit button, a picture whose name begins another's taken away, no symbols, a number's picture taken away, a grid
/// too small for the game's numbers, a value of the wrong kind, or no texts.
void damagePack(World& world, const std::string& game, int kind);

/// Changes the installed pack of a game in a way that the layers' rules allow, and notes it in `world.unusualPacks`:
/// its start and exit buttons of another type, or its start button hidden until idle.
void makePackUnusual(World& world, const std::string& game);

/// All that the network, the operator and the machine do to a player. Each fault ends by itself after a while.
class Faults {
public:
    explicit Faults(World& world);

    /// From now on faults come about every so many seconds, half of them just as something else happens.
    void start(double meanInterval);
    /// Ends those under way as well.
    void stop();

private:
    void scheduleNext();
    void ambush();
    void strike();
    /// Notes the fault, and runs `end` after a span of up to `longest` seconds.
    void lasting(std::string_view name, double longest, std::function<void()> end);

    void delayReplies();
    void delayRequests();
    void splitReplies();
    void cutConnection();
    void loseReply();
    void loseRequest();
    void stopServer();
    /// The server holds each TLS handshake, or its port's queue is full, so that connections never open.
    void leaveAttemptsUnanswered();
    void goOffline();
    void delayStore();
    /// The reply to the next request, or to the next one of a kind that the client waits for, never comes, though the
    /// connection stays.
    void dropNextReply();
    /// The server reads and writes nothing for a while, and the connection stays.
    void fallSilent();
    /// The store's answer to its next listing or consumption never comes, or comes after those that follow it.
    void loseStoreAnswer();
    /// For a while the server's deposit replies say nothing of the transaction they answer.
    void nameNoTransactions();
    /// A share and an invitation go out twice at once, so that the server refuses the second of each alike.
    void refuseRewards();
    void failDownload();
    /// A file of the lobby's start-up comes with its body cut short for a while, and the client starts again.
    void cutStartTransfers();

    void changeCredit();
    /// Credits the player at the next round's request, gamble's move or count of the balance.
    void lieInWaitToCredit();
    void creditNow();
    void repeatPushes();
    /// A copy of a reply to an earlier round of the game comes just before the reply to the next round.
    void repeatOldRound();
    /// A balance that breaks the money rule is pushed: a fraction, a sign or a text. The client passes it over.
    void pushBrokenBalance();
    /// A round's reply under another command comes just before the reply to the next round. The client passes it over.
    void answerUnderAnotherCommand();
    void fillDisk();
    /// Damages an installed pack that is neither played nor downloaded.
    void damagePack();

    /// What the faults that wait for their moment do when it comes.
    void onRequest(const Json& request);
    void onMessage(const Json& message);
    void onCount();
    void onDownload();
    void meddleWithDeposit();
    void turnSwitchOff();
    void repeatSwitch();
    void disableCasino();
    void disableGame();
    void forceLogout();
    void sendMessage();
    void timeOut();

    void stretchFrame();
    void minimise();
    void restartClient();

    World& _world;
    Chance& _chance;
    bool _ambushing = false;
    bool _storming = false;
    bool _creditWaits = false;
    bool _dropsNextReply = false;
    /// The request whose next reply is to be dropped, once it is sent; empty for whichever answered one comes next.
    std::string _dropsReplyTo;
    bool _unnamed = false;
    /// Whether the server names no transaction on the connection under way. A server names them or does not: it
    /// changes its ways only with a new connection, as the client expects of it.
    bool _unnamedHere = false;
    bool _repeatsOldRound = false;
    bool _answersUnderAnotherCommand = false;
    /// The replies to the last rounds of the game under way.
    std::deque<Json> _rounds;
    /// The replies to the last purchases deposited, whose copies may come late.
    std::deque<Json> _depositReplies;
    /// The command whose next reply is to be dropped, so that the calm after the storm is spared it.
    std::optional<std::string> _replyToDrop;
    /// The client restarts soon after the next reply to a deposit, before it has let the purchase go.
    bool _restartAfterDeposit = false;
    double _meanInterval = 0;
    core::Scope _storm;
    core::Scope _connections;
};

} // namespace korvane::test::simulator
