#pragma once

#include <string>
#include <string_view>

namespace korvane::sandbox {

class Sandbox;

inline constexpr std::string_view CONSOLE_HELP = R"(Type one of these to send a push:
  credit AMOUNT [ACCOUNT]   add to a balance (minor units, also negative); by default the latest player's
  message TITLE | TEXT      show a message
  switch NAME on|off        canLogin, canPlayGame, canPlayGamble or canEnterStore
  disable                   close the casino; "switch canEnterStore on" opens it again
  logout                    force a logout
  timeout                   give up on the awaited spin or draw
  push COMMAND [JSON]       any other push, with that data
or to steer the play:
  force OUTCOME             decide the next spin or draw: loss, bigWin, freeSpins, ...
  roundids game|round       show one id for all of a game's rounds, or one for each round)";

/// Carries out one line typed by whoever runs the sandbox, and returns what to tell them. A bad line changes nothing.
std::string runConsoleLine(Sandbox& sandbox, const std::string& line);

} // namespace korvane::sandbox
