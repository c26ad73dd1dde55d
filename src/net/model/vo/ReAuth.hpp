/*
 * Describes the reply to a reconnect as nested records, with ReAuthVO at the top and its optional
 * parts below. Each record is followed by a list of its members, through which generic code can
 * reach them by name.
 */
#pragma once

#include "core/Record.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::game {
// Declared only, which is enough for a shared_ptr member; code that looks into the bet needs the
// full type.
struct BetVO;
}

namespace korvane::net {

struct ReAuthCreditsObjectVO {
    core::Amount credits;
    core::Amount totalWin;
};
BOOST_DESCRIBE_STRUCT(ReAuthCreditsObjectVO, (), (credits, totalWin))

struct ReAuthResumeObjectVO {
    std::shared_ptr<const game::BetVO> bet;
    std::string gsid;
};
BOOST_DESCRIBE_STRUCT(ReAuthResumeObjectVO, (), (bet, gsid))

struct ReAuthResponseVO {
    // Empty when absent, so test each optional part before reading it.
    std::optional<ReAuthCreditsObjectVO> creditsObject;
    core::SharedJson randoms;
    std::optional<ReAuthResumeObjectVO> resumeObject;
    std::optional<SystemConfigVO> systemCfg;
};
BOOST_DESCRIBE_STRUCT(ReAuthResponseVO, (), (creditsObject, randoms, resumeObject, systemCfg))

struct ReAuthTokenObjectVO {
    std::string deviceToken;
    std::string gameToken;
    std::string userToken;
};
BOOST_DESCRIBE_STRUCT(ReAuthTokenObjectVO, (), (deviceToken, gameToken, userToken))

/// The `data` of a "/reconnect" reply.
struct ReAuthVO {
    std::optional<ReAuthResponseVO> response;
    std::string gsid;
    std::optional<ReAuthTokenObjectVO> tokenObject;
};
BOOST_DESCRIBE_STRUCT(ReAuthVO, (), (response, gsid, tokenObject))

} // namespace korvane::net
