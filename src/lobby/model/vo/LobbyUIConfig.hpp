#pragma once

#include "core/Record.hpp"
#include "lobby/model/vo/UISettings.hpp"
#include "ui/model/vo/UILayer.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::lobby {

/// The layers of one box.
struct UINotificationVO {
    std::string name;
    std::vector<ui::UILayerVO> notificationUI;
};
BOOST_DESCRIBE_STRUCT(UINotificationVO, (), (name, notificationUI))

/// The lobby's screens and boxes.
struct LobbyUIConfigVO {
    std::vector<korvane::ui::UILayerVO> lobby;
    std::vector<korvane::ui::UILayerVO> gameMenu;
    std::vector<UINotificationVO> notification;
    UISettingsVO ui;
    std::vector<korvane::ui::UILayerVO> depositor;

    /// The layers of the first box of that name. Throws when there is none.
    const std::vector<korvane::ui::UILayerVO>& getNotification(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(LobbyUIConfigVO, (), (lobby, gameMenu, notification, ui, depositor))

/// The progress bar shown while a game loads.
struct PreloaderVO {
    std::string game; // a game id, or "default"
    std::string textureBg;
    std::string textureIndicator;
    ui::PositionVO position;
};
BOOST_DESCRIBE_STRUCT(PreloaderVO, (), (game, textureBg, textureIndicator, position))

struct LobbyPreloaderVO {
    std::vector<PreloaderVO> preloader;
};
BOOST_DESCRIBE_STRUCT(LobbyPreloaderVO, (), (preloader))

struct DisplayObjectVO {
    std::string x;
    std::string y;
    std::string width;
};
BOOST_DESCRIBE_STRUCT(DisplayObjectVO, (), (x, y, width))

struct LobbyDisplayErrorUIVO {
    DisplayObjectVO border;
    DisplayObjectVO textField;
};
BOOST_DESCRIBE_STRUCT(LobbyDisplayErrorUIVO, (), (border, textField))

} // namespace korvane::lobby
