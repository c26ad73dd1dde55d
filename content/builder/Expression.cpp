/*
 * Replaces the expressions in a template's text by their values. The text between double braces
 * goes to an Evaluator, which reads it from left to right and computes as it goes, with the unread
 * part as its cursor. Weak constructs call stronger ones: a choice is made of operations, these of
 * operands, and an operand can hold a whole choice again in brackets. Names are looked up through
 * the nested levels of variables. Arithmetic runs on doubles, and the result is rounded at the
 * end.
 */
#include "content/builder/Expression.hpp"

#include "content/builder/System.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <utility>

namespace korvane::content {
namespace {

using Arguments = std::vector<Json>;

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// Flags count as 1 and 0. A text is refused even if it spells a number.
double toNumber(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (!value.is_number())
        fail("{} is not a number", value.dump());
    return value.get<double>();
}

/// Rounds away the noise of arithmetic, and writes whole numbers without a fraction.
Json tidied(const Json& value) {
    // Four decimals: 0.1 + 0.2 gives 0.30000000000000004, which becomes 0.3, and 2.0 becomes the
    // integer 2.
    constexpr double PRECISION = 1e4;
    constexpr double LARGEST = 1e15;
    if (!value.is_number_float())
        return value;
    const double rounded = std::round(value.get<double>() * PRECISION) / PRECISION;
    // Written as a negation so that NaN fails too, as does the infinity from 1 / 0. The limit also
    // keeps the cast to a 64-bit integer in range.
    if (!(std::abs(rounded) < LARGEST))
        fail("the result is out of range");
    return rounded == std::trunc(rounded) ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

/// A number from 0 to 1 that depends only on the arguments.
/// How many characters, not bytes, the text holds.
std::ptrdiff_t lettersIn(const Json& value) {
    const std::string text = toText(value);
    // In UTF-8, the bytes after the first of a character have the form 10xxxxxx and are not
    // counted, so an é of two bytes is one letter.
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

// The arguments' text seeds the generator, so equal arguments give equal numbers in each build.
// The comma keeps (1, 23) apart from (12, 3).
double chance(const Arguments& arguments) {
    std::string text;
    for (const Json& argument : arguments)
        text += toText(argument) + ",";
    std::seed_seq seed(text.begin(), text.end());
    std::array<std::uint32_t, 4> numbers{};
    seed.generate(numbers.begin(), numbers.end());
    // Scales 32 bits to a fraction below 1: 2147483648 becomes 0.5.
    return std::ldexp(numbers.back(), -32);
}

Json call(const std::string& name, const Arguments& arguments) {
    const auto argument = [&](std::size_t index) -> const Json& {
        if (index >= arguments.size())
            fail("{} needs more arguments", name);
        return arguments[index];
    };
    const auto number = [&](std::size_t index) { return toNumber(argument(index)); };
    // The entries are closures, so just the function asked for runs, and a missing argument is
    // reported when that function reads it. Surplus arguments are ignored. As an example, pad(7,
    // 3) gives 007.
    const std::map<std::string_view, std::function<Json()>> functions = {
        {"sin", [&] { return std::sin(number(0) * RADIANS_PER_DEGREE); }},
        {"cos", [&] { return std::cos(number(0) * RADIANS_PER_DEGREE); }},
        {"abs", [&] { return std::abs(number(0)); }},
        {"floor", [&] { return std::floor(number(0)); }},
        {"round", [&] { return std::round(number(0)); }},
        {"sqrt", [&] { return std::sqrt(number(0)); }},
        {"pow", [&] { return std::pow(number(0), number(1)); }},
        {"min", [&] { return std::min(number(0), number(1)); }},
        {"max", [&] { return std::max(number(0), number(1)); }},
        {"rand", [&] { return chance(arguments); }},
        {"len", [&] { return argument(0).size(); }},
        {"letters", [&] { return lettersIn(argument(0)); }},
        {"text", [&] { return toText(argument(0)); }},
        {"pad", [&] { return fmt::format("{:0>{}}", toText(argument(0)), tidied(argument(1)).get<int>()); }},
    };
    const auto function = functions.find(name);
    if (function == functions.end())
        fail("unknown function {}", name);
    return function->second();
}

// Both sides are already evaluated here, so || and && do not shield the right one from errors; the
// choice with ? does. They return one of their operands rather than a flag: '' || 'x' gives x.
Json calculate(std::string_view sign, const Json& left, const Json& right) {
    if (sign == "||")
        return isTrue(left) ? left : right;
    if (sign == "&&")
        return isTrue(left) ? right : left;
    if (sign == "==" || sign == "!=")
        return (left == right) == (sign == "==");
    // One text is enough to join: 'a' + 1.5 gives a1.5. Other signs below need numbers on both
    // sides.
    if (sign == "+" && (left.is_string() || right.is_string()))
        return toText(left) + toText(right);

    const double a = toNumber(left);
    const double b = toNumber(right);
    switch (sign.front()) {
    case '<':
        return sign == "<" ? a < b : a <= b;
    case '>':
        return sign == ">" ? a > b : a >= b;
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    default:
        // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1 / 3) = 2, where
        // fmod would give -1.
        return a - b * std::floor(a / b);
    }
}

/// Evaluates while it parses, by recursive descent.
class Evaluator {
public:
    // Keeps a view of the text and a reference to the variables, so both must outlive the
    // evaluator.
    Evaluator(std::string_view text, const Variables& variables) : _rest(text), _variables(variables) {}

    // What is left after a full choice is an error, as in "1 2". Rounding waits until here so that
    // intermediate results keep their precision.
    Json whole() {
        const Json value = choice();
        skipBlanks();
        if (!_rest.empty())
            fail("cannot read \"{}\"", _rest);
        return tidied(value);
    }

private:
    struct Operator {
        std::string_view sign;
        int precedence;
    };
    // The first sign that matches is taken, so the longer ones must come first: with < ahead of
    // <=, the = would be left over. A higher precedence binds tighter.
    static constexpr auto OPERATORS = std::to_array<Operator>({{"||", 1},
                                                               {"&&", 2},
                                                               {"==", 3},
                                                               {"!=", 3},
                                                               {"<=", 3},
                                                               {">=", 3},
                                                               {"<", 3},
                                                               {">", 3},
                                                               {"+", 4},
                                                               {"-", 4},
                                                               {"*", 5},
                                                               {"/", 5},
                                                               {"%", 5}});

    // Both branches must be read to get past them, but just the one that applies is evaluated.
    Json choice() {
        Json condition = operation(0);
        if (!accept("?"))
            return condition;
        const Json ifTrue = branch(isTrue(condition));
        expect(":");
        const Json ifFalse = branch(!isTrue(condition));
        return isTrue(condition) ? ifTrue : ifFalse;
    }

    Json branch(bool taken) {
        // Inside a skipped branch, nested ones stay skipped whatever their condition gives. The
        // former state returns afterwards.
        const bool wasSkipping = std::exchange(_skipping, _skipping || !taken);
        Json value = choice();
        _skipping = wasSkipping;
        return value;
    }

    /// A branch that is not taken is only parsed, so it may name what does not exist.
    Json evaluate(const std::function<Json()>& step) const { return _skipping ? Json(0) : step(); }

    Json operation(int outerPrecedence) {
        Json value = operand();
        while (true) {
            // Accepting consumes the sign, so precedence is tested first and a sign that is too
            // weak stays for the caller. In 1 - 2 - 3, the right side of the first minus stops
            // before the second, which gives -1 and then -4; in 1 + 2 * 3, it takes the product
            // along.
            const auto next = std::ranges::find_if(OPERATORS, [&](const Operator& candidate) {
                return candidate.precedence > outerPrecedence && accept(candidate.sign);
            });
            if (next == OPERATORS.end())
                return value;
            const Json right = operation(next->precedence);
            value = evaluate([&] { return calculate(next->sign, value, right); });
        }
    }

    // A leading sign applies after member access and before binary operators: -a.b * c is (-(a.b))
    // * c.
    Json operand() {
        if (accept("-"))
            return -toNumber(operand());
        if (accept("!"))
            return !isTrue(operand());
        Json value = primary();
        while (true) {
            if (accept(".")) {
                const std::string key = name();
                value = evaluate([&] { return value.at(key); });
            } else if (accept("[")) {
                // Tidied so that a computed position such as 1.9999999 selects item 2. Positions
                // count from 0.
                const Json key = tidied(choice());
                expect("]");
                value = evaluate([&] {
                    return key.is_string() ? value.at(key.get<std::string>()) : value.at(key.get<std::size_t>());
                });
            } else {
                return value;
            }
        }
    }

    Json primary() {
        if (accept("(")) {
            Json value = choice();
            expect(")");
            return value;
        }
        if (accept("["))
            return listUntil("]");
        if (accept("'")) {
            // The text runs to the next quote and knows no escapes. Without a closing quote the
            // rest is taken, and the expect below fails.
            const std::string text = take(_rest.find('\''));
            expect("'");
            return text;
        }
        // The attempts above have skipped the blanks, so the first character decides.
        return !_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front())) ? number() : named();
    }

    Json number() {
        double value = 0;
        // Takes the longest number at the cursor, independent of the locale. Literals are doubles;
        // 3 turns back into an integer when the result is tidied.
        _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), value).ptr - _rest.data());
        return value;
    }

    Json named() {
        const std::string word = name();
        // Arguments are parsed even in a skipped branch, to move the cursor past them, but the
        // call is left out.
        if (accept("(")) {
            const Arguments arguments = listUntil(")");
            return evaluate([&] { return call(word, arguments); });
        }
        if (word == "true" || word == "false")
            return word == "true";
        return evaluate([&] {
            const Json* value = _variables.find(word);
            if (!value)
                fail("unknown variable {}", word);
            return *value;
        });
    }

    // An empty list is fine, but a comma must be followed by a value, so [1,] fails.
    Arguments listUntil(std::string_view end) {
        Arguments values;
        while (!accept(end)) {
            if (!values.empty())
                expect(",");
            values.push_back(choice());
        }
        return values;
    }

    std::string name() {
        const auto end = std::ranges::find_if(_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        if (end == _rest.begin())
            fail("expected a value at \"{}\"", _rest);
        return take(end - _rest.begin());
    }

    // A length beyond the end, npos included, takes what is left. skipBlanks relies on this when
    // nothing but blanks remains.
    std::string take(std::size_t length) {
        std::string taken(_rest.substr(0, length));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void skipBlanks() { take(_rest.find_first_not_of(" \t\n")); }

    // Without a match, nothing but leading blanks is consumed, so the caller can try another sign.
    bool accept(std::string_view sign) {
        skipBlanks();
        const bool found = _rest.starts_with(sign);
        if (found)
            _rest.remove_prefix(sign.size());
        return found;
    }

    void expect(std::string_view sign) {
        if (!accept(sign))
            fail("expected \"{}\" at \"{}\"", sign, _rest);
    }

    std::string_view _rest;
    const Variables& _variables;
    bool _skipping = false;
};

} // namespace

