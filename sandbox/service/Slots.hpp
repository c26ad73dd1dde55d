/*
 * Declares the slot handlers that the route table maps to commands.
 */
#pragma once

#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

Json initSlot(Call& call);
Json resumeSlot(Call& call);
Json paidSpin(Call& call);
Json freeSpin(Call& call);
Json exitSlot(Call& call);

} // namespace korvane::sandbox
