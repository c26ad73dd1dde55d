/*
 * Files the lobby's events in the event registry, nearly all under one signal package, with three
 * exceptions at the end. The lists also hold connection, login, cashier, Facebook and store
 * events, whose commands are mapped in mapSessionCommands and mapSocialCommands. The calls pass
 * types and a package, never a written event name.
 */
#include "app/config/AppConfig.hpp"
#include "core/EventRegistry.hpp"
#include "lobby/signal/Events.hpp"

namespace korvane::app {

void AppConfig::nameLobbyEvents() const {
    using namespace lobby;
    // A view of a string literal, which lives as long as the program, so it stays valid after this
    // method has returned.
    constexpr std::string_view PACKAGE = "com.korvane.lobby.signal";

    // LoginDataRecieved is spelt this way in mapSessionCommands too; a rename has to change both
    // places together.
    events.add<SocketServiceConnected, SocketDisconnected, SocketDataReceived, NetworkStatusChanged,
               ConnectionStatusChanged, SocketReAuthed, DeviceTokenAvailable, LoginRequested, GuestLoginRequested,
               FacebookLoginRequested, LoginEnabled, LoginDataRecieved, DepositorLoginRequested, HelloAvailable,
               LogoutRequested, NewBalanceReceived, CanPlayGameModified, CasinoDisabled, LogoutRequestedFromServer,
               CashierPinRequested, PinReceived, HTTPServiceActive, HTTPDataReceived>(PACKAGE);
    events.add<LobbyAssetsLoaded, LobbyAssetLoadingProgress, GameFoldersLoaded, InitializeViews, LobbyInitialized,
               ConfigureScreens, LocaleUpdated, ShowScreen, ShowNotification, NotificationButtonClicked, StartGame,
               GameDestroyed, BalanceUpdated, LobbyBalanceUpdated, GameClicked, GameChosen, GameDownloadRequested,
               GameDownloadConfirmed, GameDownloadProgress, GameDownloadFailed, GameMenuScreenChanged, InfoClicked,
               SettingsClicked, SendToServerClicked, SupportClicked, TermOfServiceClicked, PrivacyPolicyClicked,
               LobbySoundToggled, ClosePopUpClicked, KeypadPressed>(PACKAGE);
    events.add<FacebookSessionOpened, FacebookLoginDataReceived, FacebookPermissionsDataReceived,
               FacebookFriendsDataReceived, FacebookInviteFriendsDataReceived, FacebookShareOnWallDataReceived,
               FriendsUpdated, UpdateFacebookModelWithSocialData, UpdateFacebookModelWithScoresData,
               SocialCreditObjectReceived, ShowPopUpFreeCoinsClicked, InviteFriendsClicked, ShareOnWallClicked,
               CollectBonusClicked, LikeUsClicked, ScoreBoardClicked, BuyCreditClicked, RestoreInAppPurchaseClicked,
               InAppBillingSetupSuccess, InAppBillingProductsLoaded, InAppPurchaseRequested,
               InAppBillingPurchaseFinished>(PACKAGE);

    // These three belong to other packages although their C++ types sit in the lobby namespace
    // like the rest, so the package cannot be worked out from the namespace. Moving one into a
    // list above would change the package it is filed under.
    events.add<GameListChanged>("com.korvane.lobby.model");
    events.add<ShowCashierButtonClicked>("com.korvane.lobby.view");
    events.add<GameDownloadCompleted>("com.korvane.lobby.command");
}

} // namespace korvane::app
