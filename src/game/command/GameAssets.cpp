/*
 * Takes a game's pack from loaded files to a screen ready to be uncovered. GameAssetsLoadedCommand
 * runs once for each batch: the first fills the configuration, locale and UI settings and starts
 * the second, which hands over textures and sounds and closes the guard. Flags on the game state
 * tell the batches apart and record whether a remote configuration is in use. A fault then either
 * falls back to the pack's own configuration or marks the pack unusable and, once the server has
 * configured the game, ends it.
 */
#include "game/command/GameAssets.hpp"

#include "baseGame/model/IBaseGameStateModel.hpp"
#include "bingoGame/model/BingoConfigModel.hpp"
#include "core/Clock.hpp"
#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Stage.hpp"
#include "game/command/Debug.hpp"
#include "game/command/PackContents.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/GameLocaleModel.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/vo/GameLocale.hpp"
#include "game/model/vo/Session.hpp"
#include "game/model/vo/TargetCode.hpp"
#include "game/service/TargetCodeService.hpp"
#include "game/signal/SessionEvents.hpp"
#include "game/slotGame/view/payLine/WinLineBoxManager.hpp"
#include "lobby/command/ConfigureSounds.hpp"
#include "lobby/command/GameHosting.hpp"
#include "lobby/command/GamePacks.hpp"
#include "lobby/command/UISettings.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/AssetLocation.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "lobby/model/vo/UISettings.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/view/GamePreloader.hpp"
#include "ui/model/vo/UILayer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvane::game {
namespace {

// Needs a current game: value() throws when there is none.
const std::string& currentGameId(const lobby::GameManagerModel& gameManager) {
    return gameManager.currentGame().value().name;
}

} // namespace

bool GameAssetsLoadedGuard::approve() const {
    if (state.gameAssetsLoaded())
        logger.warn("GameAssetsLoaded Guard blocked the command. Assets are already loaded");
    return !state.gameAssetsLoaded();
}

void GameAssetsLoadedCommand::execute() const {
    // Checked before any flag changes, so a batch that failed to load is not counted as the
    // configuration batch.
    if (const auto fault = faultOfBatch())
        return refusePack(*fault);
    // The exchange tells the batches apart: the first finds false and leaves true, the second
    // finds true. passOverRemoteConfiguration sets it back to false, so the batch it loads is read
    // as a configuration again.
    const bool configurationBatch = !std::exchange(state.packConfigurationRead, true);
    // The remote copy counts as read only if the lobby uses one, it was not passed over in this
    // run or an earlier one, and no remote file of this batch failed. When a remote file did fail,
    // a later fault is therefore blamed on the pack itself.
    if (configurationBatch)
        state.remoteConfigurationRead =
            lobby.remoteGameJSONConfig && !state.remoteConfigurationPassedOver &&
            !gameManager.remoteConfigurationsPassedOver.contains(currentGameId(gameManager)) &&
            std::ranges::none_of(loader.assetManager().lastLoadFailures(),
                                 [](const auto& failure) { return failure.source.remote; });
    // The remote flag keeps its value from the first batch, so a fault in the second, such as a
    // named asset that is absent, also sends the game back to the pack's own configuration. Only
    // without a remote configuration is the pack refused.
    try {
        if (configurationBatch)
            takeConfiguration();
        else
            takeTexturesAndSounds();
    } catch (const std::exception& fault) {
        if (state.remoteConfigurationRead)
            return passOverRemoteConfiguration(fault.what());
        refusePack(fault.what());
    }
}

/// The remote copy of the configuration is no part of the pack: without it, the pack's own serves.
std::optional<std::string> GameAssetsLoadedCommand::faultOfBatch() const {
    const engine::AssetManager& assets = loader.assetManager();
    if (assets.lastLoadTooLarge())
        return "it is too large to load";
    // A failure without a known kind may be the sounds folder as a whole, which is recognised by
    // the end of its location. It is dropped like a single sound, because a game can be played
    // without them.
    const std::string sounds = GameAssetName::folder(currentGameId(gameManager), GameAssetName::SOUNDS_SUFFIX);
    std::vector<engine::LoadFailure> failures = assets.lastLoadFailures();
    std::erase_if(failures, [&sounds](const engine::LoadFailure& failure) {
        const std::optional<engine::AssetKind> kind = failure.source.kind();
        return failure.source.remote || kind == engine::AssetKind::Sound ||
               (!kind && failure.source.location.ends_with(sounds));
    });
    if (failures.empty())
        return std::nullopt;
    if (failures.size() == 1)
        return failures.front().text();
    // One failure is reported by its own text; three give "3 of its files did not load, the first"
    // and the text of the first.
    return fmt::format("{} of its files did not load, the first {}", failures.size(), failures.front().text());
}

