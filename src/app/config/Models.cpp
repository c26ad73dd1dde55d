/*
 * Registers the state holders of the lobby, network, social and slot game code with the injector.
 * Nearly all are singletons, so code that injects one works on the same data as the rest and must
 * expect others to change it. The two game state models at the end are transient instead.
 */
#include "app/config/AppConfig.hpp"
#include "core/Injector.hpp"
#include "game/model/BonusModel.hpp"
#include "game/model/FreeSpinModel.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/GameTokenModel.hpp"
#include "game/model/PayLineModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/TargetCodeModel.hpp"
#include "game/model/TeardownModel.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/GameMenuScreenModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/PanicModel.hpp"
#include "net/model/UserModel.hpp"
#include "platform/media/SoundManager.hpp"
#include "social/model/FacebookModel.hpp"
#include "social/model/InAppPurchaseProductsModel.hpp"
#include "social/model/PurchaseLedger.hpp"

namespace korvane::app {

void AppConfig::mapModels() const {
    using namespace game;
    using namespace lobby;

    // CurrencyChanger sits among the models because it too has to be one shared object.
    injector.singletons<LobbyStateModel, CurrencyChanger, LobbyBalanceModel, LobbyModel, CreditModel,
                        LobbyScreenManagerModel, GameManagerModel, NotificationModel, LobbyLocaleModel,
                        GameMenuScreenModel, GameListModel>();
    injector.singleton<platform::SoundManager>();
    injector.singletons<net::DeviceModel, net::UserModel, net::PanicModel>();
    injector.singletons<social::FacebookModel, social::InAppPurchaseProductsModel, social::PurchaseLedger>();

    // What one slot round writes into these stays there until something overwrites or clears it,
    // since asking the injector again gives the same object. WinLineBoxManager comes from the view
    // code but is shared in the same way.
    injector.singletons<GameLocaleModel, BonusModel, FreeSpinModel, PayLineModel, SlotConfigModel, SlotReelsModel,
                        GameTokenModel, TargetCodeModel, TeardownModel, WinLineBoxManager>();
    // Transient, like IBingoGameStateModel in the number game's table: do not use these to pass
    // state between two holders.
    injector.transient<baseGame::IBaseGameStateModel>();
    injector.transient<ISlotGameStateModel>();
}

} // namespace korvane::app
