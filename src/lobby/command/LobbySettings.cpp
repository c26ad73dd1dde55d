/*
 * Turns the lobby's JSON configuration into the settings of several models and services, and
 * adapts its screens to the player's language. PopulateLobbySettingsCommand checks the file and
 * spreads its values; the locale command then loads the texts, and LocaliseLobbyLayersCommand
 * writes them into the layers, so it needs both to have run. CheckForAppVersionCommand compares
 * the configured version with the stored one to decide whether downloaded games are wiped.
 * Unusable configuration ends in an exception whose message names the key where it can.
 */
#include "lobby/command/LobbySettings.hpp"

#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "engine/assets/AssetManager.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "net/service/SocketService.hpp"
#include "ui/model/vo/Vocabulary.hpp"

#include <algorithm>
#include <stdexcept>

namespace korvane::lobby {
namespace {

using core::at;
using core::fromJson;
using core::Json;
using Key = ApplicationServiceKey;

constexpr int MAX_PORT = 65535;
/// The longest bound of a connection, in seconds: a day.
constexpr double MAX_BOUND = 86400;

constexpr const char* NO_CONFIGURATION =
    "seems like the folders are not quite right or lobby json has errors so it doesnt show \n"
    "maybe you didnt create symbolic link if you are debuging in simulator\n"
    "or gameNames are not packaged as they should \n"
    "\n"
    "go to output directory, like bin\n"
    "type ln -s ../assets";

void need(bool present, std::string_view key) {
    if (!present)
        throw std::runtime_error(fmt::format("The lobby configuration has no usable \"{}\"", key));
}

// A dotted key is a path: "ui.lobby" is the entry "lobby" inside "ui". Parents are tested before
// their children, so the message names the outermost key that is wrong.
void checkNeededKeys(const Json& file) {
    need(at(file, "config").is_object(), "config");
    const Json& config = at(file, "config");
    for (const char* key : {"ui", "ui.ui", "lobby.serverConfig", "currency"})
        need(at(config, key).is_object(), key);
    for (const char* key : {"ui.lobby", "ui.gameMenu", "ui.notification", "games", "preloader"})
        need(at(config, key).is_array(), key);
    for (const char* key : {"lobby.serverConfig.server", "remoteAssetURL"})
        need(at(config, key).is_string(), key);
}

// The entry "server" names one of its own neighbours: with "server" set to "test", the profile
// read is "lobby.serverConfig.test", and the messages use that full path.
ServerConfigVO selectedServer(const Json& profiles) {
    const auto name = fromJson<std::string>(at(profiles, "server"));
    const std::string key = "lobby.serverConfig." + name;
    // The name comes from the file and may match no profile, so contains is asked before the
    // profile is looked up.
    need(profiles.contains(name) && profiles[name].is_object(), key);
    auto server = fromJson<ServerConfigVO>(profiles[name]);
    need(!server.ipAddress.empty(), key + ".ipAddress");
    // Accepts 1 to 65535; a port left at 0 is refused.
    need(server.socketPort > 0 && server.socketPort <= MAX_PORT, key + ".socketPort");
    // A bound may be left out for its default, but one that is given and unreadable is not passed over for it.
    const Json& profile = profiles[name];
    for (const char* bound : {"replyTimeout", "connectTimeout"}) {
        if (const auto given = profile.find(bound); given != profile.end()) {
            const auto seconds = core::asNumber(*given);
            // Text that is no number fails as well as a number out of range: 0 is refused, 86400
            // is still accepted, 86401 is not.
            need(seconds && *seconds > 0 && *seconds <= MAX_BOUND, key + "." + bound);
        }
    }
    return server;
}

LobbyUIConfigVO readScreens(const Json& screens, core::Logger& logger) {
    auto config = fromJson<LobbyUIConfigVO>(screens);
    // The effects are read in a second pass over the same JSON and put into the layers that
    // fromJson has just made, so this cannot come first.
    ui::readLayerEffects(config.lobby, at(screens, "lobby"), ui::EffectHost::LobbyLayer, logger);
    ui::readLayerEffects(config.gameMenu, at(screens, "gameMenu"), ui::EffectHost::LobbyLayer, logger);
    return config;
}

/// A key that is absent leaves its field as it was.
void readPlainSettings(LobbyModel& lobby, const Json& config) {
    const auto read = [&](auto& field, std::string_view key) { core::fill(field, at(config, key)); };
    read(lobby.clientVersion, "lobby.clientVersion");
    read(lobby.lobbyName, "lobby.lobbyName");
    read(lobby.updateFolder, "lobby.updateFolder");
    read(lobby.autoStart, "lobby.autoStart");
    read(lobby.autoLogin, "lobby.autoLogin");
    read(lobby.loginConfig, "lobby.loginConfig");
    read(lobby.preloader, "preloader");
    read(lobby.emergencyWebsites, "emergencyWebsites");
    read(lobby.emergencyImage, "emergencyImage");
    read(lobby.supportWebsite, "supportWebsite");
    read(lobby.privacyPolicyWebsite, "privacyPolicyWebsite");
    read(lobby.termsWebsite, "termsWebsite");
    read(lobby.remoteAssetURL, "remoteAssetURL");
    // Unlike the fields above, these two are assigned outright, so an absent key does not leave
    // the former value in place.
    lobby.remoteGameJSONConfig = core::isTrueLike(at(config, "remoteGameJSONConfig"));
    lobby.useSecureConnection = core::isTrueLike(at(config, "secure"));
}

/// The configured switch counts only until the player's choice is stored.
bool soundSwitch(IApplicationService& application, bool configured) {
    // Anything but the two known texts, such as nothing at all on a first start, counts as no
    // choice.
    const std::string stored = application.getDefaultString(Key::LOBBY_SOUND_ENABLED);
    if (stored == Key::VALUE_TRUE || stored == Key::VALUE_FALSE)
        return stored == Key::VALUE_TRUE;
    // Storing the configured value makes it the choice from now on: if the file says on today and
    // off later, the sound stays on until the stored value changes.
    application.setDefaultString(Key::LOBBY_SOUND_ENABLED, configured ? Key::VALUE_TRUE : Key::VALUE_FALSE);
    return configured;
}

} // namespace

void PopulateLobbySettingsCommand::execute() const {
    const core::SharedJson file = loader.assetManager().object(LobbyAssetName::CONFIG);
    if (!file)
        throw std::runtime_error(NO_CONFIGURATION);
    checkNeededKeys(*file);
    const Json& config = at(*file, "config");
    // A locale that the model already has goes before the configured one, which is then not even
    // read.
    const std::string language =
        locale.locale().empty() ? fromJson<std::string>(at(config, "lobby.locale")) : locale.locale();
    // The last check before the models are touched: a file that fails up to here has changed no
    // setting.
    need(!language.empty(), "lobby.locale");

    lobby.serverConfig = selectedServer(at(config, "lobby.serverConfig"));
    lobby.uiConfig = readScreens(at(config, "ui"), logger);
    readPlainSettings(lobby, config);
    lobby.soundActive = soundSwitch(application, core::isTrueLike(at(config, "sound")));
    locale.setLocale(language);
    gameManager.gamesConfig = fromJson<std::vector<LobbyGameConfigVO>>(at(config, "games"));
    gameManager.gameDebug = core::isTrueLike(at(config, "gameDebug"));
    currency.currencyConfigVO = fromJson<CurrencyConfigVO>(at(config, "currency"));
    // This and the next line use values that readPlainSettings has just stored, so they have to
    // stay below it.
    packs.addRemoteAssetURL(lobby.remoteAssetURL);
    socket.useSecureSocket = lobby.useSecureConnection;
}

void PopulateLobbyTextures::execute() const {
    // value() throws when no scale has been chosen yet, so the interface settings must be worked
    // out before this runs. The scale is set before the lobby gets the assets.
    assets->textureScale = lobby.uiConfig.ui.scaleFactorUsed.value();
    lobby.assetManager = assets;
}

namespace {

// Localises one layer and, through its own call operator, the layers below it. It holds references
// to the texts and assets, so it must not outlive the call that made it.
struct LayerLocaliser {
    const LobbyLocaleVO& texts;
    const engine::AssetManager& assets;
    std::string suffix;

