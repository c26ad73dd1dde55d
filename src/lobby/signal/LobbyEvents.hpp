#pragma once

#include "core/Signal.hpp"
#include "lobby/model/vo/Balance.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "lobby/model/vo/Keypad.hpp"
#include "lobby/model/vo/LobbyConfig.hpp"
#include "net/model/vo/Session.hpp"

namespace korvane::lobby {

/// The lobby's loader finished its queue.
struct LobbyAssetsLoaded : core::Signal<> {};
/// The ratio, from 0 to 1, that either loader has loaded.
struct LobbyAssetLoadingProgress : core::Signal<double> {};
struct GameFoldersLoaded : core::Signal<GameFoldersVO> {};
/// Assets and theme are in. Raised once, just before `LobbyInitialized`.
struct InitializeViews : core::Signal<> {};
struct LobbyInitialized : core::Signal<> {};
struct ConfigureScreens : core::Signal<> {};
struct LocaleUpdated : core::Signal<> {};

struct ShowScreen : core::Signal<ShowScreenVO> {};
/// Shows or hides a notification or pop-up box.
struct ShowNotification : core::Signal<ShowNotificationVO> {};
/// A box was closed by its button; raised after the hide.
struct NotificationButtonClicked : core::Signal<> {};

/// A game became the current one.
struct StartGame : core::Signal<LobbyGameConfigVO> {};
struct GameDestroyed : core::Signal<> {};
/// The running game's balance changed.
struct BalanceUpdated : core::Signal<BalanceUpdatedVO> {};
/// The lobby's balance was set; raised at every step of a count too.
struct LobbyBalanceUpdated : core::Signal<net::BalanceVO> {};

struct GameClicked : core::Signal<GameClickedVO> {};
struct GameChosen : core::Signal<GameChosenVO> {};
struct GameDownloadRequested : core::Signal<GameDownloadVO> {};
struct GameDownloadConfirmed : core::Signal<> {};
/// From 0 to 0.8 while downloading, and on to 1 while unpacking.
struct GameDownloadProgress : core::Signal<GameDownloadProgressVO> {};
struct GameDownloadCompleted : core::Signal<GameDownloadVO> {};
struct GameDownloadFailed : core::Signal<GameDownloadFailedVO> {};
/// A download started, finished or failed.
struct GameListChanged : core::Signal<> {};
/// The menu turned to another page.
struct GameMenuScreenChanged : core::Signal<GameMenuScreenChangedVO> {};

struct InfoClicked : core::Signal<> {};
struct SettingsClicked : core::Signal<> {};
struct SendToServerClicked : core::Signal<> {};
struct SupportClicked : core::Signal<> {};
struct TermOfServiceClicked : core::Signal<> {};
struct PrivacyPolicyClicked : core::Signal<> {};
struct LobbySoundToggled : core::Signal<> {};
struct ClosePopUpClicked : core::Signal<> {};
struct KeypadPressed : core::Signal<KeypadVO> {};

} // namespace korvane::lobby
