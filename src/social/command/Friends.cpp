/*
 * Feeds friends and scores into the model, and shows the score board before fresh friends are
 * asked for.
 */
#include "social/command/Friends.hpp"

#include "core/Logger.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "social/model/FacebookModel.hpp"
#include "social/service/FacebookService.hpp"
#include "social/service/SocialService.hpp"

namespace korvane::social {

void FacebookFriendsDataReceivedCommand::execute() const {
    model.addFriends(friends.facebookFriendsVOs);
    // addFriends has already raised FriendsUpdated by now, so listeners first see the scores held
    // earlier.
    social.getScores(friends.facebookFriendsVOs);
}

void UpdateFacebookModelWithScoresDataCommand::execute() const {
    model.addScores(scores);
}

void ScoreBoardClickedCommand::execute() const {
    logger.debug("Executing: ScoreBoardClickedCommand Button clicked...");
    notifications.showPopUpScoreBoard();
    facebook.getFriends();
}

} // namespace korvane::social