// An inner value hides an outer one of the same name. The pointer leads into the level's own
// storage, so do not hold it while adding variables there.
const Json* Variables::find(const std::string& name) const {
    if (const auto found = values.find(name); found != values.end())
        return &*found;
    return outer ? outer->find(name) : nullptr;
}

Json substitute(std::string_view text, const Variables& variables) {
    constexpr std::string_view OPEN = "{{";
    constexpr std::string_view CLOSE = "}}";
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find(OPEN); open != text.npos; open = text.find(OPEN, done)) {
        // The first closing braces end the expression, even within a quoted text.
        const auto close = text.find(CLOSE, open);
        if (close == text.npos)
            fail("an expression is not closed in \"{}\"", text);
        const auto expression = text.substr(open + OPEN.size(), close - open - OPEN.size());
        Json value = within(expression, [&] { return Evaluator(expression, variables).whole(); });
        // With nothing around it, the value keeps its type: {{2 + 3}} gives the number 5, but n{{2
        // + 3}} the text n5.
        if (open == 0 && close + CLOSE.size() == text.size())
            return value;
        result.append(text.substr(done, open - done)).append(toText(value));
        done = close + CLOSE.size();
    }
    return result.append(text.substr(done));
}

std::string toText(const Json& value) {
    if (value.is_number_float())
        return fmt::format("{}", tidied(value).get<double>());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Any text but the empty one is true, '0' included.
bool isTrue(const Json& value) {
    if (value.is_string())
        return value != "";
    return value.is_number() || value.is_boolean() ? toNumber(value) != 0 : !value.empty();
}

Json guessValue(const std::string& text) {
    // JSON demands a digit before the point, so .5 is read as 0.5. Parsing reports failure by a
    // discarded value instead of an exception, and the text is then kept.
    Json value = Json::parse(text.starts_with('.') ? "0" + text : text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

} // namespace korvane::content
