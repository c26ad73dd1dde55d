/*
 * Pairs view types of the lobby, the slot game and the common user interface with the mediator
 * type that serves each. The number game's own four views are paired in
 * BingoAppConfig::mapMediators instead. The table just states which types belong together; no view
 * or mediator object is handled here.
 */
#include "app/config/AppConfig.hpp"
#include "core/MediatorMap.hpp"
#include "game/slotGame/view/SlotGameMediator.hpp"
#include "game/slotGame/view/SlotPartMediators.hpp"
#include "game/slotGame/view/reel/ReelMediators.hpp"
#include "game/view/SharedMediators.hpp"
#include "lobby/view/RootMediators.hpp"
#include "lobby/view/box/BoxMediators.hpp"
#include "lobby/view/box/SocialBoxMediators.hpp"
#include "lobby/view/control/ControlMediators.hpp"
#include "lobby/view/screen/ScreenMediators.hpp"
#include "ui/view/LoggerView.hpp"
#include "ui/view/display/DisplayMediators.hpp"
#include "ui/view/widget/WidgetMediators.hpp"

namespace korvane::app {

// Opening game, lobby and ui together keeps the pairs short, but a view or mediator name declared
// in two of them would be ambiguous and fail to compile.
void AppConfig::mapMediators() const {
    using namespace game;
    using namespace lobby;
    using namespace ui;

    mediators.map<ILoggerView, ILoggerViewMediator>();
    // Names do not always match by adding Mediator: this view goes with INotificationBoxMediator,
    // and IInAppBillingProductsBox below goes with IInAppBillingProductBoxMediator, without the s.
    // The types given are what counts, so copy them rather than derive them.
    mediators.map<INotification, INotificationBoxMediator>();
    mediators.map<ILobby, ILobbyMediator>();
    mediators.map<IScreenManagerView, IScreenManagerMediator>();
    mediators.map<ILoginScreen, ILoginScreenMediator>();
    mediators.map<ILobbyScreen, ILobbyScreenMediator>();
    mediators.map<IGameMenuScreen, IGameMenuScreenMediator>();
    mediators.map<ICreditBalance, ICreditBalanceMediator>();
    mediators.map<IGameContainer, IGameContainerMediator>();
    mediators.map<ISlotGame, ISlotGameMediator>();
    mediators.map<SlotInput, SlotInputMediator>();
    mediators.map<ISlotReels, ISlotReelsMediator>();
    mediators.map<IReel, IReelMediator>();
    mediators.map<IPayLines, IPayLinesMediator>();
    mediators.map<ISelectorBet, ISelectorBetMediator>();
    mediators.map<IDisplaySelectedLines, IDisplaySelectedLinesMediator>();
    mediators.map<IDisplayCredits, IDisplayCreditsMediator>();
    mediators.map<IDisplayTotalBet, IDisplayTotalBetMediator>();
    mediators.map<IDisplayGameID, IDisplayGameIDMediator>();
    mediators.map<IDisplayInfoStatusBar, IDisplayInfoStatusBarMediator>();
    mediators.map<IDisplayWin, IDisplayWinMediator>();
    mediators.map<IDisplayLastWin, IDisplayLastWinMediator>();
    // Bet per line has two keys: this one and IPayLineHolderBetPerLine further down, each with its
    // own mediator. A change to one pair leaves the other pair as it is.
    mediators.map<IBetPerLine, IBetPerLineMediator>();
    mediators.map<IInfoSymbol, IInfoSymbolMediator>();
    mediators.map<IBonusContainer, IBonusContainerMediator>();
    mediators.map<ILobbySoundButton, ILobbySoundButtonMediator>();
    // A separate key from ICreditBalance above. The user name is split in the same way, into
    // ILobbyUsername and IGameUsername, so a view must implement the interface whose mediator it
    // wants.
    mediators.map<ILobbyCreditBalance, ILobbyCreditBalanceMediator>();
    mediators.map<IDisplayGamePopUp, IDisplayGamePopUpMediator>();
    mediators.map<ILobbyUsername, ILobbyUsernameMediator>();
    mediators.map<IGameUsername, IGameUsernameMediator>();
    mediators.map<IShowCashierButton, IShowCashierButtonMediator>();
    mediators.map<ICashierBox, ICashierBoxMediator>();
    mediators.map<IPayLineHolderBetPerLine, IPayLineHolderBetPerLineMediator>();
    mediators.map<IPayLineHolderLineNumber, IPayLineHolderLineNumberMediator>();
    mediators.map<ILanguageTriggerButton, ILanguageTriggerButtonMediator>();
    mediators.map<IDisplayLocale, IDisplayLocaleMediator>();
    mediators.map<IFreeSpinCollectPopUp, IFreeSpinCollectPopUpMediator>();
    mediators.map<ISpecialSymbolPopUp, ISpecialSymbolPopUpMediator>();
    mediators.map<IExtraScatterHolder, IExtraScatterHolderMediator>();
    mediators.map<IInAppBillingProductsBox, IInAppBillingProductBoxMediator>();
    mediators.map<IInfoBox, IInfoBoxMediator>();
    mediators.map<IFreeCoinsBox, IFreeCoinsBoxMediator>();
    mediators.map<ISettingsBox, ISettingsBoxMediator>();
    mediators.map<IScoreBoardBox, IScoreBoardBoxMediator>();
    mediators.map<IGameDownloadConfirmBox, IGameDownloadConfirmBoxMediator>();
    mediators.map<IGameButton, IGameButtonMediator>();
    mediators.map<IGameDebugButton, IGameDebugButtonMediator>();
    mediators.map<IGameDebugWindow, IGameDebugWindowMediator>();
}

} // namespace korvane::app
