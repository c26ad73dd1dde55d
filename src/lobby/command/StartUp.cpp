#include "lobby/command/StartUp.hpp"

#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/text/TextField.hpp"
#include "game/model/vo/Session.hpp"
#include "lobby/Config.hpp"
#include "lobby/command/ConfigureSounds.hpp"
#include "lobby/command/LobbySettings.hpp"
#include "lobby/command/UISettings.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/DeviceServices.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/StageListenerService.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "net/service/Connectivity.hpp"

namespace korvane::lobby {
namespace {

// The notice, in parts of the screen's height.
constexpr double NOTICE_TOP = 0.82;
constexpr double NOTICE_HEIGHT = 0.09;
constexpr double NOTICE_FONT_SIZE = 0.038;
constexpr double NOTICE_BACKGROUND_ALPHA = 0.8;

} // namespace

void WireStageListenersCommand::execute() const {
    stageListeners.startListening();
}

void InitializeServicesBeforeAssetManagerStartsToLoadCommand::execute() const {
    application.init();
    packs.init();
}

void LoadLobbyConfigCommand::execute() const {
    struct Outcome {
        std::string error;
        bool unreached = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    auto loadListedFiles = [&map = commands, &files = loader, address = config.folderIndexUrl, outcome] {
        const core::SharedJson index = files.assetManager().object(LobbyAssetName::REMOTE_FOLDER_INDEX);
        std::vector<std::string> listed;
        if (outcome->unreached)
            map.execute<StartUpFailedCommand>(StartUpFailureVO{StartUpFailureVO::UNREACHABLE, outcome->error});
        else if (!index || !core::fill(listed, core::at(*index, "files")))
            map.execute<StartUpFailedCommand>(StartUpFailureVO{
                StartUpFailureVO::DAMAGED,
                outcome->error.empty() ? address + " is no folderIndex.json with a list \"files\"" : outcome->error});
        else
            files.loadRemoteFiles(listed, AssetComponent::LOBBY_CONFIG);
    };
    loader.assetManager().enqueueUrl(config.folderIndexUrl);
    loader.assetManager().loadQueue(state.startUp,
                                    {.onComplete = std::move(loadListedFiles),
                                     .onError = [outcome](const std::string& error) { outcome->error = error; },
                                     .onUnreached = [outcome](const std::string&) { outcome->unreached = true; }});
}

void LobbyAssetsLoadedCommand::execute() const {
    try {
        if (loader.component() == AssetComponent::LOBBY_CONFIG)
            applyRemoteFiles();
        else if (core::contains(loader.component(), AssetComponent::LOBBY_ASSETS))
            applyPackagedAssets();
    } catch (const std::exception& error) {
        commands.execute<StartUpFailedCommand>(StartUpFailureVO{StartUpFailureVO::DAMAGED, error.what()});
    }
}

void LobbyAssetsLoadedCommand::applyRemoteFiles() const {
    commands.execute<PopulateLobbySettingsCommand>();
    commands.execute<ConfigureLobbyLocaleCommand>(&loader.assetManager());
    commands.execute<ConfigureUISettingsCommand>(UISettingsRef{lobby.uiConfig.ui});
    commands.execute<CheckForAppVersionCommand>();
    commands.execute<LoadLobbyAssetsCommand>();
}

void LobbyAssetsLoadedCommand::applyPackagedAssets() const {
    commands.execute<PopulateLobbyTextures>(&loader.assetManager());
    commands.execute<LocaliseLobbyLayersCommand>(&loader.assetManager());
    commands.execute<ConfigureLobbyThemeCommand>();
    commands.execute<ConfigureSoundsCommand>(&loader.assetManager());
    state.setAssetsLoaded();
    commands.execute<InitializeServicesAfterAssetManagerFinishedCommand>();
}

void LoadLobbyAssetsCommand::execute() const {
    const std::string scale = core::shortestText(lobby.uiConfig.ui.scaleFactorUsed.value());
    loader.loadAssets(
        {fmt::format("{}/{}", AssetComponent::LOBBY_ASSETS, scale), std::string(AssetComponent::LOBBY_SOUNDS)});
    loader.getFolderContents(game::GameAssetName::ASSET_PREFIX);
}

void ConfigureLobbyThemeCommand::execute() const {
    loader.addTheme(lobby.uiConfig.ui.scaleFactorUsed.value());
}

void InitializeServicesAfterAssetManagerFinishedCommand::execute() const {
    application.InitLoggingService();
    application.printDeviceInformation();
    application.getDeviceUDID();
    networkInfo.init();
    networkInfo.listen = true;
    rater.init();
}

void StartUpFailedCommand::execute() const {
    logger.fatal("Start-up stopped: {}", failure.cause);

    engine::Stage& screen = engine.nativeOverlay();
    const double width = screen.stageWidth();
    const double height = screen.stageHeight() * NOTICE_HEIGHT;
    const auto notice = screen.add<engine::Sprite>();
    notice->name = NOTICE_NAME;
    notice->setY(screen.stageHeight() * NOTICE_TOP);
    notice->add<engine::Quad>(width, height, engine::BLACK)->setAlpha(NOTICE_BACKGROUND_ALPHA);
    const engine::TextFormat format{.size = screen.stageHeight() * NOTICE_FONT_SIZE, .color = engine::WHITE};
    notice->add<engine::TextField>(engine, width, height, std::string(failure.notice), format)->setAutoScale(true);
}

} // namespace korvane::lobby
