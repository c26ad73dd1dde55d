/*
 * Parses the lines of an input that look like JSON objects, makes one to eight random changes
 * among them and writes the changed lines back. `Mutator` lists the places of a document's values,
 * picks one, and drops, replaces or alters the value there. The documents written are kept in
 * `lastWritten`, from which the next mutation takes them back instead of parsing and from which
 * `writtenDocument` lends them. Each mutation replaces that list, so borrowed pointers end with
 * it.
 */
#include "fuzz/JsonMutator.hpp"

#include "core/Json.hpp"
#include "core/Random.hpp"
#include "core/Text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace korvane::fuzz {
namespace {

using core::Json;

constexpr int MOST_CHANGES = 8;
constexpr std::size_t LARGEST_COPY = 4000;

// Points into the document, so it holds only while the containers around the value keep their
// shape.
struct Place {
    Json* parent;
    Json::iterator value;
    int depth;
};

// Lists a value before what it holds: {"a": [1, 2]} gives the array at depth 0, then 1 and 2 at
// depth 1. The document itself gets no place, so it is never dropped or replaced and stays an
// object.
void collect(Json& parent, int depth, std::vector<Place>& places) {
    for (auto value = parent.begin(); value != parent.end(); ++value) {
        places.push_back({&parent, value, depth});
        if (value->is_structured())
            collect(*value, depth + 1, places);
    }
}

/// Whether the value's text is shorter than `limit`, judged without writing it.
bool shorterThan(const Json& value, std::size_t limit) {
    // Numbers, flags and punctuation count as a few bytes each: the bound is for what a copy costs, not exact.
    constexpr std::size_t SCALAR = 4;
    std::size_t length = 0;
    // The length is shared by all levels, so the walk stops soon after the limit is reached,
    // however large the value. {"ab": 1} counts 4 for the object, 2 + 2 for the key and 4 for the
    // number, 12 in all.
    const auto add = [&](const auto& self, const Json& item) -> bool {
        length += item.is_string() ? item.get_ref<const std::string&>().size() + 2 : SCALAR;
        if (item.is_object()) {
            for (auto member = item.begin(); member != item.end() && length < limit; ++member) {
                length += member.key().size() + 2;
                self(self, *member);
            }
        } else if (item.is_array()) {
            for (auto member = item.begin(); member != item.end() && length < limit; ++member)
                self(self, *member);
        }
        return length < limit;
    };
    return add(add, value);
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    template <class List>
    auto& pick(List& list) {
        // The list must not be empty.
        return list[_random.below(static_cast<int>(list.size()))];
    }

    int changes() { return 1 + _random.below(MOST_CHANGES); }

    void change(Json& document) {
        // The places stay as they were unless a value that holds others is changed, added or taken away.
        std::vector<Place>& places = _places[&document];
        if (places.empty())
            collect(document, 0, places);
        // An object that has lost all its members offers nothing to change.
        if (places.empty())
            return;
        // Most values are coordinates deep in a layout; the shallow ones decide more.
        const Place place = std::min({pick(places), pick(places), pick(places)},
                                     [](const Place& a, const Place& b) { return a.depth < b.depth; });
        // If one place in five is shallow, the best of three picks is shallow with a chance of 1 -
        // 0.8 * 0.8 * 0.8, about 0.49, and a plain pick with 0.2. Half of each gives about 0.34.
        const Place chosen = _random.below(2) == 0 ? place : pick(places);
        Json& value = *chosen.value;
        const Json& other = *pick(places).value;
        // Noted before the change, since afterwards the value may be another kind or gone.
        bool reshaped = value.is_structured();

        // Cases 0 to 2 get one draw in six each, and the other three draws change the value within
        // its kind.
        switch (_random.below(6)) {
        case 0:
            chosen.parent->erase(chosen.value);
            reshaped = true;
            break;
        case 1:
            value = pick(_oddValues);
            break;
        case 2:
            // `other` may hold `value`, so without a limit repeated copies could make the document
            // grow very fast.
            if (shorterThan(other, LARGEST_COPY))
                value = Json(other);
            break;
        default:
            changeWithinKind(value, other);
        }
        // After an erase `value` refers to nothing, and `reshaped` being true keeps it from being
        // read. Cleared places are collected again at the next change.
        if (reshaped || value.is_structured())
            places.clear();
    }

private:
    void changeWithinKind(Json& value, const Json& other) {
        // A third of the draws move the number by -3 to 3. An array gains 1 to 20 copies of one of
        // its elements; objects, nulls and empty arrays stay as they are.
        if (value.is_number())
            value = _random.below(3) == 0 ? Json(value.get<double>() + _random.below(7) - 3) : pick(_oddNumbers);
        else if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_string())
            value = other.is_string() ? other : pick(_oddTexts);
        else if (value.is_array() && !value.empty() && shorterThan(value[0], LARGEST_COPY))
            value.insert(value.end(), 1 + _random.below(20), Json(pick(value)));
    }

