#pragma once

#include "core/WallClock.hpp"
#include "social/command/Forward.hpp"

namespace korvane::social {

struct ShowPopUpFreeCoinsClickedCommand {
    lobby::NotificationModel& notifications;
    core::Logger& logger;

    void execute() const;
};

/// Approves once the date has passed, or without one. Until then it tells the player how long to wait.
struct RewardReadyGuard {
    const std::optional<core::Instant>& readyFrom;
    const core::IWallClock& clock;
    const lobby::LobbyLocaleModel& locale;
    lobby::NotificationModel& notifications;
    core::Logger& logger;

    bool approve() const;
};

struct InviteFriendsClickedCommand {
    const FacebookModel& model;
    IFacebookService& facebook;
    core::CommandMap& commands;

    void execute() const;
};

struct ShareOnWallClickedCommand {
    const FacebookModel& model;
    IFacebookService& facebook;
    core::CommandMap& commands;
    core::Logger& logger;

    void execute() const;
};

struct FacebookInviteFriendsDataReceivedCommand {
    SocialService& social;
    const core::IWallClock& clock;

    void execute() const;
};

struct FacebookShareOnWallDataReceivedCommand {
    const FacebookShareOnWallVO& share;
    SocialService& social;

    void execute() const;
};

/// Counts the balance to what the server says, and closes the boxes that would hide it.
struct SocialCreditObjectReceivedCommand {
    const SocialCreditVO& credit;
    lobby::NewBalanceReceived& newBalance;
    lobby::ShowNotification& showNotification;

    void execute() const;
};

/// Stores each date that can be read. One that is absent keeps its earlier value.
struct UpdateFacebookModelWithSocialDataCommand {
    const SocialDataVO& data;
    FacebookModel& model;

    void execute() const;
};

/// The server has no request for collecting a bonus.
struct CollectBonusClickedCommand {
    core::Logger& logger;

    void execute() const;
};

} // namespace korvane::social