void GameAssetsLoadedCommand::refusePack(std::string fault) const {
    commands.execute<RefusePackCommand>(PackRefusedVO{std::move(fault)});
}

void RefusePackCommand::execute() const {
    if (refused.whileBuilding && state.remoteConfigurationRead) {
        // A copy rather than a reference, because the game is destroyed below while its name is
        // still needed to enter it again.
        const std::string game = currentGameId(gameManager);
        logger.warn("The remote configuration of {} is passed over: {}", game, refused.fault);
        // Recorded in the game manager before the game is entered again, where
        // GameAssetsLoadedCommand looks it up. Without this entry the new run could count the same
        // remote configuration as read and fail in the same way.
        gameManager.remoteConfigurationsPassedOver.insert(game);
        commands.execute<DestroyGameCommand>(DestroyGameVO{.force = true});
        // Entering again is put off to a delayed call, so it does not happen inside this command.
        // The name is captured by value, since the local copy is gone by then.
        clock.delayedCall(gameManager.reentry, 0, [&chosen = gameChosen, game] { chosen.dispatch({.game = game}); });
        return;
    }
    logger.error("The pack of {} cannot be used: {}", currentGameId(gameManager), refused.fault);
    // The flag is set even when the game cannot be left yet. If the server's configuration is
    // already in, the game ends here.
    state.packUnusable = true;
    if (state.gameConfiguredWithServerConfig())
        commands.execute<LeaveUnusablePackCommand>();
}

/// A remote configuration that cannot be used is no fault of the pack, whose own is read in its place.
void GameAssetsLoadedCommand::passOverRemoteConfiguration(std::string_view fault) const {
    const std::string& gameId = currentGameId(gameManager);
    logger.warn("The remote configuration of {} is passed over: {}", gameId, fault);
    // All three flags are set before loading starts. The next batch is then read as a
    // configuration, and as the pack's own, so a second fault refuses the pack instead of coming
    // back here.
    state.remoteConfigurationPassedOver = true;
    state.remoteConfigurationRead = false;
    state.packConfigurationRead = false;
    loader.loadAssets({lobby::ApplicationStorageDirectoryVO(),
                       GameAssetName::folder(gameId, GameAssetName::CONFIG_SUFFIX),
                       GameAssetName::folder(gameId, GameAssetName::LOCALE_SUFFIX)});
}

// The order matters: the game's configuration is taken first because uiSettings() reads the UI
// block from the config models, and the UI settings come before LoadGameAssetsCommand, which needs
// the chosen scale. An exception from a step ends the sequence and is handled in execute().
void GameAssetsLoadedCommand::takeConfiguration() const {
    const std::string& gameId = currentGameId(gameManager);
    engine::AssetManager* assets = &loader.assetManager();
    const core::SharedJson configuration = assets->object(gameId);
    if (!configuration)
        throw std::runtime_error("NO CONFIG FOR THE " + gameId + ", OR CONFIG JSON HAS ERROR");

    commands.execute<lobby::ConfigureGameWithLoadedConfigCommand>();
    commands.execute<ConfigureTargetedCodesCommand>(assets);
    commands.execute<ConfigureGameLocaleCommand>(assets);
    commands.execute<lobby::ConfigureUISettingsCommand>(lobby::UISettingsRef{uiSettings()});
    commands.execute<FixGamePreloaderCommand>();
    commands.execute<LoadGameAssetsCommand>(lobby::UISettingsRef{uiSettings()});
}

void GameAssetsLoadedCommand::takeTexturesAndSounds() const {
    const engine::AssetManager& assets = loader.assetManager();
    // The assets that the configuration names are checked before anything is handed over, so a
    // pack that lacks one is refused before views get its textures.
    if (const core::SharedJson configuration = assets.object(currentGameId(gameManager)))
        requireNamedAssets(*configuration, assets);
    commands.execute<PopulateLoadedTexturesCommand>(lobby::UISettingsRef{uiSettings()});
    commands.execute<lobby::ConfigureSoundsCommand>(&loader.assetManager());
    // Set last: if a step above throws, the guard still lets a further batch through.
    state.setGameAssetsLoaded(true);
}

