#pragma once

#include "core/Scope.hpp"
#include "game/model/vo/Bonus.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korvane::core {
class TweenClock;
}

namespace korvane::game {

struct BonusEnded;
struct BonusStarted;
struct GambleDelayExpired;
struct UpdateBonus;

/// The card gamble of the running game: the offer's timer, the stake and the timer of its end.
class BonusModel {
public:
    BonusModel(core::TweenClock& clock, BonusStarted& started, UpdateBonus& updated, BonusEnded& ended,
               GambleDelayExpired& delayExpired);

    BonusConfigVO config{.type = std::string(BonusType::GAMBLE)};
    /// A gamble that the server reported as unfinished, until the game picks it up.
    std::optional<ResumeBonusVo> resumeBonusVO;

    const std::string& type() const { return config.type; }
    double endBonusDelay() const { return config.endBonusDelay; }
    core::Money baseWin() const { return _stake.baseWin; }
    const std::vector<int>& history() const { return _stake.history; }
    /// From the gamble's last reply until the next gamble: its outcome is already in the pending balance.
    bool settled() const { return _settled; }

    void startGambleDelay(double askForGambleDelay);
    /// Ends the offer now.
    void onGambleDelay();
    void clearGambleDelay() { _offer.clear(); }

    void resumeBonus(ResumeBonusVo resume) { resumeBonusVO = std::move(resume); }
    void initBonus(core::Money baseWin, std::vector<int> history);
    void applyUpdateBonus(core::Money win, int random, std::vector<int> history, bool bonusEnded = false);
    /// Raises `BonusEnded` after the delay; 0 stands for `endBonusDelay`.
    void endBonus(double delay = 0);

    void destroy();

private:
    core::TweenClock& _clock;
    BonusStarted& _started;
    UpdateBonus& _updated;
    BonusEnded& _ended;
    GambleDelayExpired& _delayExpired;
    BonusStartedVO _stake;
    bool _settled = false;
    core::Scope _offer;
    core::Scope _ending;
};

} // namespace korvane::game
