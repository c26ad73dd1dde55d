/*
 * Joins friends and scores, which arrive separately and in either order: each arrival is stored,
 * and applyScores writes the scores once both are held. Friends are changed through the shared
 * list, so other holders see new scores without a signal.
 */
#include "social/model/FacebookModel.hpp"

#include "lobby/signal/SocialEvents.hpp"

namespace korvane::social {

void FacebookModel::addFriends(SharedFriends friends) {
    _friends = std::move(friends);
    // Before the signal, so listeners do not read a fresh list with its scores unfilled.
    applyScores();
    _friendsUpdated.dispatch(_friends);
}

void FacebookModel::addScores(FacebookScoresVO scores) {
    _scores = std::move(scores);
    applyScores();
}

std::vector<std::string> FacebookModel::getFriendsForInvite() const {
    return idsOf(_friends);
}

void FacebookModel::setPermissionsVOs(const std::vector<FacebookPermissionVO>& permissions) {
    for (const FacebookPermissionVO& permission : permissions)
        _permissions[permission.permission] = permission;
}

std::string FacebookModel::getPermissionStatus(std::string_view permission) const {
    const auto found = _permissions.find(permission);
    return found != _permissions.end() ? found->second.status : "unknown";
}

void FacebookModel::destroy() {
    sessionOpened = false;
    accessToken = profile = nullptr;
    loginResponse.reset();
    postOnWallReadyFromDate = inviteFriendReadyFromDate = std::nullopt;
    periodicBonusAvailableOn = dailyBonusAvailableOn = std::nullopt;
    _friends.reset();
    _scores.reset();
    _permissions.clear();
}

void FacebookModel::applyScores() {
    if (!_friends || !_scores)
        return;
    // A friend without an entry is set to 0, even if an earlier score was there.
    for (FacebookFriendVO& person : *_friends)
        person.score = _scores->getScoreForID(person.id);
}

} // namespace korvane::social
