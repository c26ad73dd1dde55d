#pragma once

#include "core/Fields.hpp"
#include "core/Json.hpp"
#include "core/Number.hpp"

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

/// Maps JSON onto records by field name, and back.
///
/// Mapping never throws. Unknown keys are ignored; a missing key, or a value that cannot be read as the field's type,
/// leaves the default. Fractions truncate, numeric text gives a number, and a number or flag gives its text. Null
/// empties an optional or a pointer. A record with `void afterMapping(const Json&)` is handed its JSON last.
///
/// A strict mapping differs in one thing: a value of another JSON type than its field's, or a number beyond the field's
/// range, throws `MistypedValue`. A flag is then only true or false, a number only a number, and a text only a text.
/// A `core::Amount` is read by the money rule in either mapping.
namespace korvane::core {

/// Returns whether `json` could be read as a `T`.
template <class T>
bool fill(T& target, const Json& json);

/// Names the value by its path, and says what it should have been: `"slotReels.rows" is "3", not a number`.
class MistypedValue : public std::runtime_error {
public:
    MistypedValue(std::string_view path, const Json& value, std::string_view expected);
};

namespace detail {

/// Where a strict mapping stands, as "slotReels.reelPositions[2].x". A lenient mapping has none.
using Path = std::string;

template <class T>
bool fillAt(T& target, const Json& json, Path* strict);

/// Appends a step to the path for the length of a scope.
class PathStep {
public:
    PathStep(Path* path, std::string_view key) : _path(path) {
        if (!_path)
            return;
        _length = _path->size();
        if (!_path->empty())
            *_path += '.';
        *_path += key;
    }
    PathStep(Path* path, std::size_t index) : _path(path) {
        if (!_path)
            return;
        _length = _path->size();
        *_path += '[' + std::to_string(index) + ']';
    }
    ~PathStep() {
        if (_path)
            _path->resize(_length);
    }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

private:
    Path* _path;
    std::size_t _length = 0;
};

/// Fails a lenient mapping quietly, and a strict one with `MistypedValue`.
inline bool mistyped(const Json& json, Path* strict, std::string_view expected) {
    if (strict)
        throw MistypedValue(*strict, json, expected);
    return false;
}

template <class T, template <class...> class Template>
inline constexpr bool IS = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS<Template<Arguments...>, Template> = true;

template <class T, class Read>
bool assign(T& target, std::optional<Read> value) {
    if (!value)
        return false;
    target = static_cast<T>(*std::move(value));
    return true;
}

/// The integers are those of `asInteger`, within the field's range.
template <class T>
std::string integerRange() {
    constexpr auto LARGEST = static_cast<std::int64_t>(MAX_EXACT_INTEGER);
    const auto least = std::max(static_cast<std::int64_t>(std::numeric_limits<T>::min()), -LARGEST);
    const auto most =
        std::min(static_cast<std::uint64_t>(std::numeric_limits<T>::max()), static_cast<std::uint64_t>(LARGEST));
    return "a number from " + std::to_string(least) + " to " + std::to_string(most);
}

template <class T>
bool fillScalar(T& target, const Json& json, Path* strict) {
    // Null is no value at all, in either mapping.
    if (strict && json.is_null())
        return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (strict && !json.is_boolean())
            return mistyped(json, strict, "true or false");
        target = isTrueLike(json);
        return true;
    } else if constexpr (std::is_same_v<T, Amount>) {
        if (const auto amount = asMoney(json)) {
            target = *amount;
            return true;
        }
        return mistyped(json, strict, "an amount of money");
    } else if constexpr (std::is_integral_v<T>) {
        if (strict && !json.is_number())
            return mistyped(json, strict, "a number");
        const auto value = asInteger(json);
        return (value && std::in_range<T>(*value) && assign(target, value)) ||
               mistyped(json, strict, integerRange<T>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (strict && !json.is_number())
            return mistyped(json, strict, "a number");
        return assign(target, asNumber(json));
    } else {
        static_assert(std::is_same_v<T, std::string>, "This type has no field list");
        if (strict && !json.is_string())
            return mistyped(json, strict, "a text");
        return assign(target, asText(json));
    }
}

template <class T>
bool fillRecord(T& record, const Json& json, Path* strict) {
    if (!json.is_object())
        return !json.is_null() && mistyped(json, strict, "an object");
    forEachField(record, [&](std::string_view name, auto& field) {
        if (const auto found = json.find(name); found != json.end()) {
            const PathStep step(strict, name);
            fillAt(field, *found, strict);
        }
    });
    if constexpr (requires { record.afterMapping(json); })
        record.afterMapping(json);
    return true;
}

template <class T>
bool fillAt(T& target, const Json& json, Path* strict) {
    if constexpr (std::is_same_v<T, Json>) {
        target = json;
    } else if constexpr (IS<T, std::optional>) {
        typename T::value_type value{};
        if (json.is_null())
            target.reset();
        else if (fillAt(value, json, strict))
            target = std::move(value);
    } else if constexpr (IS<T, std::shared_ptr>) {
        auto value = std::make_shared<std::remove_const_t<typename T::element_type>>();
        target = !json.is_null() && fillAt(*value, json, strict) ? std::move(value) : nullptr;
    } else if constexpr (IS<T, std::vector>) {
        if (!json.is_array())
            return !json.is_null() && mistyped(json, strict, "a list");
        target.clear();
        for (std::size_t index = 0; index < json.size(); ++index) {
            const PathStep step(strict, index);
            fillAt(target.emplace_back(), json[index], strict);
        }
    } else if constexpr (IS<T, std::map>) {
        if (!json.is_object())
            return !json.is_null() && mistyped(json, strict, "an object");
        target.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            const PathStep step(strict, entry.key());
            fillAt(target[entry.key()], *entry, strict);
        }
    } else if constexpr (Record<T>) {
        return fillRecord(target, json, strict);
    } else {
        return fillScalar(target, json, strict);
    }
    return true;
}

} // namespace detail

/// A `T` with its defaults, filled from `json`.
template <class T>
T fromJson(const Json& json) {
    T value{};
    core::fill(value, json);
    return value;
}

/// As `fromJson`, strictly: throws `MistypedValue`, naming the value by its path from `where`, such as "slotReels".
template <class T>
T fromJsonStrictly(const Json& json, std::string_view where) {
    T value{};
    detail::Path path(where);
    detail::fillAt(value, json, &path);
    return value;
}

template <class T>
bool fill(T& target, const Json& json) {
    return detail::fillAt(target, json, nullptr);
}

/// An empty optional or pointer is written as null.
template <class T>
Json toJson(const T& value) {
    if constexpr (detail::IS<T, std::optional> || detail::IS<T, std::shared_ptr>) {
        return value ? toJson(*value) : Json();
    } else if constexpr (detail::IS<T, std::vector>) {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(toJson(element));
        return list;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        forEachField(value, [&](std::string_view name, const auto& field) { object[name] = toJson(field); });
        return object;
    } else if constexpr (std::is_same_v<T, Amount>) {
        return value.value;
    } else {
        return value;
    }
}

} // namespace korvane::core
