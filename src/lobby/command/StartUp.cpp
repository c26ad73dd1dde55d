/*
 * Brings the lobby up in two loads that go through one loader. The first fetches the folder index
 * and then the files it lists; when those are in, their settings are applied, and the chosen
 * texture scale decides which packaged assets the second load takes. Once these are applied too,
 * the lobby is marked as loaded. A failure that may pass goes to StartUpUnreachedCommand, which
 * counts its attempts in the state model and runs the first load again, while the others go to
 * StartUpFailedCommand, which puts a notice on the screen.
 */
#include "lobby/command/StartUp.hpp"

#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "core/Text.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/text/TextField.hpp"
#include "game/model/vo/Session.hpp"
#include "lobby/Config.hpp"
#include "lobby/command/ConfigureSounds.hpp"
#include "lobby/command/LobbySettings.hpp"
#include "lobby/command/UISettings.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/DeviceServices.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/StageListenerService.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "net/service/Connectivity.hpp"
#include "platform/Image.hpp"
#include "platform/storage/Files.hpp"

#include <algorithm>
#include <array>

namespace korvane::lobby {
namespace {

// The notice, in parts of the screen's height, and its button, in parts of the screen's width and of a line.
constexpr double NOTICE_TOP = 0.82;
// Higher up, since a notice with a button is two lines tall: 0.78 + 2 * 0.09 ends at 0.96 of the
// height, where a start at 0.82 would reach the very edge.
constexpr double NOTICE_TOP_WITH_BUTTON = 0.78;
constexpr double NOTICE_HEIGHT = 0.09;
constexpr double NOTICE_FONT_SIZE = 0.038;
constexpr double NOTICE_BACKGROUND_ALPHA = 0.8;
constexpr double BUTTON_WIDTH = 0.3;
constexpr double BUTTON_HEIGHT = 0.8;
constexpr double MILLISECONDS = 1000;

// The ids of the start-up's texts.
constexpr std::string_view UNREACHABLE = "unreachable";
constexpr std::string_view DAMAGED = "damaged";
constexpr std::string_view TRY_AGAIN = "tryAgain";

/// A button's face of one colour, which needs no file.
engine::TexturePtr plainTexture(int width, int height) {
    constexpr std::array<std::uint8_t, platform::Image::BYTES_PER_PIXEL> GOLD{0xf5, 0xa6, 0x23, 0xff};
    platform::Image image = platform::Image::blank(width, height);
    // The step is the size of one pixel's colour, so each copy fills one whole pixel.
    for (std::size_t at = 0; at < image.pixels.size(); at += GOLD.size())
        std::ranges::copy(GOLD, image.pixels.begin() + static_cast<std::ptrdiff_t>(at));
    // True because the colour's alpha is 0xff; a translucent colour could not keep this flag.
    image.opaque = true;
    return engine::Texture::fromImage(std::move(image));
}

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
    // The callbacks run after this call has returned, so they share the outcome: the error
    // callbacks write it, and the completion reads it.
    const auto outcome = std::make_shared<Outcome>();
    auto loadListedFiles = [&map = commands, &files = loader, address = config.folderIndexUrl, outcome] {
        // The completion asks for an unreached file first, because a file that did not arrive
        // leaves no index either and would otherwise be reported as damaged.
        const core::SharedJson index = files.assetManager().object(LobbyAssetName::REMOTE_FOLDER_INDEX);
        std::vector<std::string> listed;
        if (outcome->unreached)
            map.execute<StartUpUnreachedCommand>(StartUpFailureVO{StartUpFailureVO::Kind::Unreached, outcome->error});
        else if (!index || !core::fill(listed, core::at(*index, "files")))
            map.execute<StartUpFailedCommand>(StartUpFailureVO{
                StartUpFailureVO::Kind::Damaged,
                outcome->error.empty() ? address + " is no folderIndex.json with a list \"files\"" : outcome->error});
        else
            files.loadRemoteFiles(listed, AssetComponent::LOBBY_CONFIG, STALL_SECONDS);
    };
    loader.assetManager().enqueueUrl(config.folderIndexUrl, STALL_SECONDS);
    loader.assetManager().loadQueue(state.startUp,
                                    {.onComplete = std::move(loadListedFiles),
                                     .onError = [outcome](const std::string& error) { outcome->error = error; },
                                     .onUnreached = [outcome](const std::string&) { outcome->unreached = true; }});
}

void LobbyAssetsLoadedCommand::execute() const {
    try {
        if (loader.component() == AssetComponent::LOBBY_CONFIG) {
            // A file that may still come is not taken for a damaged one, nor is the start-up to go on without it.
            const auto failures = loader.assetManager().lastLoadFailures();
            // One file lost to a passing cause sends the whole start-up back, even when others
            // failed for good. The first such file gives the cause for the log.
            const auto lost = std::ranges::find_if(failures, &engine::LoadFailure::unreached);
            if (lost != failures.end())
                return commands.execute<StartUpUnreachedCommand>(
                    StartUpFailureVO{StartUpFailureVO::Kind::Unreached, lost->text()});
            applyRemoteFiles();
        } else if (core::contains(loader.component(), AssetComponent::LOBBY_ASSETS)) {
            // LoadLobbyAssetsCommand puts a slash and the scale after LOBBY_ASSETS, so the
            // component is searched for that name rather than compared with it.
            applyPackagedAssets();
        }
    } catch (const std::exception& error) {
        // An exception from a step of either half ends here and counts as damaged, so the steps
        // themselves can simply throw.
        commands.execute<StartUpFailedCommand>(StartUpFailureVO{StartUpFailureVO::Kind::Damaged, error.what()});
    }
}

void LobbyAssetsLoadedCommand::applyRemoteFiles() const {
    commands.execute<PopulateLobbySettingsCommand>();
    commands.execute<ConfigureLobbyLocaleCommand>(&loader.assetManager());
    // Has to run before LoadLobbyAssetsCommand, which names its texture folder after the
    // scaleFactorUsed that this step writes into the model's own record.
    commands.execute<ConfigureUISettingsCommand>(UISettingsRef{lobby.uiConfig.ui});
    commands.execute<CheckForAppVersionCommand>();
    commands.execute<LoadLobbyAssetsCommand>();
}

void LobbyAssetsLoadedCommand::applyPackagedAssets() const {
    commands.execute<PopulateLobbyTextures>(&loader.assetManager());
    commands.execute<LocaliseLobbyLayersCommand>(&loader.assetManager());
    commands.execute<ConfigureLobbyThemeCommand>();
    commands.execute<ConfigureSoundsCommand>(&loader.assetManager());
    // Set only after the textures, the localised layers, the theme and the sounds are in place,
    // because no screen may be built from layers that are not yet in the chosen language.
    state.setAssetsLoaded();
    commands.execute<InitializeServicesAfterAssetManagerFinishedCommand>();
}

void LoadLobbyAssetsCommand::execute() const {
    // A scale must have been chosen by now: value() throws on an empty one, which
    // LobbyAssetsLoadedCommand turns into the notice of a damaged start-up.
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

void StartUpUnreachedCommand::execute() const {
    // The index and the files it lists share this count, so a start-up that fails now on one and
    // now on the other still stops at the fourth failure. The count goes back to 0 before the
    // player is asked, which gives the next attempt its three retries again.
    if (state.startUpRetries >= RETRIES) {
        state.startUpRetries = 0;
        return commands.execute<StartUpFailedCommand>(failure);
    }
    // The shift uses the count from before the increment, so counts of 0, 1 and 2 give pauses of
    // 2, 4 and 8 seconds, 14 in all.
    const double pause = FIRST_PAUSE * (1 << state.startUpRetries++);
    logger.warn("The start-up begins again in {} s, since a file did not arrive: {}", core::shortestText(pause),
                failure.cause);
    // The timer fires after this command has ended, so it captures the command map itself and
    // nothing of the command or its failure.
    engine.timerClock().after(state.startUp, pause * MILLISECONDS,
                              [&map = commands] { map.execute<LoadLobbyConfigCommand>(); });
}

void StartUpFailedCommand::execute() const {
    const bool mayPass = failure.kind == StartUpFailureVO::Kind::Unreached;
    logger.fatal("Start-up stopped{}: {}", mayPass ? " until the player tries again" : "", failure.cause);

    // The notice is measured on the native overlay and not on the stage that
    // ConfigureUISettingsCommand sizes, since the start-up may stop before that command has run.
    engine::Stage& screen = engine.nativeOverlay();
    const double width = screen.stageWidth();
    const double line = screen.stageHeight() * NOTICE_HEIGHT;
    const auto notice = screen.add<engine::Sprite>();
    notice->name = NOTICE_NAME;
    notice->setY(screen.stageHeight() * (mayPass ? NOTICE_TOP_WITH_BUTTON : NOTICE_TOP));
    // The background covers a second line when there is a button: on a screen 1000 high a line is
    // 90, and the background is then 180.
    notice->add<engine::Quad>(width, mayPass ? 2 * line : line, engine::BLACK)->setAlpha(NOTICE_BACKGROUND_ALPHA);
    const engine::TextFormat format{.size = screen.stageHeight() * NOTICE_FONT_SIZE, .color = engine::WHITE};
    notice->add<engine::TextField>(engine, width, line, text(mayPass ? UNREACHABLE : DAMAGED), format)
        ->setAutoScale(true);
    if (!mayPass)
        return;

    const auto button = notice->add<engine::Button>(
        engine, plainTexture(static_cast<int>(width * BUTTON_WIDTH), static_cast<int>(line * BUTTON_HEIGHT)),
        text(TRY_AGAIN));
    button->name = RETRY_NAME;
    button->setTextFormat(format);
    // Centred in the second line, below the text: with a line of 90, a button 72 high sits at 90 +
    // 9 = 99.
    button->setPosition((width - button->width()) / 2, line + (line - button->height()) / 2);
    button->triggered().add(button->scope(), [&map = commands, &lobbyState = state, &overlay = screen](auto&) {
        // Found by its name rather than captured, so that the handler does not hold the notice
        // that contains its own button. A notice that is already gone is simply passed over.
        if (const auto shown = overlay.childByName(NOTICE_NAME))
            shown->dispose();
        lobbyState.startUpRetries = 0;
        map.execute<LoadLobbyConfigCommand>();
    });
}

// Tries the player's language in the file, then English in the file, then the built-in English.
// The file is read anew on each call.
std::string StartUpFailedCommand::text(std::string_view id) const {
    // In English, for an installation that lacks its texts.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> LAST_RESORT{{
        {UNREACHABLE, "Brannock is out of reach. Check your connection and try again."},
        {DAMAGED, "Brannock cannot start: one of its files is missing or damaged."},
        {TRY_AGAIN, "TRY AGAIN"},
    }};
    // No reading error may leave this block, because the caller is already reporting a failure and
    // the player would then see no notice at all.
    try {
        const core::Json texts = core::parseJson(files.read(files.installRoot() / TEXTS));
        const std::string language = locale.locale().empty() ? "eng" : locale.locale();
        for (const core::Json& entry : texts) {
            if (core::asText(core::at(entry, "id")) != id)
                continue;
            if (auto found = core::asText(core::at(entry, language)))
                return *std::move(found);
            // An entry with the right id but neither language does not end the search, so a later
            // entry with the same id can still supply the text.
            if (auto english = core::asText(core::at(entry, "eng")))
                return *std::move(english);
        }
        logger.warn("The start-up's texts lack {}", id);
    } catch (const std::exception& error) {
        logger.warn("The start-up's texts cannot be read: {}", error.what());
    }
    // The id has to be one of those in LAST_RESORT, since the result is used as found.
    const auto* const fallback =
        std::ranges::find(LAST_RESORT, id, &std::pair<std::string_view, std::string_view>::first);
    return std::string(fallback->second);
}

} // namespace korvane::lobby
