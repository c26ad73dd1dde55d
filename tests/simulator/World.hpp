#pragma once

#include "simulator/Chance.hpp"
#include "simulator/Journal.hpp"
#include "support/Harness.hpp"

#include <map>
#include <optional>

namespace korvane::test::simulator {

/// Thrown between two frames, once the journal has a finding.
struct Halt {};

/// One fault done to an installed pack on disk.
struct PackDamage {
    std::string how;
    /// How far its game must have come for the client to see the damage: 1 for the batch of its configuration and
    /// texts taken, 2 for that of its pictures, 3 for its screen built, which waits for the server's game as well.
    int batch = 1;
    /// A picture taken away, which shows only while the configuration names it: a later damage to the layers may
    /// have taken away what named it.
    std::string picture;
    /// It changed the layers, so that a later damage that replaces them all takes it away.
    bool layers = false;
};

/// An installed pack that faults damaged on disk, one or more times.
struct DamagedPack {
    std::vector<PackDamage> damages;

    std::string how() const;
    /// How far its game must have come for the client to see one of the damages, with the configuration as it is
    /// now; none if no damage shows any more.
    std::optional<int> batch(const std::string& configuration) const;
};

/// What a fault changes on the server's side that the client can learn of only later: the ledger lowered, a game or
/// all play switched off or the casino closed, or the player's session ended.
enum class ServerChange { Ledger, Play, Session };

/// The harness with a frame loop that, like the real one, sleeps through the time in which nothing is due.
/// It writes the traffic, the screens, the game's states and the notices into the journal.
class World : public Harness {
public:
    explicit World(std::uint64_t seed);

    Journal journal;
    Chance chance;
    double frameTime = FRAME;
    /// By game. A pack leaves the list when it leaves the disk, or a download replaces it.
    std::map<std::string, DamagedPack, std::less<>> damagedPacks;
    /// Packs made unusual in a way that the layers' rules allow, by game, and how. They must still be played.
    std::map<std::string, std::string, std::less<>> unusualPacks;
    /// Every change to the client's files fails.
    bool diskFull = false;

    /// A client has run its first frame. Listeners of the last one have ended with it.
    core::Signal<> launched;
    core::Signal<> frameEnded;
    /// A request left, a message arrived, or the screen or the game's state changed. Raised after that frame.
    core::Signal<> stirred;

    double now() const { return journal.now; }
    /// How often a client has lost its connection, over all launches.
    int connectionsLost() const { return _connectionsLost; }
    /// Ends the client, if one runs, and launches another.
    void relaunch();

    /// Runs at least one frame, and ends sooner if `done` holds after one.
    void pass(double seconds, const Condition& done = {});
    /// Runs `action` between two frames.
    void after(double seconds, std::function<void()> action);
    /// Runs all that `after` has waiting, at once.
    void flushActions();
    void stretchNextFrame(double seconds) { _stall = seconds; }

    bool minimised() const { return _minimised; }
    void setMinimised(bool minimised);

    /// For how long the game has rested in its state with the window up, the client connected and no traffic.
    double calmSeconds() const { return now() - _calmSince; }
    /// The server answers the next `cmd` with nothing, on a live connection.
    void dropNextReply(const std::string& cmd);
    /// The client awaits a reply that `dropNextReply` took away, on a connection it still holds, and is within its
    /// bound for it. What that reply carried, a balance or a hello for one, the client can learn, or act on, only once
    /// the bound has ended the connection and the next one has said hello. A client that waits on past its bound is
    /// judged again. A reply that nothing waits for has no bound: what it carried is missed until the connection ends,
    /// another reply of its kind comes, or the server sends the balance again, in a push or a round.
    bool awaitsLostReply() const;
    void noteServerChange(ServerChange change) { _serverChanged[change] = now(); }
    /// Whether a fault made that change in the last so many seconds.
    bool serverChangedWithin(ServerChange change, double seconds) const;
    const std::string& currentScreen() const { return _screen; }
    /// The configuration of an installed pack as the client reads it from the disk; empty once the pack is gone.
    std::string packConfiguration(const std::string& game) const;
    const std::string& currentState() const { return _state; }

private:
    void listenToTraffic();
    void listenToClient();
    double nextFrameLength(double until);
    void runFrame(double seconds);
    void runActionsDueBy(double time);
    void forgetLostReply();
    void noteChange(std::string& last, std::string current, std::string_view kind);

    std::multimap<double, std::function<void()>> _actions;
    std::string _screen;
    std::string _state;
    double _calmSince = 0;
    int _connectionsLost = 0;
    struct LostReply {
        std::string cmd;
        /// Its bound, and the cut after it; none for a reply that nothing waits for.
        double until;
        bool awaited;
    };
    std::optional<LostReply> _lostReply;
    /// The request that the server read last.
    Json _answering;
    std::map<ServerChange, double> _serverChanged;
    double _stall = 0;
    bool _minimised = false;
    bool _stirred = false;
    /// The server or the store has something to do at the next exchange.
    bool _busy = false;
    core::Scope _scope;
};

} // namespace korvane::test::simulator
