/*
 * Gates the rewarded social actions by date and passes their results to the server and the lobby.
 * A click on invite or share first asks RewardReadyGuard; a completed action reports its time to
 * SocialService; dates from the server go into the model, where the guard reads them at the next
 * click.
 */
#include "social/command/Rewards.hpp"

#include "core/CommandMap.hpp"
#include "core/Logger.hpp"
#include "core/Text.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/Messages.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "social/model/FacebookModel.hpp"
#include "social/service/FacebookService.hpp"
#include "social/service/SocialService.hpp"

namespace korvane::social {

void ShowPopUpFreeCoinsClickedCommand::execute() const {
    logger.debug("Executing: showPopUpFreeCoins command...");
    notifications.showPopUpFreeCoins();
}

bool RewardReadyGuard::approve() const {
    if (!readyFrom)
        return true;
    const core::Instant now = clock.now();
    logger.debug("It is {}, and the reward is ready from {}", core::utcText(now), core::utcText(*readyFrom));
    // Strictly later: at the very instant of the date the player still waits, with a notice of 0
    // hours and 0 minutes.
    if (*readyFrom < now)
        return true;

    // Hours are not wrapped into days and seconds are dropped: 30 h 5 min 40 s left puts 30 and 5
    // into the text.
    const std::chrono::hh_mm_ss left(*readyFrom - now);
    std::string notice = locale.getMessage(lobby::LobbyMessageID::POST_ON_WALL_READY);
    notice = core::replacedFirst(notice, lobby::LobbyMessageWildChar::HOURS, std::to_string(left.hours().count()));
    notice = core::replacedFirst(notice, lobby::LobbyMessageWildChar::MINUTES, std::to_string(left.minutes().count()));
    notifications.showNotificationMessage(notice);
    return false;
}

void InviteFriendsClickedCommand::execute() const {
    // On refusal the guard has already shown the wait, so nothing more is done here.
    if (commands.approves<RewardReadyGuard>(model.inviteFriendReadyFromDate))
        facebook.inviteFriends(model.getFriendsForInvite());
}

void ShareOnWallClickedCommand::execute() const {
    logger.debug("Executing: ShareOnWallClickedCommand Button clicked...");
    if (commands.approves<RewardReadyGuard>(model.postOnWallReadyFromDate))
        facebook.shareOnWall();
}

void FacebookInviteFriendsDataReceivedCommand::execute() const {
    social.inviteFriendsCreditUpdate(clock.now());
}

void FacebookShareOnWallDataReceivedCommand::execute() const {
    // Uses the time at which the dialog completed, while an invitation is stamped when its command
    // runs.
    social.postOnWallCreditUpdate(share.date);
}

void SocialCreditObjectReceivedCommand::execute() const {
    // By now the player may be in a game, which takes it as it takes any deposit.
    newBalance.dispatch({.balance = credit.creditAmount});
    if (credit.closesBoxes)
        showNotification.dispatch({.display = false});
}

void UpdateFacebookModelWithSocialDataCommand::execute() const {
    const auto update = [](std::optional<core::Instant>& stored, const std::optional<std::string>& text) {
        // Only a text that parses overwrites, so a reply can move a date but never clear it.
        if (const auto date = core::parseIso8601(text.value_or("")))
            stored = date;
    };
    update(model.postOnWallReadyFromDate, data.postOnWallReadyFromDate);
    update(model.inviteFriendReadyFromDate, data.inviteFriendReadyFromDate);
    update(model.dailyBonusAvailableOn, data.dailyBonusAvailableOn);
    update(model.periodicBonusAvailableOn, data.periodicBonusAvailableOn);
}

void CollectBonusClickedCommand::execute() const {
    logger.debug("Executing: CollectBonusClickedCommand Button clicked...");
}

} // namespace korvane::social
