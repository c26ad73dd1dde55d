#pragma once

#include "platform/Device.hpp"
#include "platform/standIn/StandInBilling.hpp"
#include "platform/standIn/StandInSocialNetwork.hpp"

namespace korvane::platform {

/// What takes the place of the social network and the store on a device that has neither.
struct StandIns {
    StandIns(Inbox& inbox, IFiles& files, core::Logger& logger, const core::IWallClock& clock,
             std::string_view storeAddress)
        : socialNetwork(inbox, storeAddress), billing(inbox, files, logger, clock) {}

    void plugInto(Device& device) {
        device.socialNetwork = &socialNetwork;
        device.billing = &billing;
    }

    StandInSocialNetwork socialNetwork;
    StandInBilling billing;
};

} // namespace korvane::platform
