#pragma once

#include "core/Record.hpp"
#include "game/model/vo/Point.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

struct PayLineAnimationMode {
    static constexpr std::string_view ANIMATE_SYMBOLS_THEN_SHOW_ALL = "animateSymbolsAndThenShowAll";
    static constexpr std::string_view ANIMATE_AND_SHOW_ONE_AT_A_TIME = "animateAndShowOneAtATime";
};

struct PayLineDelayType {
    static constexpr std::string_view SYMBOL = "symbolDelay";
    static constexpr std::string_view POP_UP = "popUpDelay";
};

/// How one pay line is drawn, in design units.
struct PayLineUIVO {
    std::string texture;
    PointVO position;
    std::string color; // "0xRRGGBB" or decimal
    std::vector<PointVO> lineTo;
    double thickness = 0;
    double alpha = 1;
};
BOOST_DESCRIBE_STRUCT(PayLineUIVO, (), (texture, position, color, lineTo, thickness, alpha))

/// How long one symbol's wins animate, or its pop-up stays.
struct PayLineDelayVO {
    std::string type; // a PayLineDelayType
    std::string name; // the server's symbol id
    double symbolAnimationDuration = 0;
    /// A regular line with fewer symbols keeps the default time.
    int minimumSymbolCount = -1;
};
BOOST_DESCRIBE_STRUCT(PayLineDelayVO, (), (type, name, symbolAnimationDuration, minimumSymbolCount))

/// The `payLines` block of a slot game's configuration. Times are in seconds.
struct PayLinesConfigVO {
    std::vector<PayLineUIVO> payLines; // by line index
    double noBoxPayLineDuration = 0;
    double symbolAnimationDuration = 0;
    std::vector<PayLineDelayVO> delays;
    std::string type; // a PayLineAnimationMode
    bool boxActive = false;
};
BOOST_DESCRIBE_STRUCT(PayLinesConfigVO, (),
                      (payLines, noBoxPayLineDuration, symbolAnimationDuration, delays, type, boxActive))

} // namespace korvane::game