    void picture(std::string& name) const {
        // With the locale "de", "logo" becomes "logo@de" if there is such a texture and stays
        // "logo" otherwise, so only pictures that differ need a variant. An empty name stays
        // empty.
        if (std::string local = name + suffix; !name.empty() && assets.texture(local))
            name = std::move(local);
    }

    void operator()(ui::UILayerVO& layer) const {
        // Texts are matched by the layer's name, and the kind of layer decides which field shows
        // them. A text field without its inner part falls through to the plain text. A layer
        // without a message keeps its configured text.
        if (const MessageLocaleVO* text = findMessage(texts.messages, layer.name)) {
            if (layer.id == ui::UILayerID::TOOLKIT_BUTTON)
                layer.label = text->message;
            else if (layer.id == ui::UILayerID::TEXT_FIELD && layer.textField)
                layer.textField->text = text->message;
            else
                layer.text = text->message;
        }
        picture(layer.texture);
        // The up state may be absent and is tested; the other three are plain members and can be
        // visited directly.
        if (layer.upState)
            picture(layer.upState->texture);
        for (ui::ButtonStateVO* state : {&layer.downState, &layer.overState, &layer.disabledState})
            picture(state->texture);
        // for_each takes the localiser by value, so each level works on a copy; it changes nothing
        // in itself, so the copies behave alike.
        std::ranges::for_each(layer.children, *this);
    }
};

} // namespace

void localiseLobbyLayers(std::vector<ui::UILayerVO>& layers, const LobbyLocaleModel& locale,
                         const engine::AssetManager& assets) {
    std::ranges::for_each(layers,
                          LayerLocaliser{.texts = locale.localeVO, .assets = assets, .suffix = "@" + locale.locale()});
}

void LocaliseLobbyLayersCommand::execute() const {
    LobbyUIConfigVO& ui = lobby.uiConfig;
    localiseLobbyLayers(ui.lobby, locale, *assets);
    localiseLobbyLayers(ui.gameMenu, locale, *assets);
    // Each notification box brings a layer tree of its own, apart from the two screens above.
    for (UINotificationVO& box : ui.notification)
        localiseLobbyLayers(box.notificationUI, locale, *assets);
}

void ConfigureLobbyLocaleCommand::execute() const {
    const core::SharedJson texts = assets->object(fmt::format("{}.{}", LobbyAssetName::LOBBY_LOCALE, locale.locale()));
    // Thrown before localeVO is assigned, so the texts loaded earlier stay in place when the new
    // ones are missing.
    if (!texts)
        throw std::runtime_error(" there is no valid locale object for locale: " + locale.locale());
    locale.localeVO = fromJson<LobbyLocaleVO>(*texts);
}

void LocaleUpdatedCommand::execute() const {
    // Reloads only the texts; layers that are already localised are not touched here.
    commands.execute<ConfigureLobbyLocaleCommand>(&loader.assetManager());
}

void CheckForAppVersionCommand::execute() const {
    if (!lobby.clientVersion)
        return;
    // A stored text that is no number counts as none: kept, it would never be replaced, and no later rise would wipe.
    if (const auto lastSeen = core::parseNumber(application.getDefaultString(Key::CLIENT_VERSION))) {
        // With 1.2 stored, a client version of 1.2 or 1.1 changes nothing, while 1.3 wipes the
        // games and is then stored. An older client therefore does not lower the stored version.
        // With no number stored there is nothing to compare, and the version is stored without a
        // wipe.
        if (*lobby.clientVersion <= *lastSeen)
            return;
        // Before the version is stored, so that a start that is cut short or fails here wipes again.
        try {
            packs.deleteGameAssetsFolder();
        } catch (const std::exception& error) {
            logger.error("The games of the last version stay until the next start. {}", error.what());
            // Leaving without storing the version is what makes the next start try the wipe again.
            return;
        }
    }
    // The text is read back with parseNumber on the next start, so it has to give the same number
    // again for equal versions to compare as equal.
    application.setDefaultString(Key::CLIENT_VERSION, core::shortestText(*lobby.clientVersion));
}

} // namespace korvane::lobby
