#pragma once

#include "bingoGame/model/vo/ServerConfig.hpp"
#include "game/model/vo/GameConfig.hpp"

#include <memory>
#include <optional>

namespace korvane::ui {
struct UIConfigVO;
}

namespace korvane::bingoGame {

/// The configuration of the running number game: its rules from the server, its screen and its pace from the pack.
class BingoConfigModel {
public:
    std::optional<BingoServerConfigVO> serverConfig;
    std::shared_ptr<ui::UIConfigVO> uiConfig;
    /// Stays until the next game replaces it.
    game::GameConfigVO gameConfig;

    void destroy() {
        serverConfig.reset();
        uiConfig.reset();
    }
};

} // namespace korvane::bingoGame
