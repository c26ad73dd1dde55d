#pragma once

#include "core/Record.hpp"
#include "core/WallClock.hpp"

#include <string_view>

namespace korvane::social {

/// The values of `FacebookSessionOpenedVO::sessionInfo`.
struct FacebookSession {
    static constexpr std::string_view OPENED = "facebookapi:session:opened";
    static constexpr std::string_view INFO = "facebookapi:session:info";
    static constexpr std::string_view OPEN_DISABLED = "facebookapi:session:open:disabled";
    static constexpr std::string_view CLOSED = "facebookapi:session:closed";
};

struct FacebookPermission {
    static constexpr std::string_view PUBLISH_ACTIONS = "publish_actions";
    static constexpr std::string_view GRANTED = "granted";
};

struct FacebookSessionOpenedVO {
    std::string sessionInfo; // the name of the outcome
    core::SharedJson accessToken;
    core::SharedJson profile;
};
BOOST_DESCRIBE_STRUCT(FacebookSessionOpenedVO, (), (sessionInfo))

/// The player's profile, as the server's social login needs it. What the profile lacks is sent as null.
struct FacebookAPILoginResponseVO {
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> gender;
    std::optional<std::string> email;
    std::optional<std::string> facebookId;
    std::optional<std::string> facebookName;
    std::optional<std::string> facebookPicture;
    std::optional<std::string> facebookLocale;
    std::optional<std::string> facebookTimezone;
    std::optional<std::string> facebookUpdatedTime;
    std::optional<std::string> facebookToken; // never leaves the client
};

struct FacebookPermissionVO {
    std::string permission;
    std::string status;
};
BOOST_DESCRIBE_STRUCT(FacebookPermissionVO, (), (permission, status))

struct FacebookPermissionsVOs {
    std::vector<FacebookPermissionVO> permissionsVector;
};

struct FacebookPictureDataVO {
    double height = 0;
    double width = 0;
    bool is_silhouette = false;
    std::string url;
};
BOOST_DESCRIBE_STRUCT(FacebookPictureDataVO, (), (height, width, is_silhouette, url))

struct FacebookPictureVO {
    FacebookPictureDataVO data;
};
BOOST_DESCRIBE_STRUCT(FacebookPictureVO, (), (data))

struct FacebookFriendVO {
    std::string id;
    std::string name;
    core::Money score = 0;
    FacebookPictureVO picture;

    /// Empty for a friend without a picture.
    const std::string& pictureURL() const { return picture.data.url; }
    /// The score as text; "/" for none.
    std::string scoreGetter() const { return score == 0 ? "/" : std::to_string(score); }
};
BOOST_DESCRIBE_STRUCT(FacebookFriendVO, (), (id, name, score, picture))

/// One list for the model, which changes the scores in place, and for all who show it. Null when none is known.
using SharedFriends = std::shared_ptr<std::vector<FacebookFriendVO>>;

std::vector<std::string> idsOf(const SharedFriends& friends);

struct FacebookFriendVOs {
    SharedFriends facebookFriendsVOs;
};

struct FacebookInviteFriendsVO {};

struct FacebookShareOnWallVO {
    core::Instant date; // when the dialog completed
};

struct FacebookScoreUserVO {
    std::string id;
    std::string name;
};

/// A score as the social network itself would keep it.
struct FacebookScoreVO {
    core::Money score = 0;
    FacebookScoreUserVO user;
};

/// The server's scores, keyed by friend id.
struct FacebookScoresVO {
    core::SharedJson data;

    /// The friend's `creditAmount`; 0 for an unknown id.
    core::Money getScoreForID(std::string_view id) const;
};

} // namespace korvane::social
