#pragma once

#include "core/Record.hpp"

#include <string>
#include <vector>

namespace korvane::game {

/// A test code: members for the next game request's `data`, to which only the server gives a meaning.
struct TargetCodeVO {
    std::string shortcut; // typed while Control is held
    core::SharedJson data;
};
BOOST_DESCRIBE_STRUCT(TargetCodeVO, (), (shortcut, data))

struct TargetedCodesVO {
    std::vector<TargetCodeVO> codes;
};
BOOST_DESCRIBE_STRUCT(TargetedCodesVO, (), (codes))

} // namespace korvane::game