    core::Random _random;
    std::map<const Json*, std::vector<Place>> _places;
    // Made once: a mutator is made for every input.
    static inline const Json _oddValues =
        Json::parse(R"([null, true, false, 0, "", "7", [], {}, [null], [[]], [{}], [-1]])");
    static inline const Json _oddNumbers = Json::parse(R"([0, 1, -1, 0.5, 1e-9, 100, 1000, 1e5, -1e5, 2147483647,
        -2147483648, 4294967295, 9007199254740992, -9007199254740992, 1e19, 1e308, -1e308])");
    static inline const Json _oddTexts{
        "", "0", "-1", "true", "false", "../x", "%gameName", "\xC5\xBE\n", std::string(300, 'W')};
};

/// The documents of the lines that the last mutation wrote, with their text. libFuzzer mutates an input several times
/// over, each time the output of the last mutation, so most lines need no parsing.
std::vector<std::pair<std::string, Json>> lastWritten;

Json documentOf(const std::string& line) {
    const auto written = std::ranges::find(lastWritten, line, &std::pair<std::string, Json>::first);
    // A line that does not parse gives a discarded value instead of an exception. That is neither
    // null nor an object, so the caller does not parse it again, change it or write it.
    if (written == lastWritten.end())
        return Json::parse(line, nullptr, false);
    Json document = std::move(written->second);
    lastWritten.erase(written);
    return document;
}

} // namespace

Json* writtenDocument(std::string_view line) {
    const auto written = std::ranges::find(lastWritten, line, &std::pair<std::string, Json>::first);
    return written == lastWritten.end() ? nullptr : &written->second;
}

std::string mutateJsonLines(std::string_view input, std::uint64_t seed) {
    std::vector<std::string> lines;
    std::vector<std::size_t> jsonLines;
    for (const std::string_view line : core::split(input, '\n')) {
        // Other lines, such as the name of a game or the end of a turn, pass through unchanged.
        if (line.starts_with('{'))
            jsonLines.push_back(lines.size());
        lines.emplace_back(line);
    }

    Mutator mutator(seed);
    // A map keeps its elements where they are as others are added, and the mutator knows documents
    // by their address.
    std::map<std::size_t, Json> changed;
    for (int count = jsonLines.empty() ? 0 : mutator.changes(); count > 0; --count) {
        const std::size_t index = mutator.pick(jsonLines);
        Json& document = changed[index];
        if (document.is_null())
            document = documentOf(lines[index]);
        if (document.is_object())
            mutator.change(document);
    }
    // Cleared only now, because `documentOf` takes documents from it in the loop above.
    lastWritten.clear();
    for (auto& [index, document] : changed) {
        if (document.is_object()) {
            // The parser skips a closing "\r" as white space, so it has to be put back.
            lines[index] = core::jsonText(document) + (lines[index].ends_with('\r') ? "\r" : "");
            lastWritten.emplace_back(lines[index], std::move(document));
        }
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

} // namespace korvane::fuzz
