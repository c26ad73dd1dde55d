/*
 * Draws the numbers of a round, by chance or to order, and works out what they pay. The order of a
 * draw matters as much as its content: a hit in the first place can bring free rounds, and one in
 * the last place the power ball. evaluateDraw reads both from the order, and findNumbers builds
 * its draws by placing hits accordingly.
 */
#include "sandbox/game/NumberDraw.hpp"

#include <algorithm>
#include <numeric>

namespace korvane::sandbox {

namespace {

bool contains(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

std::vector<int> allNumbers(const NumberRules& rules) {
    std::vector<int> numbers(rules.numbers);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

/// The same misses every time, spread over the grid.
std::vector<int> misses(const NumberRules& rules, const std::vector<int>& picks) {
    std::vector<int> numbers = allNumbers(rules);
    std::erase_if(numbers, [&](int number) { return contains(picks, number); });
    Dice dice(0);
    // A partial shuffle: each place takes one of the numbers not yet placed. The rules leave at
    // least `drawn` numbers after the picks are removed.
    for (int place = 0; place < rules.drawn; ++place)
        std::swap(numbers[place], numbers[place + dice.below(numbers.size() - place)]);
    numbers.resize(rules.drawn);
    return numbers;
}

} // namespace

std::vector<int> drawNumbers(const NumberRules& rules, const std::vector<int>& wanted, Dice& dice) {
    std::vector<int> numbers = allNumbers(rules);
    auto next = numbers.begin();
    const auto end = next + rules.drawn;
    for (const int number : wanted) {
        // Places before `next` are settled, and the search starts there, so with 7, 7 wanted the
        // second 7 is not found and is skipped. Once `next` reaches `end`, further wanted numbers
        // are ignored.
        if (const auto found = std::find(next, numbers.end(), number); next != end && found != numbers.end())
            std::iter_swap(next++, found);
    }
    for (; next != end; ++next)
        std::iter_swap(next, next + dice.below(numbers.end() - next));
    numbers.resize(rules.drawn);
    return numbers;
}

Draw evaluateDraw(const NumberRules& rules, const DrawTerms& terms, const std::vector<int>& numbers) {
    Draw draw;
    std::ranges::copy_if(numbers, std::back_inserter(draw.hits), [&](int n) { return contains(terms.picks, n); });
    // The list starts at one pick, so three picks use element 2. No picks at all makes `at` throw.
    const auto& pays = rules.pays.at(terms.picks.size() - 1);
    const auto pay = pays.find(static_cast<int>(draw.hits.size()));
    if (pay == pays.end())
        return draw;

    // The limit applies before and after the power ball. With a pay of 10, a bet of 5, a
    // multiplier of 4 and a limit of 150, winBeforePower is 50 and the win is 150, not 200.
    draw.win = draw.winBeforePower = std::min(pay->second * terms.bet, rules.maxWin);
    if (terms.free)
        return draw;
    // A listed pay needs at least one hit, so `hits` is not empty here.
    draw.powerBall = rules.powerMultiplier > 0 && draw.hits.back() == numbers.back();
    if (draw.powerBall)
        draw.win = std::min(draw.win * rules.powerMultiplier, rules.maxWin);
    if (draw.hits.front() == numbers.front())
        draw.freeRoundsWon = rules.freeRounds;
    return draw;
}

std::vector<int> findNumbers(const NumberRules& rules, const std::vector<int>& picks, std::string_view outcome) {
    const int fewest = rules.pays.at(picks.size() - 1).begin()->first;
    struct Outcome {
        std::string_view name;
        int hits;
        int firstHitAt;
    };
    // Hits from place 1 leave the first number a miss, so no free rounds come with them. With 20
    // drawn and 3 as the fewest paying hits, "powerBall" fills places 17 to 19 and "freeSpins"
    // places 0 to 2.
    const Outcome outcomes[] = {{"loss", 0, 0},
                                {"nearMiss", fewest - 1, 1},
                                {"win", fewest, 1},
                                {"bigWin", static_cast<int>(picks.size()), 1},
                                {"powerBall", fewest, rules.drawn - fewest},
                                {"freeSpins", fewest, 0}};
    const auto* wanted = std::ranges::find(outcomes, outcome, &Outcome::name);
    if (wanted == std::end(outcomes))
        return {};
    std::vector<int> numbers = misses(rules, picks);
    std::copy_n(picks.begin(), wanted->hits, numbers.begin() + wanted->firstHitAt);
    return numbers;
}

bool withinMaxWin(const NumberRules& rules, const DrawTerms& terms) {
    const Money topPay = rules.pays.at(terms.picks.size() - 1).rbegin()->second;
    // A multiplier of 0 means no power ball, so it counts as 1 here; otherwise the product would
    // be 0 and any bet would pass.
    return terms.bet == rules.bet.min || topPay * std::max(rules.powerMultiplier, 1) * terms.bet <= rules.maxWin;
}

} // namespace korvane::sandbox
