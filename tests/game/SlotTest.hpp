#pragma once

#include "baseGame/signal/Events.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/signal/BonusEvents.hpp"
#include "game/signal/CreditEvents.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "game/signal/PayLineEvents.hpp"
#include "game/signal/ReelEvents.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "support/ClientTest.hpp"

namespace korvane::game {

using core::Json;
using core::Money;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using S = SlotGameState;

inline const std::string INIT = "/slotgame/init";
inline const std::string SPIN = "/slotgame/spin";
inline const std::string FREE_SPIN = "/slotgame/freespin";
inline const std::string DECLINE = "/slotgame/bonus/timeout";
inline const std::string EXIT = "/slotgame/exit";

/// Plays the sandbox's slot games through events, with a quick pack whose pictures are blank.
class SlotTest : public test::ClientTest {
public:
    /// What a guest starts with, and the first stake of "quillora": 10 on each of 10 lines.
    static constexpr Money START = 500000;
    static constexpr Money STAKE = 100;

    SlotTest();

    /// The pack's files, to be changed before the entry. One that is null is left out.
    Json config;
    Json locale;
    Json codes;
    /// What the info bar has shown, and the states that were entered.
    std::vector<std::string> infoBar;
    std::vector<std::string> states;

    /// Writes the pack and chooses the game, logging in if need be.
    void choose(const std::string& gameId = "quillora", bool resumed = false);
    void enter(const std::string& gameId = "quillora");
    /// Loses the connection, and accepts the offer to resume that comes with the next.
    void interruptAndResume();

    /// Makes these the outcomes of the next spins.
    void force(std::initializer_list<const char*> outcomes);
    /// Starts a spin with that outcome, and runs until the given state is entered.
    void spin(const char* outcome, std::string_view until = S::GAME_IDLE);
    void reach(std::string_view state);

    template <class Event, class... Values>
    void raise(Values... values) {
        get<Event>().dispatch(std::move(values)...);
    }

    lobby::CreditModel& credits() { return get<lobby::CreditModel>(); }
    std::size_t sent(const std::string& cmd) const { return server.requestsOf(cmd).size(); }
    /// Changes what stands under `data.response` in the next reply of that `cmd`.
    void alterResponse(const std::string& cmd, const test::Alteration& alteration);

private:
    void writePack(const std::string& gameId);
    void standInForReels();
    void watch();

    core::Scope _listeners;
};

} // namespace korvane::game
