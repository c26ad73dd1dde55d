#pragma once

#include "social/command/Forward.hpp"

namespace korvane::social {

struct FacebookFriendsDataReceivedCommand {
    const FacebookFriendVOs& friends;
    FacebookModel& model;
    SocialService& social;

    void execute() const;
};

struct UpdateFacebookModelWithScoresDataCommand {
    const FacebookScoresVO& scores;
    FacebookModel& model;

    void execute() const;
};

/// Opens the score board on the friends held, and fetches them afresh.
struct ScoreBoardClickedCommand {
    lobby::NotificationModel& notifications;
    IFacebookService& facebook;
    core::Logger& logger;

    void execute() const;
};

/// Nothing is published: the friends' scores are their balances on the game server.
struct UpdateFacebookScoresCommand {
    const net::BalanceVO& balance;

    void execute() const {}
};

/// The button leads nowhere.
struct LikeUsClickedCommand {
    void execute() const {}
};

} // namespace korvane::social
