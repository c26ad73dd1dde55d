#pragma once

#include <boost/describe/class.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What a header of records needs. A record is a struct with its defaults, followed by its field list:
///
///     BOOST_DESCRIBE_STRUCT(LoginConfigVO, (), (fingerDelay, fingerCount))
///
/// The list serves "core/JsonMapping.hpp" and the look-up of fields by name. A field whose key is a C++ keyword ends
/// in an underscore (`operator_`).
namespace korvane::core {

/// An amount of credit, in minor units.
using Money = std::int64_t;

/// Money as a peer sends it, and otherwise a `Money`. The mapping reads a field of this kind by the money rule of
/// `core::asMoney`, so that a fraction, a sign, a text or an amount beyond 2^53 - 1 is no amount, and the field keeps
/// its default.
struct Amount {
    Money value = 0;

    constexpr Amount() = default;
    constexpr Amount(Money money) : value(money) {}
    constexpr operator Money() const { return value; }
};

using Json = nlohmann::json;

/// A piece of JSON that a record carries as it came. Null when absent.
using SharedJson = std::shared_ptr<const Json>;

} // namespace korvane::core
