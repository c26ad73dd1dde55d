#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane::sandbox {

/// Minor units.
using Money = std::int64_t;
/// The largest amount that a JSON number holds exactly, and so the largest that the protocol carries.
inline constexpr Money LARGEST_AMOUNT = (Money{1} << 53) - 1;
using Time = std::chrono::system_clock::time_point;
using ConnectionId = std::uint64_t;

/// The same for every account. Hellos report the first three; the last is whether the casino is open.
struct Switches {
    bool canLogin = true;
    bool canPlayGame = true;
    bool canPlayGamble = true;
    bool canEnterStore = true;
};

struct Stake {
    std::string account;
    std::string gameId;
    Money amount = 0;
};

/// Takes chance out of a spin, a draw or a card. Whatever it leaves open, or that does not fit the game, stays chance.
struct Forced {
    /// Reel stops, the first numbers drawn, or one card id.
    std::vector<int> randoms;
    /// An outcome by name, such as "loss", "bigWin" or "freeSpins"; `docs/protocol.md` lists them.
    std::string outcome;
    /// The id of the expanding symbol, should this spin award free spins.
    std::string extraScatter;

    bool empty() const { return randoms.empty() && outcome.empty() && extraScatter.empty(); }
};

} // namespace korvane::sandbox
