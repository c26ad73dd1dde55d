#pragma once

#include "game/model/vo/PayLine.hpp"
#include "game/model/vo/PayLinesConfig.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::core {
class Logger;
}

namespace korvane::game {

/// How long the parts of a win presentation last, in seconds. A gap in the pack is logged and bridged.
class PayLineTiming {
public:
    PayLineTiming(core::Logger& logger, const PayLinesConfigVO& config, bool freeSpinPopUpActive);

    double symbolAnimationDuration;
    double noBoxPayLineDuration;
    bool boxActive;
    bool freeSpinPopUpActive;

    /// The symbol's own time if the line is long enough for it, else the default.
    double ofRegularLine(const PayLineVO& line) const;
    std::optional<double> findSymbol(std::string_view name) const;
    /// For a symbol that the pack must time; the default stands in.
    double ofSymbol(std::string_view name) const;
    /// For a pop-up that the pack must time; 0 stands in.
    double ofPopUp(std::string_view name) const;

private:
    using Delays = std::map<std::string, PayLineDelayVO, std::less<>>;

    double required(const Delays& delays, std::string_view type, std::string_view name, double fallback) const;

    core::Logger& _logger;
    Delays _symbols;
    Delays _popUps;
};

} // namespace korvane::game
