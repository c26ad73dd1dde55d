#pragma once

namespace korvane::bingoGame {

/// The state of a number game's extra game. No game has one, so it holds nothing.
class BingoExtraGameModel {};

} // namespace korvane::bingoGame
