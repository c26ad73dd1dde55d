#pragma once

#include "core/Record.hpp"
#include "lobby/model/vo/LobbyLocale.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::game {

/// A game's locale file. Of two entries with one id the later is found; a missing id throws `std::out_of_range`.
struct GameLocaleVO {
    std::vector<lobby::MessageLocaleVO> infoStatus;
    std::vector<lobby::MessageLocaleVO> popUp;
    std::vector<lobby::MessageLocaleVO> display;
    std::string gameIDPrefix;

    const std::string& getInfoStatusMessageById(std::string_view id) const;
    const lobby::MessageLocaleVO& getInfoStatusMessageVOById(std::string_view id) const;
    const std::string& getGamePopUpMessageForID(std::string_view id) const;
    const std::string& getGameDisplayTextForID(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(GameLocaleVO, (), (infoStatus, popUp, display, gameIDPrefix))

struct MessageVO {
    std::string message;
};
BOOST_DESCRIBE_STRUCT(MessageVO, (), (message))

struct GameIDVO {
    std::string gameID;
};
BOOST_DESCRIBE_STRUCT(GameIDVO, (), (gameID))

} // namespace korvane::game
