#pragma once

#include "core/Record.hpp"

namespace korvane::net {

struct HTTPDataReceivedVO {
    core::SharedJson data;
    bool responseReceived = true;
    std::string code;
};

/// An HTTP request started, with its path, or ended.
struct HTTPServiceActiveVO {
    bool active = false;
    std::string suffix;
};
BOOST_DESCRIBE_STRUCT(HTTPServiceActiveVO, (), (active, suffix))

} // namespace korvane::net
