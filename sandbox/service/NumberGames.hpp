/*
 * Declares the number game handlers; a null result, as after a collect or exit, sends no reply.
 */
#pragma once

#include "sandbox/service/House.hpp"

namespace korvane::sandbox {

Json initNumberGame(Call& call);
Json resumeNumberGame(Call& call);
Json paidDraw(Call& call);
Json freeDraw(Call& call);
Json collectDraw(Call& call);
Json exitNumberGame(Call& call);

} // namespace korvane::sandbox
