#pragma once

#include "social/model/vo/Facebook.hpp"

#include <map>

namespace korvane::lobby {
struct FriendsUpdated;
}

namespace korvane::social {

/// What is known of the player on the social network, and when the server rewards them again.
class FacebookModel {
public:
    explicit FacebookModel(lobby::FriendsUpdated& friendsUpdated) : _friendsUpdated(friendsUpdated) {}

    bool sessionOpened = false;
    /// The score board waits for the permission to publish.
    bool scoreBoardPending = false;
    core::SharedJson accessToken;
    core::SharedJson profile;
    std::optional<FacebookAPILoginResponseVO> loginResponse;

    std::optional<core::Instant> postOnWallReadyFromDate;
    std::optional<core::Instant> inviteFriendReadyFromDate;
    std::optional<core::Instant> periodicBonusAvailableOn;
    std::optional<core::Instant> dailyBonusAvailableOn;

    /// Null before the first friends reply.
    const SharedFriends& friendsVOS() const { return _friends; }
    /// Writes the scores held into the friends, and raises `FriendsUpdated`.
    void addFriends(SharedFriends friends);
    /// Changes the friends in place, and raises nothing.
    void addScores(FacebookScoresVO scores);
    std::vector<std::string> getFriendsForInvite() const;

    /// Names that the list lacks keep their status.
    void setPermissionsVOs(const std::vector<FacebookPermissionVO>& permissions);
    /// "unknown" for a name that was never received.
    std::string getPermissionStatus(std::string_view permission) const;

    /// Forgets the player. Whoever still holds the friends keeps them.
    void destroy();

private:
    void applyScores();

    lobby::FriendsUpdated& _friendsUpdated;
    SharedFriends _friends;
    std::optional<FacebookScoresVO> _scores;
    std::map<std::string, FacebookPermissionVO, std::less<>> _permissions;
};

} // namespace korvane::social
