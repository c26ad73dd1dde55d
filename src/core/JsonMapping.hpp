#pragma once

#include "core/Fields.hpp"
#include "core/Json.hpp"

#include <map>
#include <utility>

/// Maps JSON onto records by field name, and back.
///
/// Mapping never throws. Unknown keys are ignored; a missing key, or a value that cannot be read as the field's type,
/// leaves the default. Fractions truncate, numeric text gives a number, and a number or flag gives its text. Null
/// empties an optional or a pointer. A record with `void afterMapping(const Json&)` is handed its JSON last.
namespace korvane::core {

/// Returns whether `json` could be read as a `T`.
template <class T>
bool fill(T& target, const Json& json);

namespace detail {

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

template <class T>
bool fillScalar(T& target, const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        target = isTrueLike(json);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        const auto value = asInteger(json);
        return value && std::in_range<T>(*value) && assign(target, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return assign(target, asNumber(json));
    } else {
        static_assert(std::is_same_v<T, std::string>, "This type has no field list");
        return assign(target, asText(json));
    }
}

template <class T>
bool fillRecord(T& record, const Json& json) {
    if (!json.is_object())
        return false;
    forEachField(record, [&](std::string_view name, auto& field) {
        if (const auto found = json.find(name); found != json.end())
            core::fill(field, *found);
    });
    if constexpr (requires { record.afterMapping(json); })
        record.afterMapping(json);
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

template <class T>
bool fill(T& target, const Json& json) {
    if constexpr (std::is_same_v<T, Json>) {
        target = json;
    } else if constexpr (detail::IS<T, std::optional>) {
        typename T::value_type value{};
        if (json.is_null())
            target.reset();
        else if (core::fill(value, json))
            target = std::move(value);
    } else if constexpr (detail::IS<T, std::shared_ptr>) {
        auto value = std::make_shared<std::remove_const_t<typename T::element_type>>();
        target = !json.is_null() && core::fill(*value, json) ? std::move(value) : nullptr;
    } else if constexpr (detail::IS<T, std::vector>) {
        if (!json.is_array())
            return false;
        target.clear();
        for (const Json& element : json)
            target.push_back(fromJson<typename T::value_type>(element));
    } else if constexpr (detail::IS<T, std::map>) {
        if (!json.is_object())
            return false;
        target.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            core::fill(target[entry.key()], *entry);
    } else if constexpr (Record<T>) {
        return detail::fillRecord(target, json);
    } else {
        return detail::fillScalar(target, json);
    }
    return true;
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
    } else {
        return value;
    }
}

} // namespace korvane::core
