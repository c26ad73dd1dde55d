/*
 * Turns a request line into JSON, reads typed members out of it, and formats the times and pushes
 * that go back. parseRequest comes first and ensures an object; the readers then look keys up
 * through member, which gives null for an absent key, so absence and an explicit null are treated
 * alike. Unusable input ends in a Refusal that, in the readers, names the key.
 */
#include "sandbox/service/Wire.hpp"

#include <fmt/chrono.h>

#include <charconv>

namespace korvane::sandbox {

namespace {

constexpr int DEEPEST_NESTING = 16;

/// Takes a whole number of 32 bits, as a number or as its text.
int toInteger(const Json& value, const char* key) {
    // A number goes through its JSON text, so both forms meet the same check: 1.5 stops at the
    // point, true has no digits, and 5000000000 overflows; all three are refused.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal(fmt::format("{} takes whole numbers", key));
    return number;
}

} // namespace

Json parseRequest(std::string_view line) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > DEEPEST_NESTING)
            throw Refusal("the request is nested too deeply");
        return true;
    };
    // With exceptions off, a syntax error gives a discarded value, which is no object and so fails
    // the next check.
    Json request = Json::parse(line, limitDepth, /*allow_exceptions=*/false);
    if (!request.is_object())
        throw Refusal("the request is not a JSON object");
    return request;
}

const Json& member(const Json& object, const char* key) {
    // Shared by all calls, so that a reference can be returned even when nothing was found.
    static const Json ABSENT;
    const auto found = object.find(key);
    return found == object.end() ? ABSENT : *found;
}

std::string textOrEmpty(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

std::string requiredText(const Json& object, const char* key) {
    const Json& value = member(object, key);
    // Checked here because textOrEmpty would turn a number into an empty text, and the client
    // would be told that the key is missing.
    if (!value.is_null() && !value.is_string())
        throw Refusal(fmt::format("{} must be a text", key));
    std::string text = textOrEmpty(object, key);
    if (text.empty())
        throw Refusal(fmt::format("{} is missing", key));
    return text;
}

int requiredInteger(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (value.is_null())
        throw Refusal(fmt::format("{} is missing", key));
    // Texts are for the picks and the test codes, whose documents allow them; a stake is a number.
    if (!value.is_number_integer())
        throw Refusal(fmt::format("{} must be a whole number{}", key, value.is_string() ? ", not a text" : ""));
    return toInteger(value, key);
}

std::vector<int> integerList(const Json& object, const char* key) {
    const Json& list = member(object, key);
    if (!list.is_array() && !list.is_null())
        throw Refusal(fmt::format("{} must be a list", key));
    std::vector<int> numbers;
    // A null list has no elements, so a missing member gives an empty vector.
    for (const Json& value : list)
        numbers.push_back(toInteger(value, key));
    return numbers;
}

Forced forcedBy(const Json& data) {
    return {integerList(data, "randoms"), textOrEmpty(data, "outcome"), textOrEmpty(data, "extraScatter")};
}

std::string isoTime(std::int64_t secondsSinceEpoch) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(secondsSinceEpoch)));
}

std::string readableTime(std::int64_t secondsSinceEpoch) {
    return fmt::format("{:%Y-%m-%d %H:%M} UTC", fmt::gmtime(static_cast<std::time_t>(secondsSinceEpoch)));
}

Json makePush(std::string_view command, Json data) {
    // A null becomes {}, so the client finds an object under "data" even when there is nothing to
    // tell.
    return {{"cmd", command}, {"data", data.is_null() ? Json::object() : std::move(data)}};
}

} // namespace korvane::sandbox
