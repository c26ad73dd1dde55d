#pragma once

#include "bingoGame/model/vo/BingoGameState.hpp"
#include "bingoGame/view/BingoGame.hpp"
#include "bingoGame/view/BingoToggleNumberButton.hpp"
#include "bingoGame/view/NumberPay.hpp"
#include "bingoGame/view/NumberResult.hpp"
#include "bingoGame/view/NumberSelect.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/signal/Events.hpp"
#include "support/ClientTest.hpp"
#include "support/Screen.hpp"
#include "ui/view/widget/Selectors.hpp"

#include <string>
#include <vector>

namespace korvane::test {

/// Plays a number game with real taps, and reads its screen.
class NumberGamePlayer : public ClientTest {
public:
    using Button = bingoGame::BingoButtonName;
    using Look = bingoGame::NumberState;
    using S = bingoGame::BingoGameState;

    /// What a player starts with, and the first bet.
    static constexpr core::Money START = 500000;
    static constexpr core::Money BET = 100;

    void pick(std::initializer_list<int> numbers) {
        for (const int number : numbers)
            tap(*theOne<bingoGame::NumberSelect>().childByName(std::to_string(number)));
    }

    void tapBet(std::string_view direction) {
        for (const auto& selector : all<ui::SelectorBet>()) {
            if (selector->type == direction)
                return tap(*selector);
        }
        ADD_FAILURE() << "There is no bet selector to " << direction;
    }

    void holdStart() { hold(Button::START, LONG_PRESS); }

    /// Makes these the outcomes of the next rounds.
    void force(std::initializer_list<const char*> outcomes) {
        for (const char* outcome : outcomes)
            server.sandbox().forceRound({.outcome = outcome});
    }

    /// Taps start, and runs until the round has entered the given state.
    void play(std::string_view until = S::GAME_IDLE) {
        tap(Button::START);
        reach(S::GAME_STARTED);
        reach(until);
    }

    void reach(std::string_view state) { runUntil(stateIs(std::string(state))); }

    /// Loses the connection, accepts the offer that comes with the next, and runs until the screen is built.
    void interruptAndResume() {
        allowWarning("ocket");
        server.dropConnection();
        runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
        get<lobby::NotificationButtonClicked>().dispatch();
        runUntil(shows(std::string(Button::EXIT)));
        settle();
    }

    bool enabled(std::string_view button) { return shown<engine::Button>(button).enabled(); }

    /// The numbers of the grid that have that look.
    std::vector<int> numbersThatAre(Look look) {
        std::vector<int> numbers;
        for (const auto& button : all<bingoGame::BingoToggleNumberButton>()) {
            if (button->numberState() == look)
                numbers.push_back(std::stoi(button->name));
        }
        return numbers;
    }

    /// A sign for each ball that shows in the strip: "." for a miss, "H" for a hit and "P" for the power ball.
    std::string strip() {
        std::string signs;
        for (const auto& cell : theOne<bingoGame::NumberResult>().children()) {
            const auto& ball = dynamic_cast<const bingoGame::NumberContainer&>(*cell);
            if (ball.visible())
                signs += ball.powerImage() ? 'P' : ball.wonImage() ? 'H' : '.';
        }
        return signs;
    }

    /// The amounts of the pay table from the top, the marked one with a "*" before it.
    std::vector<std::string> payTable() {
        std::vector<std::string> rows;
        for (const auto& row : all<bingoGame::BingoPayTable>())
            rows.push_back((row->marked() ? "*" : "") + textIn(row));
        return rows;
    }

    /// All objects of that class that show.
    template <class View>
    std::vector<std::shared_ptr<View>> all() {
        std::vector<std::shared_ptr<View>> found;
        for (const auto& object : shownObjects(engine())) {
            if (auto view = std::dynamic_pointer_cast<View>(object))
                found.push_back(std::move(view));
        }
        return found;
    }

    template <class View>
    View& theOne() {
        return *all<View>().at(0);
    }

private:
    static constexpr double LONG_PRESS = 1.6;
};

} // namespace korvane::test
