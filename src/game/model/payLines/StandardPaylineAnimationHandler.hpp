#pragma once

#include "game/model/payLines/PaylineAnimationHandler.hpp"

#include <string_view>

namespace korvane::game {

/// Presents one line at a time, with or without boxes, and then the special wins.
class StandardPaylineAnimationHandler final : public PaylineAnimationHandler {
public:
    static constexpr std::string_view EXTRA_SCATTER_INTRO_DELAY_NAME = "specialSymbolIntro";
    static constexpr std::string_view EXTRA_SCATTER_DURATION_DELAY_NAME = "specialSymbolDuration";
    /// Times the wins of the series' special symbol, whichever that is.
    static constexpr std::string_view SPECIAL_SYMBOL_DELAY_NAME = "X";

    using PaylineAnimationHandler::PaylineAnimationHandler;

    void animate(const std::vector<PayLineVO>& result, bool extraScatter = false, bool isFreeSpin = false) override;
    /// A touch cannot skip a presentation that has special wins.
    void stopPaylines(bool clickForced = false) override;

private:
    void addRegular(PayLineTimeline& timeline, const PayLineVO& line) const;
    /// Clears `doublerAhead` once the doubler is presented.
    void addSpecial(PayLineTimeline& timeline, const PayLineVO& line, bool extraScatter, bool isFreeSpin,
                    bool& doublerAhead) const;
    void addExtraScatterSequence(PayLineTimeline& timeline) const;
    double timeOfSpecial(const PayLineVO& line) const;

    bool _hasSpecialLines = false;
};

} // namespace korvane::game