// Slot and bingo games keep their UI block in different models, so the current game's type chooses
// the one to read. The result refers into that model and is no copy, so changes made through it
// stay there.
lobby::UISettingsVO& GameAssetsLoadedCommand::uiSettings() const {
    const bool isSlot = gameManager.currentGame().value().type == lobby::GameType::SLOT_GAME;
    const std::shared_ptr<ui::UIConfigVO>& config = isSlot ? slotConfig.uiConfig : bingoConfig.uiConfig;
    if (!config || !config->ui)
        throw std::runtime_error("The configuration of " + currentGameId(gameManager) + " has no \"ui.ui\"");
    return *config->ui;
}

void LeaveUnusablePackCommand::execute() const {
    commands.execute<DestroyGameCommand>(DestroyGameVO{.force = true});
}

void ConfigureTargetedCodesCommand::execute() const {
    const auto file = assets->object(currentGameId(gameManager) + std::string(lobby::ConfigSuffix::TARGETED_CODES));
    testCodes.configureTargetsCodes(file ? core::fromJson<TargetedCodesVO>(*file) : TargetedCodesVO());
}

void ConfigureGameLocaleCommand::execute() const {
    const std::string stem = currentGameId(gameManager) + std::string(lobby::ConfigSuffix::LOCALE);
    // The plus sign in the file name may have stayed percent-encoded as %2B, so for the locale
    // "en" the name ending in "%2Ben" is tried before the one ending in "+en".
    auto file = assets->object(stem + "%2B" + lobbyLocale.locale());
    if (!file)
        file = assets->object(stem + "+" + lobbyLocale.locale());
    if (!file)
        throw std::runtime_error(fmt::format("The game has no readable {}+{}", stem, lobbyLocale.locale()));
    locale.localeVO = core::fromJson<GameLocaleVO>(*file);
}

void LoadGameAssetsCommand::execute() const {
    const std::string& gameId = currentGameId(gameManager);
    // The scale's text is the name of a folder in the pack, so it must be written just as the
    // folder is. value() throws if no scale has been chosen yet.
    const std::string scale = core::shortestText(chosen.settings.scaleFactorUsed.value());
    loader.loadAssets({lobby::ApplicationStorageDirectoryVO(),
                       GameAssetName::folder(gameId, GameAssetName::ASSET_SUFFIX) + "/" + scale,
                       GameAssetName::folder(gameId, GameAssetName::SOUNDS_SUFFIX)});
}

void PopulateLoadedTexturesCommand::execute() const {
    loader.assetManager().textureScale = chosen.settings.scaleFactorUsed.value();
    gameManager.assetManager = &loader.assetManager();
    // The win box frame is looked up only for a game that uses the boxes. If it is absent, that is
    // logged and loading goes on.
    if (!boxes.active)
        return;

    auto frame = loader.assetManager().texture(WinLineBoxManager::TEXTURE_NAME);
    if (!frame)
        logger.error("null texture: {} (the win boxes)", WinLineBoxManager::TEXTURE_NAME);
    boxes.setTexture(std::move(frame));
}

void FixGamePreloaderCommand::execute() const {
    if (const auto preloader = engine.stage().childByName(lobby::GamePreloader::NAME)) {
        // Fractions are cut off: a stage 1023.5 wide gives a preloader 1023 wide.
        preloader->setWidth(std::trunc(engine.stage().stageWidth()));
        preloader->setHeight(std::trunc(engine.stage().stageHeight()));
    }
}

void RemoveStagePreloaderCommand::execute() const {
    if (const auto preloader = engine.stage().childByName(lobby::GamePreloader::NAME))
        preloader->dispose();
}

void GameInitializedCommand::execute() const {
    commands.execute<RemoveStagePreloaderCommand>();
    if (gameManager.gameDebug)
        commands.execute<AddGameDebugWindowCommand>();
    // The sound service is switched only when it differs from the player's setting, so sounds that
    // are already right are left alone.
    if (gameManager.soundActive && !sounds.active())
        sounds.enableSounds();
    else if (!gameManager.soundActive && sounds.active())
        sounds.disableSounds();
    // An empty id is not announced.
    if (!locale.gsid().empty())
        gameIDUpdated.dispatch({locale.gsid()});
}

} // namespace korvane::game
