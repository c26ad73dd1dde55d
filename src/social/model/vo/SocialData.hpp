#pragma once

#include "core/Record.hpp"

namespace korvane::social {

/// The `social` object of a hello or deposit reply. The dates are ISO 8601 texts.
struct SocialDataVO {
    std::optional<std::string> inviteFriendReadyFromDate;
    std::optional<std::string> periodicBonusAvailableOn;
    std::optional<std::string> postOnWallReadyFromDate;
    std::optional<std::string> dailyBonusAvailableOn;
    std::optional<double> level;
    std::optional<double> score;
    std::optional<double> nextLevel;
};
BOOST_DESCRIBE_STRUCT(SocialDataVO, (),
                      (inviteFriendReadyFromDate, periodicBonusAvailableOn, postOnWallReadyFromDate,
                       dailyBonusAvailableOn, level, score, nextLevel))

/// The `creditChanged` object of a deposit reply.
struct SocialCreditVO {
    core::Amount amountAdded;
    core::Amount creditAmount; // the balance after the deposit
    core::Amount totalDeposit;
    /// False for a purchase sent at a hello reply, whose resume offer must stay up.
    bool closesBoxes = true;
};
BOOST_DESCRIBE_STRUCT(SocialCreditVO, (), (amountAdded, creditAmount, totalDeposit))

} // namespace korvane::social
