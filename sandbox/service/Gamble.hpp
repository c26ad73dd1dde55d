#pragma once

#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

/// Stakes a slot round's open win on red or black, double or nothing. A resumed gamble may be started again.
Json startGamble(Call& call);
Json chooseColour(Call& call);
/// Takes half of the staked win to the credits, and goes on with the rest.
Json takeHalf(Call& call);
Json collectGamble(Call& call);
/// The player lets the offer pass and keeps the win.
Json declineGamble(Call& call);

} // namespace korvane::sandbox
