#pragma once

#include "core/Scope.hpp"
#include "lobby/signal/SocialEvents.hpp"

namespace korvane::core {
class CommandMap;
class Logger;
} // namespace korvane::core

namespace korvane::platform {
class SocialNetwork;
struct SocialOutcome;
} // namespace korvane::platform

namespace korvane::lobby {
struct Config;
}

namespace korvane::social {

/// The one gateway to the social network. It never talks to the game server; every result leaves as a lobby event.
class IFacebookService {
public:
    virtual ~IFacebookService() = default;

    virtual bool isSupported() const = 0;
    virtual void init() = 0;
    virtual void getCurrentPermissions() = 0;
    /// The first page of them.
    virtual void getFriends() = 0;
    /// An error or a cancel raises nothing, and reveals the start screen.
    virtual void login() = 0;
    virtual void shareOnWall() = 0;
    /// The dialog offers friends of its own choice. The friends are fetched afresh whatever its outcome.
    virtual void inviteFriends(const std::vector<std::string>& friendsForInvite) = 0;
    /// Nothing that was asked before is heard of afterwards.
    virtual void logout() = 0;
    virtual void requestLoginData() = 0;
    virtual void requestPublishPermission() = 0;
};

class FacebookService final : public IFacebookService {
public:
    FacebookService(platform::SocialNetwork& network, const lobby::Config& config, const core::IWallClock& clock,
                    core::CommandMap& commands, core::Logger& logger, lobby::FacebookSessionOpened& sessionOpened,
                    lobby::FacebookLoginDataReceived& loginDataReceived,
                    lobby::FacebookPermissionsDataReceived& permissionsReceived,
                    lobby::FacebookFriendsDataReceived& friendsReceived,
                    lobby::FacebookInviteFriendsDataReceived& invited, lobby::FacebookShareOnWallDataReceived& shared);

    bool isSupported() const override;
    void init() override;
    void getCurrentPermissions() override;
    void getFriends() override;
    void login() override;
    void shareOnWall() override;
    void inviteFriends(const std::vector<std::string>& friendsForInvite) override;
    void logout() override;
    void requestLoginData() override;
    void requestPublishPermission() override;

private:
    using Outcome = platform::SocialOutcome;
    using Handler = void (FacebookService::*)(const Outcome&);

    std::function<void(const Outcome&)> await(core::Scope& scope, Handler handler);
    /// For a dialog: an earlier one of its kind is no longer heard.
    std::function<void(const Outcome&)> awaitOnly(core::Scope& scope, Handler handler);
    /// Logs a request that has failed, or whose reply lacks the value at `path`.
    bool succeeded(const Outcome& outcome, std::string_view path) const;

    void onSession(const Outcome& outcome);
    void onProfile(const Outcome& outcome);
    void onPermissions(const Outcome& outcome);
    void onFriends(const Outcome& outcome);
    void onInvite(const Outcome& outcome);
    void onShare(const Outcome& outcome);
    void onPublishPermission(const Outcome& outcome);

    platform::SocialNetwork& _network;
    const lobby::Config& _config;
    const core::IWallClock& _clock;
    core::CommandMap& _commands;
    core::Logger& _logger;
    lobby::FacebookSessionOpened& _sessionOpened;
    lobby::FacebookLoginDataReceived& _loginDataReceived;
    lobby::FacebookPermissionsDataReceived& _permissionsReceived;
    lobby::FacebookFriendsDataReceived& _friendsReceived;
    lobby::FacebookInviteFriendsDataReceived& _invited;
    lobby::FacebookShareOnWallDataReceived& _shared;
    core::Scope _requests;
    core::Scope _opening;
    core::Scope _inviting;
    core::Scope _sharing;
    core::Scope _askingToPublish;
};

/// The social network offers nothing for the like-us button.
struct LikeUsService {};

} // namespace korvane::social
