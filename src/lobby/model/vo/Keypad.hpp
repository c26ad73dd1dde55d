#pragma once

#include "core/Record.hpp"

namespace korvane::lobby {

struct KeypadVO {
    std::string key; // the pressed key's label
};
BOOST_DESCRIBE_STRUCT(KeypadVO, (), (key))

} // namespace korvane::lobby
