#pragma once

#include <string_view>

namespace korvane::lobby {

/// The lobby's name where a game's id would stand, as in "lobbySoundConfig".
struct ComponentName {
    static constexpr std::string_view LOBBY = "lobby";
};

/// Ends of asset names, joined behind the component name or a game's id.
struct ConfigSuffix {
    static constexpr std::string_view SOUND_CONFIG_SUFFIX = "SoundConfig";
    static constexpr std::string_view TARGETED_CODES = "TargetedCodes";
    static constexpr std::string_view LOCALE = "Locale";
};

/// The end of a game locale's name.
struct LocaleSuffix {
    static constexpr std::string_view ENG = "+eng";
};

/// Names of the lobby's loaded assets.
struct LobbyAssetName {
    static constexpr std::string_view TEXTURE_ATLAS = "lobbyAtlas";
    static constexpr std::string_view CONFIG = "lobbyConfig";
    static constexpr std::string_view LOBBY_LOCALE = "lobbyLocale";
    static constexpr std::string_view REMOTE_FOLDER_INDEX = "folderIndex";
};

/// Keys and values of the local defaults store.
struct ApplicationServiceKey {
    static constexpr std::string_view LOBBY_SOUND_ENABLED = "lobbySoundEnabled";
    static constexpr std::string_view VALUE_TRUE = "true";
    static constexpr std::string_view VALUE_FALSE = "false";
    static constexpr std::string_view FACEBOOK = "facebook";
    static constexpr std::string_view FACEBOOK_AUTO_LOGIN_TRUE = "facebookAutoLoginTrue";
    static constexpr std::string_view FACEBOOK_AUTO_LOGIN_FALSE = "facebookAutoLoginFalse";
    static constexpr std::string_view POST_ON_WALL_LAST_DATE = "postOnWallLastDate";
    static constexpr std::string_view CLIENT_VERSION = "clientVersion";
};

/// Why a game pack could not be installed.
struct GameDownloadFailedError {
    static constexpr std::string_view DOWNLOAD_ERROR = "gameDownloadError";
    static constexpr std::string_view UNZIP_ERROR = "gameUnzipError";
    /// While downloading or unpacking, whichever it was.
    static constexpr std::string_view DISK_FULL = "gameDiskFull";
};

/// The two kinds of game.
struct GameType {
    static constexpr std::string_view BINGO_GAME = "bingoGame";
    static constexpr std::string_view SLOT_GAME = "slotGame";
};

/// Ids of known games. The lobby offers whatever its configuration lists.
struct GameName {
    static constexpr std::string_view QUILLORA = "quillora";
    static constexpr std::string_view BRISQEN = "brisqen";
    static constexpr std::string_view NEMBRILO = "nembrilo";
    static constexpr std::string_view GRELVAST = "grelvast";
    static constexpr std::string_view PAVONZI = "pavonzi";
    static constexpr std::string_view IDREVOL = "idrevol";
    static constexpr std::string_view LURVANTA = "lurvanta";
    static constexpr std::string_view FENWARRO = "fenwarro";
    static constexpr std::string_view TAMVORO = "tamvoro";
    static constexpr std::string_view CORVASSI = "corvassi";
    static constexpr std::string_view ARVELMO = "arvelmo";
};

/// What a login made of the user.
struct UserType {
    static constexpr std::string_view PLAYER = "player";
    static constexpr std::string_view DEPOSITOR = "depositorService";
    static constexpr std::string_view CASHIER = "cashier";
    static constexpr std::string_view OPERATOR = "operator";
};

/// What a device is used for.
struct DeviceType {
    static constexpr std::string_view GAME = "game";
};

/// The `type` of a winning entry in a spin reply.
struct LineWinType {
    static constexpr std::string_view REGULAR_WIN = "regularWin";
    static constexpr std::string_view FREE_SPIN_INSIDE_WIN = "freeSpinInsideWin";
    static constexpr std::string_view FREE_SPIN_INSIDE_WIN_EXPAND_SYMBOLS = "freeSpinInsideWin-expandedSpecialSymbol";
    static constexpr std::string_view FREE_SPIN = "freeSpinsWin";
    static constexpr std::string_view DOUBLER = "doublerWin";
};

/// The kinds of win that the presentation tells apart.
struct LineWin {
    static constexpr std::string_view NORMAL_WIN = "normalWin";
    static constexpr std::string_view FREE_SPIN = "freeSpinsWin";
    static constexpr std::string_view DOUBLER_WIN = "doublerWin";
};

/// The `type` of a layer's gesture.
struct GestureType {
    static constexpr std::string_view SWIPE_GESTURE = "swipeGesture";
    static constexpr std::string_view LONG_PRESS_GESTURE = "longPressGesture";
};

/// Where a layer's gesture is recognised.
struct GestureTarget {
    static constexpr std::string_view STAGE = "stage";
    static constexpr std::string_view RECTANGLE = "rectangle";
    static constexpr std::string_view DISPLAY_OBJECT = "displayObject";
    static constexpr std::string_view THIS = "this";
};

/// The `direction` of a layer's swipe.
struct GestureDirection {
    static constexpr std::string_view DOWN = "down";
};

/// Layers of the depositor's screen.
struct DepositorScreenLayerName {
    static constexpr std::string_view PIN_INPUT = "pinInput";
};

/// Notices about the connection.
struct LobbyNotificationName {
    static constexpr std::string_view CONNECTION_ERROR = "connectionError";
    static constexpr std::string_view CONNECTION_ESTABLISHED = "connectionEstablished";
};

} // namespace korvane::lobby
