#pragma once

#include "core/Record.hpp"

namespace korvane::lobby {

/// The running game's balance.
struct BalanceUpdatedVO {
    core::Money balance = 0;
    bool play = false;
};
BOOST_DESCRIBE_STRUCT(BalanceUpdatedVO, (), (balance, play))

} // namespace korvane::lobby
