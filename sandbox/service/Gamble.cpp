/*
 * Lets a player stake a slot round's win on card colours, with one handler per move, each of which
 * looks up the round again through `Table`. `startGamble` marks the round as gambling, and
 * choosing, halving and collecting refuse a round without that mark. Choosing and halving change
 * the win and report through `afterMove`, which settles once the gamble is over; collecting and
 * declining settle directly.
 */
#include "sandbox/service/Gamble.hpp"

#include "sandbox/service/Table.hpp"

namespace korvane::sandbox {

namespace {

enum Choice { RED = 4, BLACK = 5 };
enum Card { SPADE, CLUB, HEART, DIAMOND, CARD_COUNT };

constexpr std::size_t MOST_CARDS = 5;

Round& stakedRound(const Table& table) {
    if (!table.round() || !table.round()->gambling)
        throw Refusal("no gamble is running");
    return *table.round();
}

// A forced card goes before a forced outcome, and the dice decide if neither applies. A forced
// loss on black gives HEART: `choseRed` is false and so is the test for "win", so the two are
// equal.
int drawCard(const Forced& forced, bool choseRed, Dice& dice) {
    if (forced.randoms.size() == 1 && forced.randoms[0] >= SPADE && forced.randoms[0] <= DIAMOND)
        return forced.randoms[0];
    if (forced.outcome == "win" || forced.outcome == "loss")
        return choseRed == (forced.outcome == "win") ? HEART : SPADE;
    return dice.below(CARD_COUNT);
}

/// Ends the gamble if it is lost or has had its last card. The client tells an end by the single action.
Json afterMove(const Table& table, const Round& round, Json bonus) {
    const Money win = round.win;
    bonus["win"] = win;
    bonus["history"] = round.cards;
    Json actions = Json::array({"BONUS_SELECT", "BONUS_HALF", "BONUS_COLLECT"});
    if (win == 0 || round.cards.size() >= MOST_CARDS) {
        actions = Json::array({win == 0 ? "BONUS_EXIT" : "BONUS_WON"});
        // Comes before the reply is built, so that the reply shows the credits after settling.
        table.settle();
    }
    return respond({{"availableActions", actions},
                    {"bonus", bonus},
                    {"creditsObject", {{"credits", table.account.credits}, {"totalWin", win}}}});
}

} // namespace

Json startGamble(Call& call) {
    const Table table = Table::find(call, call.house.games.slots);
    Round* round = table.round();
    if (!round || round->freeLeft > 0)
        throw Refusal("there is no win to gamble");
    round->gambling = true;
    return respond({{"creditsObject", {{"credits", table.account.credits}}},
                    {"bonus", {{"baseWin", round->win}, {"history", round->cards}}}});
}

Json chooseColour(Call& call) {
    const Table table = Table::find(call, call.house.games.slots);
    Round& round = stakedRound(table);
    const int choice = requiredInteger(call.data, "selected");
    if (choice != RED && choice != BLACK)
        throw Refusal("selected must be 4 (red) or 5 (black)");

    const int card = drawCard(call.takeForced(call.house.forcedCards), choice == RED, call.house.dice);
    // The red suits are the cards from HEART up. SPADE on BLACK compares false with false and
    // wins.
    const bool won = (card >= HEART) == (choice == RED);
    round.win = won ? round.win * 2 : 0;
    round.cards.insert(round.cards.begin(), card);
    return afterMove(table, round, {{"random", card}});
}

Json takeHalf(Call& call) {
    const Table table = Table::find(call, call.house.games.slots);
    Round& round = stakedRound(table);
    const Money half = round.win / 2;
    // Subtracting the half loses nothing of an odd win: 5 pays out 2 and leaves 3 at stake.
    round.win -= half;
    table.account.credits += half;
    return afterMove(table, round, Json::object());
}

Json collectGamble(Call& call) {
    const Table table = Table::find(call, call.house.games.slots);
    const Money win = stakedRound(table).win;
    table.settle();
    return respond({{"bonus", {{"collect", win}}}, {"creditsObject", {{"credits", table.account.credits}}}});
}

Json declineGamble(Call& call) {
    const Table table = Table::find(call, call.house.games.slots);
    table.settle();
    return respond({{"creditsObject", {{"credits", table.account.credits}}}});
}

} // namespace korvane::sandbox
