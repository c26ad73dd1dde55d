#pragma once

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/PopUps.hpp"
#include "game/model/vo/SlotGameState.hpp"
#include "game/slotGame/view/reel/SymbolBlock.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "support/ClientTest.hpp"
#include "support/Screen.hpp"

namespace korvane::test {

using State = game::SlotGameState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline const auto SAMPLE_SLOTS = testing::Values("quillora", "brisqen", "yolvani", "kestamor");

/// Plays the sample slots by touch.
class SlotPlay : public ClientTest {
public:
    /// Symbol names: for each reel, its rows from the top.
    using Grid = std::vector<std::vector<std::string>>;

    SlotPlay() {
        configureLobby([](Json& lobby) { lobby["remoteGameJSONConfig"] = false; });
        server.replying.add(_listening, [this](const Json& reply) {
            const Json& response = core::at(reply, "data.response");
            if (core::has(response, "game.abstract"))
                _symbolNames = core::at(response, "game.abstract");
            if (core::has(response, "payLinesObject"))
                lastSpin = response;
        });
    }

    /// What the server answered to the last spin.
    Json lastSpin;

    void alterConfig(const std::string& gameId, const Alteration& alteration) {
        alterPack(gameId, "config/" + gameId + ".json", alteration);
    }

    static Json& layerNamed(Json& config, std::string_view name) {
        for (Json& layer : config["ui"]["layers"]) {
            if (layer.value("name", "") == name)
                return layer;
        }
        throw std::runtime_error("No layer is named " + std::string(name));
    }

    void reach(std::string_view state) { runUntil(stateIs(std::string(state)), 5 * PATIENCE); }

    /// The expanding symbol of free spins is always the scarab, "C".
    void force(const std::string& outcome) { server.sandbox().forceRound({.outcome = outcome, .extraScatter = "C"}); }

    void spin(const std::string& outcome, std::string_view until) {
        force(outcome);
        tap("buttonStart");
        reach(State::GAME_STARTED);
        reach(until);
    }

    /// Loses the connection during free spins, and takes up the offer to go on with them.
    void interruptAndResume(const std::string& gameId) {
        allowWarning("ocket");
        server.dropConnection();
        runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
        get<lobby::GameChosen>().dispatch({gameId, true});
        reach(State::FREE_SPIN_RESUMED);
    }

    /// Those of the controls that show and take a press.
    std::vector<std::string> usable() {
        std::vector<std::string> names;
        for (const std::string name : {"Start", "Collect", "Gamble", "Exit", "MaxBet", "WinTable", "AutoPlay"}) {
            if (find("button" + name) && shown<engine::Button>("button" + name).enabled())
                names.push_back(name);
        }
        return names;
    }

    /// What lies inside the reels' window, going by where it is drawn.
    Grid onTheReels() {
        Grid grid;
        const auto reels = find("reels");
        const engine::Rect window = reels->mask()->bounds();
        for (const auto& object : visibleFrom(reels)) {
            const auto* column = dynamic_cast<game::SymbolBlock*>(object.get());
            if (!column)
                continue;
            std::multimap<double, std::string> rows;
            for (const auto& symbol : column->children()) {
                if (window.contains(reels->globalToLocal(column->localToGlobal(symbol->position()))))
                    rows.emplace(symbol->y(), symbol->name);
            }
            grid.emplace_back();
            for (const auto& [y, name] : rows)
                grid.back().push_back(name);
        }
        return grid;
    }

    /// The main rows of the last spin's stops, or of its expansion.
    Grid fromTheServer(const std::string& key = "symbols") const {
        Grid grid;
        for (const Json& reel : lastSpin.at(key)) {
            grid.emplace_back();
            for (const Json& id : reel.at("main"))
                grid.back().push_back(_symbolNames.at(id.get<std::string>()));
        }
        return grid;
    }

    std::vector<std::string> onPopUpLayer() {
        std::vector<std::string> names;
        for (const auto& entry : engine().popUps().children())
            names.push_back(entry->name);
        return names;
    }

private:
    Json _symbolNames;
    core::Scope _listening;
};

} // namespace korvane::test
