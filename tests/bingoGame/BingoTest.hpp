#pragma once

#include "bingoGame/signal/Events.hpp"
#include "lobby/model/CreditModel.hpp"
#include "support/NumberGamePlayer.hpp"

namespace korvane::bingoGame {

using core::Json;
using core::Money;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

inline const std::string INIT = "/bingogame/init";
inline const std::string RESUME = "/bingogame/resume";
inline const std::string DRAW = "/bingogame/start";
inline const std::string FREE_DRAW = "/bingogame/freestart";
inline const std::string COLLECT = "/bingogame/collect";
inline const std::string EXIT = "/bingogame/exit";

/// Plays "ombrisk" from its real pack, at a quick pace and with texts that are their own ids.
///
/// Two picks pay 1 and 6 times the bet, and five picks 1, 2, 10 and 100 times it. The power ball triples a win.
class BingoTest : public test::NumberGamePlayer {
public:
    BingoTest();

    /// The pack's configuration, to be changed before the entry.
    Json config;
    std::vector<std::string> infoBar;

    /// Writes the configuration and chooses the game, logging in if need be.
    void choose();
    void enter();
    /// Takes the top-level layers with that name or id out of `config`.
    void removeLayer(std::string_view nameOrId);

    /// The next draw begins with `first`, ends with `last`, and has numbers above 40 between them.
    void forceDraw(std::vector<int> first, std::vector<int> last = {});
    /// Changes what stands under `data.response` in the next reply of that `cmd`.
    void alterResponse(const std::string& cmd, const test::Alteration& alteration);

    lobby::CreditModel& credits() { return get<lobby::CreditModel>(); }
    std::size_t sent(const std::string& cmd) const { return server.requestsOf(cmd).size(); }

private:
    core::Scope _listeners;
};

} // namespace korvane::bingoGame
