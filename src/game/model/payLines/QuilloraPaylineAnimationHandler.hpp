#pragma once

#include "game/model/payLines/PaylineAnimationHandler.hpp"

namespace korvane::game {

/// Animates each line's symbols in turn, then shows all lines together, then at most two special wins.
class QuilloraPaylineAnimationHandler final : public PaylineAnimationHandler {
public:
    using PaylineAnimationHandler::PaylineAnimationHandler;

    void animate(const std::vector<PayLineVO>& result, bool extraScatter = false, bool isFreeSpin = false) override;
    /// This presentation always runs to its end.
    void stopPaylines(bool = false) override {}

private:
    void addAllLines(PayLineTimeline& timeline, const std::vector<PayLineVO>& lines, bool doublerAhead) const;
    /// Clears `doublerAhead` once the doubler is presented.
    void addSpecial(PayLineTimeline& timeline, const PayLineVO& line, bool& doublerAhead) const;
};

} // namespace korvane::game
