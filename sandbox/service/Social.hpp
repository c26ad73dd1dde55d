#pragma once

#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

/// Credits a purchase once for each transaction id, and a reward once for each waiting time. A repeat adds 0.
Json deposit(Call& call);
Json friendsScores(Call& call);

/// The player's level, and when the rewards can be claimed again.
Json socialData(const House& house, const Account& account);

} // namespace korvane::sandbox
