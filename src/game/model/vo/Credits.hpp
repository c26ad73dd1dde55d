#pragma once

#include "core/Record.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// Which keys a paid spin's request carries. The stake is the bet per line times the lines in both.
struct BetType {
    static constexpr std::string_view BET_PER_LINE = "betPerLine";
    static constexpr std::string_view TOTAL_BET = "totalBet";
};

/// The direction of a selector. A bet selector without one cycles through the affordable bets.
struct SelectorType {
    static constexpr std::string_view INCREASE = "increase";
    static constexpr std::string_view DECREASE = "decrease";
};

struct LinesClickedType {
    static constexpr std::string_view CIRCULAR = "circular";
    static constexpr std::string_view INCREASE = SelectorType::INCREASE;
    static constexpr std::string_view DECREASE = SelectorType::DECREASE;
    /// A touch on a line-number holder.
    static constexpr std::string_view DIRECT = "direct";
};

struct PayLineHolderType {
    /// A touch shows or hides the holder's lines.
    static constexpr std::string_view BET_PER_LINE = "betPerLine";
    /// A touch selects the lines up to the holder's first.
    static constexpr std::string_view LINE_NUMBER = "lineNumber";
};

struct BetClickedVO {
    std::string type; // a SelectorType, or empty
};
BOOST_DESCRIBE_STRUCT(BetClickedVO, (), (type))

struct LinesClickedVO {
    std::string type; // a LinesClickedType
    std::vector<int> holderPayLines;
};
BOOST_DESCRIBE_STRUCT(LinesClickedVO, (), (type, holderPayLines))

struct BetVO {
    core::Money betPerLine = 0;
    core::Money totalBet = 0;
    int numberOfLines = 0;
};
BOOST_DESCRIBE_STRUCT(BetVO, (), (betPerLine, totalBet, numberOfLines))

struct LinesSelectedVO {
    int linesSelected = 0;
};
BOOST_DESCRIBE_STRUCT(LinesSelectedVO, (), (linesSelected))

struct NoMoreCreditsVO {
    bool noMoreCredits = false; // false: play is possible again
};
BOOST_DESCRIBE_STRUCT(NoMoreCreditsVO, (), (noMoreCredits))

} // namespace korvane::game
