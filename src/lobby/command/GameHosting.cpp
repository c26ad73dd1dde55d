/*
 * Takes a game from the player's choice to its configuration, and back to the menu at its end.
 * GameChosenCommand makes the game current, has its state model bound, sends the server request
 * and then starts the loading behind a preloader. ConfigureGameWithLoadedConfigCommand works on
 * the files once they are loaded, and GameDestroyedCommand undoes the entry. They share the game
 * manager: its current game decides the model, the folders and the reader, and it keeps the sound
 * switch while the game runs.
 */
#include "lobby/command/GameHosting.hpp"

#include "bingoGame/command/Configuration.hpp"
#include "bingoGame/model/BingoGameStateModel.hpp"
#include "core/Clock.hpp"
#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Stage.hpp"
#include "game/command/ConfigBlocks.hpp"
#include "game/command/SlotConfiguration.hpp"
#include "game/model/SlotGameStateModel.hpp"
#include "game/model/vo/Session.hpp"
#include "game/service/GameInitService.hpp"
#include "lobby/command/UISettings.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/view/GamePreloader.hpp"

#include <stdexcept>

namespace korvane::lobby {

using game::GameAssetName;

namespace {

constexpr double PRELOADER_MAX_SECONDS = 60;

// Both interfaces are bound to one object, so code that asks for the general state and code that
// asks for the particular one see the same game.
template <class Interface, class Model>
void bindStateModel(core::Injector& injector) {
    const auto model = injector.make<Model>();
    injector.bind<baseGame::IBaseGameStateModel>(model);
    injector.bind<Interface>(model);
}

} // namespace

void GameChosenCommand::execute() const {
    // Tested before anything is changed, so a refusal leaves the screen, the sounds and the
    // current game as they were.
    if (!canHost())
        return;
    gameSounds.setBackgroundSoundEnable(true);
    // Whatever ends the game from here on hands this switch back to the lobby.
    gameManager.soundActive = lobby.soundActive;
    screens.setScreen(LobbyScreenName::GAME);
    credits.enterGame();
    gameManager.setGame(chosen.game);
    commands.execute<ConfigureGameDependantModelMappingCommand>();

    // Comes after the model mapping, because a resumed game writes to the state model that the
    // mapping has just bound. The mapping in turn needs setGame, as it reads the current game's
    // type.
    askServer();
    // Without a connection, that request has ended the game already.
    if (!gameManager.currentGame())
        return;
    commands.execute<LoadGameConfigCommand>(chosen);
    commands.execute<AddGamePreloaderCommand>();
    if (lobby.soundActive)
        lobbySounds.disableSounds();
}

bool GameChosenCommand::canHost() const {
    // The id becomes part of folder names and of a remote address in LoadGameConfigCommand, so it
    // is checked before any other use.
    if (!isSafeGameId(chosen.game)) {
        logger.warn("Refused to enter a game with the id \"{}\"", chosen.game);
        return false;
    }
    // The type comes from the lobby's list of games. The two accepted here are the two that the
    // model mapping can bind; it throws on others.
    const std::string type = gameManager.gameNamed(chosen.game).type;
    if (type != GameType::SLOT_GAME && type != GameType::BINGO_GAME) {
        logger.error("unknown game type \"{}\" of {}", type, chosen.game);
        return false;
    }
    return gameManager.isFreeFor(chosen.game);
}

void GameChosenCommand::askServer() const {
    // Copied, because the request may end the game, and a reference into the current one would not
    // outlive that.
    const LobbyGameConfigVO entered = gameManager.currentGame().value();
    if (chosen.gameResumed) {
        // The mark is set and the pending resume cleared before the request goes out, so an end of
        // the game during the call finds both already settled.
        state->gameResumed = true;
        gameManager.resumeInProgress.reset();
        gameInit.resumeGame(entered);
    } else {
        gameInit.setupGame(entered);
    }
}

void ConfigureGameDependantModelMappingCommand::execute() const {
    const std::string& type = gameManager.currentGame().value().type;
    if (type == GameType::SLOT_GAME)
        bindStateModel<game::ISlotGameStateModel, game::SlotGameStateModel>(injector);
    else if (type == GameType::BINGO_GAME)
        bindStateModel<bingoGame::IBingoGameStateModel, bingoGame::BingoGameStateModel>(injector);
    else
        throw std::runtime_error("unknown game type");
}

void LoadGameConfigCommand::execute() const {
    const std::string configFolder = GameAssetName::folder(chosen.game, GameAssetName::CONFIG_SUFFIX);
    std::vector<LoadItem> items{ApplicationStorageDirectoryVO{}, configFolder};
    // The remote file is asked for only when the lobby's switch is on and this game is not among
    // those whose remote configuration is passed over. No slash is put between remoteAssetURL and
    // the folder, so the setting has to end with its own.
    if (lobby.remoteGameJSONConfig && !gameManager.remoteConfigurationsPassedOver.contains(chosen.game))
        items.emplace_back(
            AssetLocationVO{fmt::format("{}{}/{}.json", lobby.remoteAssetURL, configFolder, chosen.game)});
    items.emplace_back(GameAssetName::folder(chosen.game, GameAssetName::LOCALE_SUFFIX));
    loader.loadAssets(items);
}

void AddGamePreloaderCommand::execute() const {
    if (!gameManager.currentGame())
        return;
    const std::string& id = gameManager.currentGame()->name;
    engine::Stage& stage = engine.stage();
    const engine::Rect area{0, 0, stage.stageWidth(), stage.stageHeight()};
    GamePreloader& preloader =
        *stage.add<GamePreloader>(area, lobbyLoader.assetManager(), id, lobby.getPreloaderVOForGameName(id));
    preloader.follow(progress);
    // The callback holds a plain reference to the preloader. Tying the call to the preloader's
    // scope keeps it from running on one that is already disposed of.
    clock.delayedCall(preloader.scope(), PRELOADER_MAX_SECONDS, [&preloader] { preloader.dispose(); });
}

void ConfigureGameWithLoadedConfigCommand::execute() const {
    // value() throws when no game is current, so this may only run while one is.
    const LobbyGameConfigVO current = gameManager.currentGame().value();
    const GameConfigObjectVO config{loader.assetManager().object(current.name)};
    if (!config.gameConfigObject)
        throw std::runtime_error(fmt::format("{} has no configuration", current.name));
    try {
        const auto type = game::readKey<std::string>(*config.gameConfigObject, "gameType");
        game::requireKey(!type.empty(), "gameType");
        if (type != current.type)
            throw std::runtime_error(
                fmt::format("The configuration of {} is not that of a {}", current.name, current.type));
        // The file's type equals the current game's by now, and canHost admits only slot and bingo
        // games, so whatever is not bingo is read as a slot game.
        if (type == GameType::BINGO_GAME)
            commands.execute<bingoGame::ConfigureBingoGameWithLoadedConfig>(config);
        else
            commands.execute<game::ConfigureSlotGameWithLoadedConfig>(config);
    } catch (const core::MistypedValue& fault) {
        // Puts the game in front of the reader's message about a mistyped value. The mismatch
        // error above already names the game.
        throw std::runtime_error(fmt::format("The game's {}", fault.what()));
    }
}

void GameDestroyedCommand::execute() const {
    // Takes back the switch that GameChosenCommand lent to the game manager, so a change made
    // there during the game also holds in the lobby. It has to precede the test that turns the
    // lobby's sounds on.
    lobby.soundActive = gameManager.soundActive;
    if (lobby.soundActive)
        lobbySounds.enableSounds();
    gameManager.assetManager = nullptr;
    // The stage first, so that the menu is built on its own and not on the game's.
    commands.execute<ConfigureUISettingsCommand>(UISettingsRef{lobby.uiConfig.ui});
    screens.setScreen(LobbyScreenName::GAME_MENU);
}

} // namespace korvane::lobby
