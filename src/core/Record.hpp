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

using Json = nlohmann::json;

/// A piece of JSON that a record carries as it came. Null when absent.
using SharedJson = std::shared_ptr<const Json>;

} // namespace korvane::core
