/*
 * Answers the number game's requests, from entering and resuming to paid and free draws,
 * collecting and leaving. Each handler gets a Table for the player's game, and the round kept
 * behind it carries the stake, picks and free draws from one request to the next. Paid and free
 * draws take their terms from different places and then share play. A null result means that the
 * client gets no reply.
 */
#include "sandbox/service/NumberGames.hpp"

#include "sandbox/game/NumberDraw.hpp"
#include "sandbox/service/Table.hpp"

#include <algorithm>

namespace korvane::sandbox {

namespace {

Json describePays(const NumberRules& rules) {
    Json tables = Json::array();
    for (const auto& pays : rules.pays) {
        Json& table = tables.emplace_back(Json::object());
        for (const auto& [hits, pay] : pays)
            table[std::to_string(hits)] = {{"bingoPay", pay}, {"isBingoExtra", false}};
    }
    return tables;
}

Json describeGame(const NumberRules& rules, bool enabled) {
    return {{"gameEnable", enabled},
            {"bingoMinBet", rules.bet.min},
            {"bingoMaxBet", rules.bet.max},
            {"bingoBetStep", rules.bet.step},
            {"bingoPlayerMinDrawNumbers", rules.minPicks},
            {"bingoPlayerMaxDrawNumbers", rules.maxPicks},
            {"bingoServerDrawNumbers", rules.drawn},
            {"bingoServerTotalNumbers", rules.numbers},
            {"bingoServerMaxWin", rules.maxWin},
            {"powerMultiplier", rules.powerMultiplier},
            {"bingoPays", describePays(rules)}};
}

// Shows round.win, the sum over a series so far, not the win of this draw. The credits do not
// contain it until the round is settled.
Json describeDraw(const Table& table, const Round& round, const Draw& draw) {
    return {{"creditsObject", {{"credits", table.account.credits}, {"totalWin", round.win}}},
            {"bingoServerDrawResult", round.randoms},
            {"bingoServerWonNumbers", draw.hits}};
}

// Booking stores the drawn numbers but no hits, so the draw is evaluated again from the round to
// find them.
Json describeInterrupted(const Table& table, const NumberRules& rules, const Round& round) {
    Json response = describeDraw(table, round, evaluateDraw(rules, {round.picks, round.stake}, round.randoms));
    Json& resume = response["resumeObject"];
    resume = {{"totalBet", round.stake}, {"gsid", round.id}, {"selectedNumbers", round.picks}};
    if (round.freeLeft > 0) {
        // freeSpinWon is given while the series is untouched: 10 left of 10 shows 10, but 9 left
        // of 10 shows 0.
        resume["freeSpin"] = {{"totalFreeSpinWon", round.freeTotal},
                              {"freeSpinLeft", round.freeLeft},
                              {"freeSpinWon", round.freeLeft == round.freeTotal ? round.freeTotal : 0}};
    }
    return response;
}

Json describeEntry(const Table& table, const NumberRules& rules) {
    Json response = {{"creditsObject", {{"credits", table.account.credits}, {"totalWin", 0}}}};
    if (table.round())
        response = describeInterrupted(table, rules, *table.round());
    // Added last, because an interrupted round replaces the whole response above.
    response["gameToken"] = table.token();
    response["game"]["bingoConfig"] = describeGame(rules, table.enabled());
    return respond(std::move(response));
}

DrawTerms readBet(const NumberRules& rules, const Json& data) {
    DrawTerms terms{.picks = integerList(data, "selectedNumbers"), .bet = requiredInteger(data, "totalBet")};
    std::vector<int>& picks = terms.picks;
    // Sorting puts the extremes at front and back and equal picks side by side: 7, 3, 7 becomes 3,
    // 7, 7 and is refused. The count is tested before front(), so a minPicks of at least 1 keeps
    // an empty list from being read.
    std::ranges::sort(picks);
    if (std::ssize(picks) < rules.minPicks || std::ssize(picks) > rules.maxPicks || picks.front() < 1 ||
        picks.back() > rules.numbers || std::ranges::adjacent_find(picks) != picks.end())
        throw Refusal("the picks are outside the game's limits");
    if (!rules.bet.allow(terms.bet) || !withinMaxWin(rules, terms))
        throw Refusal("the bet is outside the game's limits");
    return terms;
}

// Plays one draw on a round that the caller has started or found. Booking must come before the
// reply is built, since the reply reads the round's id, win and free draws.
Json play(Call& call, const Table& table, Round& round, const DrawTerms& terms) {
    House& house = call.house;
    const NumberRules& rules = house.games.numberGames.at(table.gameId);
    const Forced forced = call.takeForced(house.forcedRounds);
    // Forced numbers take precedence over a forced outcome.
    const auto wanted = forced.randoms.empty() ? findNumbers(rules, terms.picks, forced.outcome) : forced.randoms;
    const std::vector<int> numbers = drawNumbers(rules, wanted, house.dice);
    const Draw draw = evaluateDraw(rules, terms, numbers);

    table.book(round, numbers, draw.win, draw.freeRoundsWon);
    // Kept so that free draws and a resume use the same picks.
    round.picks = terms.picks;

    Json response = describeDraw(table, round, draw);
    if (draw.powerBall) {
        response["specialWin"] = {
            {"ombrisk", true}, {"powerNumber", numbers.back()}, {"originalWin", draw.winBeforePower}};
        response["bingoTotalWin"] = draw.win;
    }
    if (round.freeTotal > 0)
        response["freeSpin"] = {{"freeSpinLeft", round.freeLeft}, {"freeSpinWon", draw.freeRoundsWon}};
    Json reply = respond(std::move(response));
    reply["data"]["gsid"] = call.house.options.oneRoundIdPerGame ? table.token() : round.id;
    // This can settle the round, so it comes after the last read of it.
    table.dropIfFinished();
    return reply;
}

} // namespace

Json initNumberGame(Call& call) {
    const Table table = Table::enter(call, call.house.games.numberGames);
    table.settleAndPush();
    return describeEntry(table, call.house.games.numberGames.at(table.gameId));
}

// Settles a free series but leaves a single paid draw open, so that describeEntry can show it
// again.
Json resumeNumberGame(Call& call) {
    const Table table = Table::enter(call, call.house.games.numberGames);
    if (table.round() && table.round()->freeTotal > 0)
        table.settle();
    return describeEntry(table, call.house.games.numberGames.at(table.gameId));
}

Json paidDraw(Call& call) {
    const Table table = Table::find(call, call.house.games.numberGames);
    // The bet is checked before startPaidRound takes the stake, so a bad bet costs nothing.
    const DrawTerms terms = readBet(call.house.games.numberGames.at(table.gameId), call.data);
    return play(call, table, table.startPaidRound(terms.bet), terms);
}

// Repeats the picks and stake stored in the round, and ignores any in the request.
Json freeDraw(Call& call) {
    const Table table = Table::find(call, call.house.games.numberGames);
    Round& round = table.seriesInPlay();
    return play(call, table, round, {.picks = round.picks, .bet = round.stake, .free = true});
}

Json collectDraw(Call& call) {
    Table::find(call, call.house.games.numberGames).settle();
    return nullptr;
}

Json exitNumberGame(Call& call) {
    Table::find(call, call.house.games.numberGames).leave();
    return nullptr;
}

} // namespace korvane::sandbox
