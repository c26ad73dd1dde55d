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

struct Place {
    Json* parent;
    Json::iterator value;
    int depth;
};

void collect(Json& parent, int depth, std::vector<Place>& places) {
    for (auto value = parent.begin(); value != parent.end(); ++value) {
        places.push_back({&parent, value, depth});
        if (value->is_structured())
            collect(*value, depth + 1, places);
    }
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    template <class List>
    auto& pick(List& list) {
        return list[_random.below(static_cast<int>(list.size()))];
    }

    int changes() { return 1 + _random.below(MOST_CHANGES); }

    void change(Json& document) {
        std::vector<Place> places;
        collect(document, 0, places);
        if (places.empty())
            return;
        // Most values are coordinates deep in a layout; the shallow ones decide more.
        const Place place = std::min({pick(places), pick(places), pick(places)},
                                     [](const Place& a, const Place& b) { return a.depth < b.depth; });
        const Place chosen = _random.below(2) == 0 ? place : pick(places);
        Json& value = *chosen.value;
        const Json& other = *pick(places).value;

        switch (_random.below(6)) {
        case 0:
            chosen.parent->erase(chosen.value);
            break;
        case 1:
            value = pick(_oddValues);
            break;
        case 2:
            if (other.dump().size() < LARGEST_COPY)
                value = Json(other);
            break;
        default:
            changeWithinKind(value, other);
        }
    }

private:
    void changeWithinKind(Json& value, const Json& other) {
        if (value.is_number())
            value = _random.below(3) == 0 ? Json(value.get<double>() + _random.below(7) - 3) : pick(_oddNumbers);
        else if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_string())
            value = other.is_string() ? other : pick(_oddTexts);
        else if (value.is_array() && !value.empty() && value[0].dump().size() < LARGEST_COPY)
            value.insert(value.end(), 1 + _random.below(20), Json(pick(value)));
    }

    core::Random _random;
    // Made once: a mutator is made for every input.
    static inline const Json _oddValues =
        Json::parse(R"([null, true, false, 0, "", "7", [], {}, [null], [[]], [{}], [-1]])");
    static inline const Json _oddNumbers = Json::parse(R"([0, 1, -1, 0.5, 1e-9, 100, 1000, 1e5, -1e5, 2147483647,
        -2147483648, 4294967295, 9007199254740992, -9007199254740992, 1e19, 1e308, -1e308])");
    static inline const Json _oddTexts{
        "", "0", "-1", "true", "false", "../x", "%gameName", "\xC5\xBE\n", std::string(300, 'W')};
};

} // namespace

std::string mutateJsonLines(std::string_view input, std::uint64_t seed) {
    std::vector<std::string> lines;
    std::vector<std::size_t> jsonLines;
    for (const std::string_view line : core::split(input, '\n')) {
        if (line.starts_with('{'))
            jsonLines.push_back(lines.size());
        lines.emplace_back(line);
    }

    Mutator mutator(seed);
    std::map<std::size_t, Json> changed;
    for (int count = jsonLines.empty() ? 0 : mutator.changes(); count > 0; --count) {
        const std::size_t index = mutator.pick(jsonLines);
        Json& document = changed[index];
        if (document.is_null())
            document = Json::parse(lines[index], nullptr, false);
        if (document.is_object())
            mutator.change(document);
    }
    for (const auto& [index, document] : changed) {
        if (document.is_object())
            lines[index] = core::jsonText(document) + (lines[index].ends_with('\r') ? "\r" : "");
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

} // namespace korvane::fuzz
