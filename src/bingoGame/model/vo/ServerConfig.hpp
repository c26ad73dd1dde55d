#pragma once

#include "core/Record.hpp"

#include <map>
#include <string>
#include <vector>

namespace korvane::bingoGame {

/// Far above the range of any real game. The views make an object for each number.
inline constexpr int MAX_NUMBERS = 1000;

struct BingoPayVO {
    core::Money bingoPay = 0; // as a multiple of the total bet
    bool isBingoExtra = false;
    int numberOfBalls = 0; // the hits that it takes
};
BOOST_DESCRIBE_STRUCT(BingoPayVO, (), (bingoPay, isBingoExtra, numberOfBalls))

/// Element k - 1 holds the pays for k picks, under their hit counts as texts.
using BingoPays = std::vector<std::map<std::string, BingoPayVO>>;

/// The rules of a number game, as the server's init or resume reply gives them.
struct BingoServerConfigVO {
    core::Money bingoMinBet = 0;
    core::Money bingoMaxBet = 0;
    core::Money bingoBetStep = 0;
    int bingoPlayerMinDrawNumbers = 0; // how many numbers the player picks
    int bingoPlayerMaxDrawNumbers = 0;
    int bingoServerDrawNumbers = 0; // how many are drawn, of how many
    int bingoServerTotalNumbers = 0;
    core::Money bingoServerMaxWin = 0;
    int powerMultiplier = 0; // 0 without a power ball
    bool gameEnable = false;
    BingoPays bingoPays;
    std::string bingoID;
    std::string bingoName;
    bool bingoBonus = false;
    std::string bingoBonusGame;
    int bingoServerExtraNumbers = 0;
};
BOOST_DESCRIBE_STRUCT(BingoServerConfigVO, (),
                      (bingoMinBet, bingoMaxBet, bingoBetStep, bingoPlayerMinDrawNumbers, bingoPlayerMaxDrawNumbers,
                       bingoServerDrawNumbers, bingoServerTotalNumbers, bingoServerMaxWin, powerMultiplier, gameEnable,
                       bingoPays, bingoID, bingoName, bingoBonus, bingoBonusGame, bingoServerExtraNumbers))

/// What the pay table is to show.
struct UpdateBingoPaysVO {
    std::vector<BingoPayVO> bingoPayVOs; // most hits first; empty for a pick count without pays
    core::Money totalBet = 0;
    int selectedButtonsCount = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateBingoPaysVO, (), (bingoPayVOs, totalBet, selectedButtonsCount))

} // namespace korvane::bingoGame
