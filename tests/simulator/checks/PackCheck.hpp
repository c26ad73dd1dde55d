#pragma once

#include "simulator/World.hpp"

namespace korvane::test::simulator {

/// Whatever the disk did while a pack was unpacked, each pack is either absent or whole.
///
/// A pack damaged once installed is never played: its game starts no round, and once the client has loaded what
/// shows the damage, the game ends with the pack taken away, or, on a full disk, with its download offered again.
class PackCheck {
public:
    explicit PackCheck(World& world);

    /// Compares every installed pack, but the damaged ones, with its archive.
    void inspect();

    /// The size of each file below a folder, by its path there.
    using Sizes = std::map<std::string, std::uintmax_t>;

private:
    /// What a visit has come to once the game's screen is being built.
    static constexpr int SCREEN_BUILT = 3;

    /// A game entered with its pack damaged.
    struct Visit {
        std::string game;
        int batchesTaken = 0;
        /// When the game ended, which is when the client takes its pack away.
        bool diskFull = false;
    };

    void listenToClient();
    void onRequest(const Json& request);
    /// Fails if the unusual pack of the game that just ended was taken away.
    void checkKept(const std::string& game);
    void fail(const Visit& visit, std::string_view what);
    void checkTakenAway(const Visit& visit);

    World& _world;
    std::map<std::string, Sizes, std::less<>> _whole;
    std::optional<Visit> _visit;
    /// The game under way, if its pack is unusual but valid.
    std::optional<std::string> _unusual;
    core::Scope _scope;
    core::Scope _client;
};

} // namespace korvane::test::simulator
