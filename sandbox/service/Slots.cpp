/*
 * Runs the slot games, from a player's entry through paid and free spins to the exit. A paid spin
 * takes its terms from the request and a free one from the stored round; play then picks the
 * stops, evaluates them, books the result and describes it as JSON. The round kept by the Table
 * holds what later requests need, such as the stake, lines, sticky cells and expanding symbol.
 */
#include "sandbox/service/Slots.hpp"

#include "sandbox/game/SlotMachine.hpp"
#include "sandbox/service/Table.hpp"

namespace korvane::sandbox {

namespace {

std::string idOf(Symbol symbol) {
    return {symbol};
}

template <class Symbols>
Json idsOf(const Symbols& symbols) {
    Json ids = Json::array();
    for (const Symbol symbol : symbols)
        ids.push_back(idOf(symbol));
    return ids;
}

Json describeStrips(const Strips& strips) {
    Json reels = Json::array();
    for (const std::string& strip : strips)
        reels.push_back(idsOf(strip));
    return reels;
}

Json describeSymbol(Symbol id, const SymbolRules& symbol) {
    Json pays = Json::array();
    // pays is indexed by the number of symbols, so it needs REELS + 1 entries. Amounts that pay
    // nothing are left out.
    for (int amount = 1; amount <= REELS; ++amount) {
        if (symbol.pays[amount] > 0)
            pays.push_back({{"amount", amount}, {"pay", symbol.pays[amount]}});
    }
    const char* type = id == SCATTER ? "scatter" : id == WILD ? "wild" : id == DOUBLER ? "doubler" : "regular";
    return {{"name", idOf(id)}, {"type", type}, {"pays", pays}};
}

Json describeGame(const SlotRules& rules, bool enabled) {
    Json game = {
        {"config",
         {{"gameEnable", enabled},
          {"minBet", rules.bet.min},
          {"maxBet", rules.bet.max},
          {"betStep", rules.bet.step},
          {"betType", rules.totalBet ? "totalBet" : "betPerLine"}}},
        {"reelStrips", {{"normal", describeStrips(rules.normalStrips)}, {"free", describeStrips(rules.freeStrips)}}},
        {"payLines", rules.lines},
        {"freeSpin", {{"stickyWildActive", rules.stickyWilds}}}};
    for (const auto& [id, symbol] : rules.symbols) {
        game["symbols"].push_back(describeSymbol(id, symbol));
        game["abstract"][idOf(id)] = symbol.name;
    }
    return game;
}

// cellAt gives the mask of one position in cells. Positions without a wild are sent as empty
// texts, so the grid keeps its full size.
Json describeStickyWilds(unsigned cells) {
    Json reels;
    for (int reel = 0; reel < REELS; ++reel) {
        for (int row = 0; row < ROWS; ++row)
            reels[reel][row] = cells & cellAt(reel, row) ? idOf(WILD) : "";
    }
    return reels;
}

/// The reels at their stops, or with `main` in place of their main rows.
Json describeReels(const Strips& strips, const Stops& stops, const std::optional<Window>& main = {}) {
    Json reels = Json::array();
    for (int reel = 0; reel < REELS; ++reel) {
        // Row -1 lies just above the window and row ROWS just below. The three main rows are
        // written out, so a change of ROWS must be made here too.
        const auto at = [&](int row) { return symbolAt(strips[reel], stops[reel], row); };
        reels.push_back({{"above", idsOf(idOf(at(-1)))},
                         {"main", idsOf(main ? (*main)[reel] : std::array{at(0), at(1), at(2)})},
                         {"below", idsOf(idOf(at(ROWS)))}});
    }
    return reels;
}

// free matters for a plain line win alone; the other kinds return inside the switch, also during
// free spins.
const char* typeOf(WinKind kind, bool free) {
    switch (kind) {
    case WinKind::ExpandedLine:
        return "freeSpinInsideWin-expandedSpecialSymbol";
    case WinKind::Scatter:
        return "scatterWin";
    case WinKind::FreeSpins:
        return "freeSpinsWin";
    case WinKind::Doubler:
        return "doublerWin";
    case WinKind::Line:
        break;
    }
    return free ? "freeSpinInsideWin" : "regularWin";
}

Json describeWins(const Spin& spin, bool free) {
    Json wins = Json::array();
    for (const Win& win : spin.wins) {
        wins.push_back({{"line", win.line},
                        {"positions", win.rows},
                        {"symbol", idOf(win.symbol)},
                        {"type", typeOf(win.kind, free)},
                        {"win", win.amount},
                        {"specialSymbol", win.kind == WinKind::ExpandedLine}});
    }
    return wins;
}

Json describeSpin(const SlotRules& rules, const SpinTerms& terms, const Spin& spin) {
    const Strips& strips = rules.strips(terms.free);
    Json response = {{"randoms", spin.stops},
                     {"symbols", describeReels(strips, spin.stops)},
                     {"payLinesObject", describeWins(spin, terms.free)}};
    // symbols shows the reels as they stopped. The expanded window goes out beside it, under a key
    // that depends on the game's rules.
    if (spin.expanded && rules.expandedWilds) {
        response["expandedWild"] = true;
        response["specialSymbols"] = describeReels(strips, spin.stops, spin.expanded);
    } else if (spin.expanded) {
        response["expandedSpecialSymbol"] = describeReels(strips, spin.stops, spin.expanded);
    }
    return response;
}

// won is what this spin added, not the total of the series.
Json describeSeries(const Round& round, int won) {
    Json series = {{"freeSpinLeft", round.freeLeft}, {"freeSpinWon", won}};
    if (round.expandingSymbol)
        series["extraScatter"] = idOf(round.expandingSymbol);
    if (round.stickyCells)
        series["stickyWildPositions"] = describeStickyWilds(round.stickyCells);
    return series;
}

// Needs round.lines above 0, which play sets when it books a spin. A round with free spins left is
// resumed as a series, and one without is described as a gamble, even if none was begun.
Json describeInterrupted(const Round& round) {
    Json resume = {{"gsid", round.id}, {"bet", {{"betPerLine", round.stake / round.lines}}}};
    if (round.freeLeft > 0) {
        resume["freeSpin"] = {
            {"totalFreeSpinWon", round.freeTotal}, {"freeSpinLeft", round.freeLeft}, {"totalWin", round.win}};
        if (round.stickyCells)
            resume["freeSpin"]["stickyWildPositions"] = describeStickyWilds(round.stickyCells);
        if (round.expandingSymbol)
            resume["extraScatter"] = idOf(round.expandingSymbol);
        return resume;
    }
    // INIT means that no gamble was begun, INITIALIZED that one was begun but has no cards yet,
    // and SELECTING that it has some.
    const char* state = !round.gambling ? "INIT" : round.cards.empty() ? "INITIALIZED" : "SELECTING";
    resume["bonus"] = {
        {"bonusState", state}, {"baseWin", round.win}, {"totalWin", round.win}, {"history", round.cards}};
    return resume;
}

Json describeEntry(const Table& table, const SlotRules& rules) {
    // A new entry shows the stops of a losing spin, sought with the lowest bet on all lines, or
    // default stops if the search finds none.
    const SpinTerms allLines{.betPerLine = rules.bet.min, .lines = static_cast<int>(rules.lines.size())};
    Json response = {{"gameToken", table.token()},
                     {"creditsObject", {{"credits", table.account.credits}}},
                     {"randoms", findStops(rules, allLines, "loss").value_or(Stops{})},
                     {"game", describeGame(rules, table.enabled())}};
    if (const Round* round = table.round()) {
        response["resumeObject"] = describeInterrupted(*round);
        // Stops on the free strips mean nothing on the normal ones, nor the other way round.
        if (round->freeTotal == 0)
            response["randoms"] = round->randoms;
    }
    return respond(std::move(response));
}

SpinTerms readBet(const SlotRules& rules, const Json& data) {
    const int allLines = static_cast<int>(rules.lines.size());
    SpinTerms terms;
    if (rules.totalBet) {
        const Money total = requiredInteger(data, "totalBet");
        // The limits apply to the bet per line, also when the client sends a total. A total that
        // does not divide evenly becomes 0 rather than a rounded bet, and is left to
        // rules.bet.allow: on 20 lines, 100 gives 5 and 110 gives 0. The rules must have at least
        // one line.
        terms = {.betPerLine = total % allLines == 0 ? total / allLines : 0, .lines = allLines};
    } else {
        terms = {.betPerLine = requiredInteger(data, "betPerLine"), .lines = requiredInteger(data, "numberOfLines")};
    }
    if (!rules.bet.allow(terms.betPerLine) || terms.lines < 1 || terms.lines > allLines)
        throw Refusal("the bet is outside the game's limits");
    return terms;
}

Stops chooseStops(const SlotRules& rules, const SpinTerms& terms, const Forced& forced, Dice& dice) {
    const Strips& strips = rules.strips(terms.free);
    // The argument of value_or is evaluated in any case, so the dice are used even when stops for
    // the outcome are found.
    Stops stops = findStops(rules, terms, forced.outcome).value_or(randomStops(strips, dice));
    for (std::size_t reel = 0; reel < std::min(stops.size(), forced.randoms.size()); ++reel) {
        const int length = static_cast<int>(strips[reel].size());
        // Brings a forced number onto the strip, negative ones too: with 30 symbols, 31 gives 1
        // and -1 gives 29. Reels without a forced number keep their stop.
        stops[reel] = (forced.randoms[reel] % length + length) % length;
    }
    return stops;
}

Symbol chooseExpandingSymbol(const SlotRules& rules, const Forced& forced, Dice& dice) {
    const std::string candidates = plainSymbols(rules);
    // The size is tested because find would also accept an empty text or a run of several symbols.
    // Anything else falls back to the dice.
    if (forced.extraScatter.size() == 1 && candidates.find(forced.extraScatter) != std::string::npos)
        return forced.extraScatter[0];
    return candidates[dice.below(candidates.size())];
}

// Plays one spin on a round that the caller has started or found. The round must be up to date
// before the reply is built, since describeSeries reads the counts, sticky cells and symbol from
// it.
Json play(Call& call, const Table& table, Round& round, const SpinTerms& terms) {
    House& house = call.house;
    const SlotRules& rules = house.games.slots.at(table.gameId);
    const Forced forced = call.takeForced(house.forcedRounds);
    const Spin spin = evaluateSpin(rules, terms, chooseStops(rules, terms, forced, house.dice));

    table.book(round, {spin.stops.begin(), spin.stops.end()}, spin.total, spin.freeSpinsWon);
    round.lines = terms.lines;
    round.stickyCells = spin.stickyCells;
    // Chosen by the paid spin that wins the series, so free spins won during it keep the symbol.
    if (rules.expandingSymbol && spin.freeSpinsWon && !terms.free)
        round.expandingSymbol = chooseExpandingSymbol(rules, forced, house.dice);

    Json response = describeSpin(rules, terms, spin);
    response["creditsObject"] = {{"credits", table.account.credits}, {"totalWin", round.win}};
    if (round.freeTotal > 0)
        response["freeSpin"] = describeSeries(round, spin.freeSpinsWon);
    Json reply = respond(std::move(response));
    reply["data"]["tokenObject"]["gameToken"] = call.house.options.oneRoundIdPerGame ? table.token() : round.id;
    table.dropIfFinished();
    return reply;
}

} // namespace

Json initSlot(Call& call) {
    const Table table = Table::enter(call, call.house.games.slots);
    // A client that does not expect to resume can take up free spins, but not a gamble.
    table.settleAndPush();
    return describeEntry(table, call.house.games.slots.at(table.gameId));
}

Json resumeSlot(Call& call) {
    const Table table = Table::enter(call, call.house.games.slots);
    // A gamble or a single paid spin is left as it was, so that describeEntry can offer it.
    if (const Round* round = table.round(); round && round->freeTotal > 0 && !round->gambling)
        table.settle();
    return describeEntry(table, call.house.games.slots.at(table.gameId));
}

Json paidSpin(Call& call) {
    const Table table = Table::find(call, call.house.games.slots);
    // Checked before the stake is taken, which is the bet per line times the lines: 5 on 20 lines
    // costs 100.
    const SpinTerms terms = readBet(call.house.games.slots.at(table.gameId), call.data);
    return play(call, table, table.startPaidRound(terms.betPerLine * terms.lines), terms);
}

Json freeSpin(Call& call) {
    const Table table = Table::find(call, call.house.games.slots);
    Round& round = table.seriesInPlay();
    // The stored stake was the bet per line times the lines, so the division gives it back
    // exactly: 100 / 20 = 5. Nothing in the request's data changes the terms.
    return play(call, table, round,
                {.betPerLine = round.stake / round.lines,
                 .lines = round.lines,
                 .free = true,
                 .expandingSymbol = round.expandingSymbol,
                 .stickyCells = round.stickyCells});
}

// leave settles the round, pushes a changed balance and gives up the seat.
Json exitSlot(Call& call) {
    Table::find(call, call.house.games.slots).leave();
    return nullptr;
}

} // namespace korvane::sandbox
