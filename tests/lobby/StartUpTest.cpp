/*
 * Runs the client's start-up against a store of files that each test can alter, remove, delay or
 * make fail, and checks what the player and the log get to see. A good run loads the folder index,
 * configuration, locale, theme and assets, then announces readiness once and shows the start
 * screen. A bad run ends in a notice, either at once for damaged files or after several tries for
 * files that did not arrive. Further tests cover what the configuration controls: language,
 * server, texture scale, stored packs and sounds. Changes to the store outlast a quit, so loops
 * restore a file before they damage it again.
 */
#include "lobby/command/StartUp.hpp"

#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/controls/toolkit/Theme.hpp"
#include "engine/display/Stage.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/LobbyScreenManagerModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/signal/Events.hpp"
#include "platform/media/SoundManager.hpp"
#include "support/ClientTest.hpp"

namespace korvane::lobby {
namespace {

using core::Json;
using test::StorePath;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// What the player reads when the start-up stops, in English.
constexpr std::string_view DAMAGED = "Brannock cannot start: one of its files is missing or damaged.";

class StartUp : public test::ClientTest {
protected:
    // Launches the client and expects it to stop with this notice on display, one warning that
    // holds both the stop and its cause, no screen, and no request to the game server. It quits
    // and empties the warnings at the end, so that it can be called again in a loop without
    // finding the cause of an earlier round.
    void expectStop(std::string_view notice, const std::string& cause) {
        SCOPED_TRACE(cause);
        launch();
        runUntil(shows(std::string(StartUpFailedCommand::NOTICE_NAME)));
        settle();
        EXPECT_EQ(textOf(StartUpFailedCommand::NOTICE_NAME), notice);
        EXPECT_THAT(warnings, Contains(testing::AllOf(HasSubstr("Start-up stopped"), HasSubstr(cause))));
        EXPECT_EQ(screen(), "");
        EXPECT_THAT(server.requests, IsEmpty());
        quit();
        warnings.clear();
    }

    std::string stored(std::string_view key) { return get<IApplicationService>().getDefaultString(key); }
    std::size_t heard(const std::string& group, std::string_view sound) {
        return get<platform::SoundManager>().group(group).playingCount(sound);
    }
};

TEST_F(StartUp, ReachesTheStartScreenOnceAndInOrder) {
    launch();
    // The recorders are set between launch and start, so that they hear the signals of the whole
    // run.
    const auto& screens = record<ShowScreen>();
    const auto& progress = record<LobbyAssetLoadingProgress>();
    const auto& initialized = record<LobbyInitialized>();
    core::Scope scope;
    // Views must be set up before readiness is announced; this listener fails the test if the
    // order is reversed.
    get<InitializeViews>().add(scope, [&] { EXPECT_THAT(initialized, IsEmpty()); });
    start();
    // Neither naming the current screen again nor naming the depositor's may send a ShowScreen, so
    // the list below still has its single entry.
    get<LobbyScreenManagerModel>().setScreen("lobby");
    get<LobbyScreenManagerModel>().setScreen("depositorService");

    EXPECT_THAT(initialized, SizeIs(1));
    EXPECT_THAT(screens, ElementsAre(testing::Field(&ShowScreenVO::name, "lobby")));
    EXPECT_TRUE(std::ranges::is_sorted(progress)) << "The configuration files must not move the bar";
    // A full bar may be reported only once, even though sorted values alone would allow it twice.
    EXPECT_THAT(progress, Contains(1.0).Times(1));
    EXPECT_EQ(engine().stage().stageWidth(), 1920);
}

TEST_F(StartUp, AThemeThatLoadsItselfCountsWhenItCompletesAndReadinessComesOnlyOnce) {
    // The store's replies are held so that the lobby's own theme cannot arrive first and blur
    // which one set the flag.
    store.hold();
    launch();
    const auto& initialized = record<LobbyInitialized>();
    core::Signal<> completed;
    get<ILobbyLoaderService>().addTheme(std::make_shared<engine::toolkit::Theme>(), completed);
    EXPECT_FALSE(get<LobbyStateModel>().themeLoaded());
    completed.dispatch();
    EXPECT_TRUE(get<LobbyStateModel>().themeLoaded());
    // A loaded theme alone is not enough for readiness, as the assets are still held back.
    EXPECT_THAT(initialized, IsEmpty());

    expectWarning(" theme was already loaded");
    expectWarning("assets were already loaded");
    store.release();
    start();
    // Reporting the assets a second time only earns a warning; readiness must not be announced
    // again.
    get<LobbyStateModel>().setAssetsLoaded();
    EXPECT_THAT(initialized, SizeIs(1));
}

TEST_F(StartUp, SpeaksEachLanguageAndKeepsTheStoredOne) {
    // Each language gets a message that contains its own code, so the text read back tells which
    // locale file was used.
    for (const std::string code : {"eng", "de", "hr"}) {
        store.alter(StorePath::lobbyLocale(code), [&](Json& texts) {
            texts["notifications"].push_back({{"id", "noConnection"}, {"message", "in " + code}});
        });
    }
    // Nothing has been stored yet, so the configured language decides. After setLocale below, the
    // stored one wins over it at each restart.
    configureLobby([](Json& config) { config["lobby"]["locale"] = "de"; });
    start();
    EXPECT_EQ(lobbyText("noConnection"), "in de");

    for (const std::string code : {"hr", "eng"}) {
        get<LobbyLocaleModel>().setLocale(code);
        restart();
        EXPECT_EQ(lobbyText("noConnection"), "in " + code);
    }

    // Setting the locale alone leaves the loaded texts as they are; they change once LocaleUpdated
    // is dispatched.
    get<LobbyLocaleModel>().setLocale("de");
    EXPECT_EQ(lobbyText("noConnection"), "in eng");
    get<LocaleUpdated>().dispatch();
    EXPECT_EQ(lobbyText("noConnection"), "in de");

    // Message ids are matched with their case, and an unknown one yields an empty text and a
    // warning. A game without a name falls back to its id instead.
    expectWarning("message requested is null for id: NoConnection");
    EXPECT_EQ(lobbyText("NoConnection"), "");
    EXPECT_EQ(get<LobbyLocaleModel>().getGameNameForID("quillora"), "Quillora");
    EXPECT_EQ(get<LobbyLocaleModel>().getGameNameForID("unnamed"), "unnamed");
}

TEST_F(StartUp, ReadsTheSelectedServerAndGivesOnlyTopLevelLayersTheirEffects) {
    configureLobby([](Json& config) {
        // The selected server is a key into the same object. Its entry carries a different
        // ipAddress, so the check below can tell the key from the address that is really used.
        Json& servers = config["lobby"]["serverConfig"];
        servers["server"] = "10.0.0.7";
        servers["10.0.0.7"] = {{"ipAddress", "games.test"}, {"socketPort", 9001}};
        // Only the finger count is given, so the delay must come from its default of 5.
        config["lobby"]["loginConfig"] = {{"fingerCount", 1}};
        // A reconnect switch at the top level has no effect on the model, which is expected to
        // stay true.
        config["reconnect"] = false;
        // Of the three components on the outer layer the unknown "confetti" is dropped with a
        // warning, which leaves two effects. The inner layer's shineFilter is a known type, yet it
        // must be left out because of its depth.
        config["ui"]["gameMenu"] = core::parseJson(R"([{
            "components": [{"type": "tweenAnimation"}, {"type": "confetti"}, {"type": "shineFilter"}],
            "children": [{"components": [{"type": "shineFilter"}]}]}])");
    });
    expectWarning("confetti");
    start();

    const LobbyModel& lobby = get<LobbyModel>();
    EXPECT_EQ(lobby.serverConfig.ipAddress, "games.test");
    EXPECT_EQ(lobby.loginConfig.fingerDelay, 5);
    EXPECT_TRUE(lobby.reconnect);
    EXPECT_THAT(lobby.emergencyWebsites, Contains(lobby.getRandomWebsite()));
    EXPECT_THAT(lobby.uiConfig.gameMenu.at(0).effectComponents, SizeIs(2));
    EXPECT_THAT(lobby.uiConfig.gameMenu.at(0).children.at(0).effectComponents, IsEmpty());
    EXPECT_THROW(lobby.uiConfig.getNotification("popUpNone"), std::runtime_error);
}

TEST_F(StartUp, NamesTheNeededKeyThatIsMissing) {
    // The keys are written as JSON pointer paths and set to null, which counts as missing. The
    // cause is expected in dotted form and in quotes, so "ui/lobby" must be reported as
    // "ui.lobby"; the quotes keep "ui" from matching a longer key.
    for (const std::string key :
         {"ui", "ui/ui", "ui/lobby", "ui/gameMenu", "ui/notification", "lobby/serverConfig/server",
          "lobby/serverConfig/sandbox", "lobby/serverConfig/sandbox/socketPort", "lobby/locale", "games", "preloader",
          "currency", "remoteAssetURL"}) {
        // Without this the nulls would pile up, and the first one would be reported in each later
        // round.
        store.restore(StorePath::LOBBY_CONFIG);
        configureLobby([&](Json& config) { config[Json::json_pointer("/" + key)] = nullptr; });
        expectStop(DAMAGED, '"' + core::replacedAll(key, "/", ".") + '"');
    }
    // Here the keys are removed outright rather than set to null, and the cause needs to contain
    // only the bare name.
    for (const std::string key : {"width", "scaleTextures"}) {
        store.restore(StorePath::LOBBY_CONFIG);
        configureLobby([&](Json& config) { config["ui"]["ui"].erase(key); });
        expectStop(DAMAGED, key);
    }
}

TEST_F(StartUp, TheServerEntrysBoundsHaveDefaultsAndOneThatIsGivenMustBeAFewSecondsToADay) {
    // The return type is spelled out because a plain lambda would return a copy, and the changes
    // made through it would be lost.
    const auto entry = [](Json& config) -> Json& { return config["lobby"]["serverConfig"]["sandbox"]; };
    configureLobby([&](Json& config) {
        entry(config).erase("replyTimeout");
        entry(config).erase("connectTimeout");
    });
    start();
    EXPECT_EQ(get<LobbyModel>().serverConfig.replyTimeout, 20);
    EXPECT_EQ(get<LobbyModel>().serverConfig.connectTimeout, 10);
    quit();
    // The good start above may have spoken to the server, while expectStop demands that no request
    // was made.
    server.requests.clear();

    for (const std::string bound : {"replyTimeout", "connectTimeout"}) {
        // The bad values are text that is no number, zero, a negative number, one second more than
        // a day, null and a value of the wrong type. Each has to stop the start-up instead of
        // falling back to the default.
        for (const Json& bad : {Json("soon"), Json(0), Json(-5), Json(86401), Json(nullptr), Json::array()}) {
            store.restore(StorePath::LOBBY_CONFIG);
            configureLobby([&](Json& config) { entry(config)[bound] = bad; });
            expectStop(DAMAGED, "\"lobby.serverConfig.sandbox." + bound + '"');
        }
    }
    store.restore(StorePath::LOBBY_CONFIG);
    // A number written as a string is accepted, fractions included, unlike the word "soon" above.
    configureLobby([&](Json& config) { entry(config)["replyTimeout"] = "45.5"; });
    start();
    EXPECT_EQ(get<LobbyModel>().serverConfig.replyTimeout, 45.5);
}

TEST_F(StartUp, NeverStopsWithoutAWord) {
    // The faults pile up here, since nothing is restored in between. Each new one strikes an
    // earlier step than those before it: first the atlas, then the locale, the lobby configuration
    // and at last the folder index. That is why the newest fault is the one reported, and why the
    // order of these steps must be kept.
    configureLobby([](Json& config) { config["ui"]["ui"]["forceScaleTexture"] = 3; });
    expectStop(DAMAGED, "tlas");
    store.remove(StorePath::lobbyLocale("eng"));
    expectStop(DAMAGED, " there is no valid locale object for locale: eng");
    store.put(StorePath::LOBBY_CONFIG, "<html>");
    expectStop(DAMAGED, "lobby json has errors");
    // An object without its list, a body that is not JSON and a list of the wrong type are all
    // treated as damage, just like the index that is removed below.
    for (const std::string index : {"{}", "<html>", "{\"files\": 7}"}) {
        store.put(StorePath::FOLDER_INDEX, index);
        expectStop(DAMAGED, settings.config.folderIndexUrl);
    }
    store.remove(StorePath::FOLDER_INDEX);
    expectStop(DAMAGED, settings.config.folderIndexUrl);
}

TEST_F(StartUp, AFailureThatMayPassIsTriedAgainWithAGrowingPauseAndThenLeftToThePlayer) {
    using platform::HttpResponse;
    using platform::NetworkError;
    // One file of the start-up and the passing failure that the store gives for it.
    struct Case {
        std::string path;
        HttpResponse response;
    };
    const Case cases[] = {
        {std::string(StorePath::FOLDER_INDEX),
         {.status = 503, .error = NetworkError{.id = 503, .text = "HTTP status 503"}}},
        {std::string(StorePath::LOBBY_CONFIG),
         {.error = NetworkError{.id = 28, .text = "Operation timed out after 60000 ms"}}},
        {StorePath::lobbyLocale("eng"), {.error = NetworkError{.id = 7, .text = "Couldn't connect to server"}}},
        // A good reply whose body ends early.
        {std::string(StorePath::LOBBY_SOUND_CONFIG),
         {.status = 200,
          .body = "{\"sounds\": [",
          .error = NetworkError{.id = 18, .text = "transfer closed with 24198 bytes remaining to read"}}},
    };
    expectWarning("The start-up begins again in 2 s");
    allowWarning("The start-up begins again in");
    allowWarning("LOADER ERROR");
    allowWarning("Start-up stopped until the player tries again");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        store.respond(c.path, c.response);
        // Requests of the previous case would otherwise count in this round and in the check on
        // stalled transfers.
        store.requests.clear();
        launch();
        // Holds the moment of each request for the file, in seconds since the launch, rather than
        // the pauses themselves; those are the differences between neighbours.
        std::vector<double> pauses;
        double waited = 0;
        const auto asked = [&] {
            return std::ranges::count_if(store.requests,
                                         [&](const auto& request) { return request.url.ends_with(c.path); });
        };
        // Steps one frame at a time and notes the time whenever the number of requests has grown.
        // The loop ends with the notice, or after PATIENCE so that a client which never gives up
        // cannot hang the test.
        while (!find(std::string(StartUpFailedCommand::NOTICE_NAME)) && waited < PATIENCE) {
            const auto before = asked();
            step();
            waited += FRAME;
            if (asked() > before)
                pauses.push_back(waited);
        }
        // One first try and three more. The pauses double, since 1 << retry gives 2, 4 and 8 s, so
        // the requests come at about 0, 2, 6 and 14 s plus the little time that each try takes.
        ASSERT_THAT(pauses, SizeIs(4));
        for (std::size_t retry = 1; retry < pauses.size(); ++retry)
            EXPECT_NEAR(pauses[retry] - pauses[retry - 1], 1 << retry, 0.5) << retry;
        // Each start-up file gives up on a stalled transfer sooner than the HTTP client would.
        EXPECT_THAT(store.requests, testing::Each(testing::Field(&platform::HttpRequest::stallSeconds,
                                                                 LoadLobbyConfigCommand::STALL_SECONDS)));
        EXPECT_THAT(textOf(StartUpFailedCommand::NOTICE_NAME), HasSubstr("out of reach"));
        EXPECT_EQ(screen(), "");

        // The player's word begins it again, and this time all comes.
        store.restore(c.path);
        tap(StartUpFailedCommand::RETRY_NAME);
        EXPECT_FALSE(find(std::string(StartUpFailedCommand::NOTICE_NAME)));
        runUntil(screenIs("lobby"));
        quit();
    }
}

TEST_F(StartUp, AFileThatComesOnASecondTryCostsOnlyThePause) {
    expectWarning("The start-up begins again in 2 s, since a file did not arrive");
    allowWarning("LOADER ERROR");
    store.respond(StorePath::LOBBY_CONFIG,
                  {.status = 502, .error = platform::NetworkError{.id = 502, .text = "HTTP status 502"}});
    launch();
    // The file is repaired after one second, within the first pause of 2 s, so the very next try
    // finds it.
    run(1);
    store.restore(StorePath::LOBBY_CONFIG);
    start();
    EXPECT_EQ(screen(), "lobby");
    EXPECT_FALSE(find(std::string(StartUpFailedCommand::NOTICE_NAME)));
}

TEST_F(StartUp, TellsOfAStopInThePlayersLanguage) {
    // This first run only serves to store the language, which the failing launch below has to pick
    // up.
    start();
    get<LobbyLocaleModel>().setLocale("de");
    quit();
    // The folder index fails before any locale file is read, so the German notice cannot depend on
    // the texts in the store.
    store.respond(StorePath::FOLDER_INDEX, {.error = platform::NetworkError{.id = 7, .text = "Couldn't connect"}});
    allowWarning("The start-up begins again");
    allowWarning("Start-up stopped");
    launch();
    runUntil(shows(std::string(StartUpFailedCommand::NOTICE_NAME)));
    EXPECT_EQ(textOf(StartUpFailedCommand::NOTICE_NAME),
              "Brannock ist nicht erreichbar. Prüfe deine Verbindung und versuche es noch einmal.\nNOCHMAL VERSUCHEN");
}

TEST(TextureScale, IsTheLargestThatFitsOrElseTheSmallest) {
    const UISettingsVO settings{.width = 2427, .scaleTextures = {2, 1, 0.5}};
    // The factor is the screen's width divided by 2427. A screen of 2560 gives about 1.05, so 1 is
    // the largest scale that fits; 2048 gives about 0.84 and takes 0.5. At 1024 the factor is
    // about 0.42 and none fits, so the smallest is used.
    const std::map<double, double> scaleForScreen{{1024, 0.5}, {2048, 0.5}, {2427, 1}, {2560, 1}, {5120, 2}};
    for (const auto& [screenWidth, scale] : scaleForScreen)
        EXPECT_EQ(settings.getScaleForScaleFactor(screenWidth / settings.width), scale) << screenWidth;
}

TEST_F(StartUp, LoadsTheTexturesOfTheChosenScale) {
    const test::TemporaryFolder install;
    std::filesystem::copy(files.installRoot(), install.path(), std::filesystem::copy_options::recursive);
    // The copy has no folder for scale 1 any more, so the start succeeds only if the textures are
    // looked up under 0.5.
    std::filesystem::rename(install.path() / "assets/lobby/assets/1", install.path() / "assets/lobby/assets/0.5");
    files.otherInstallRoot = install.path();
    configureLobby([](Json& config) {
        config["ui"]["ui"] = {
            {"width", 2427}, {"height", 1536}, {"scaleTextures", {2, 1, 0.5}}, {"forceScaleTexture", 0}, {"fps", 50}};
        config["ui"]["ui"]["showStats"] = true;
    });
    start();
    // The stage shrinks with the chosen scale: 2427 * 0.5 = 1213.5 and 1536 * 0.5 = 768.
    EXPECT_EQ(engine().stage().stageWidth(), 1213.5);
    EXPECT_EQ(engine().stage().stageHeight(), 768);
    EXPECT_EQ(engine().frameRate(), 50);
    EXPECT_TRUE(engine().statsShown());
    EXPECT_EQ(get<LobbyModel>().assetManager->textureScale, 0.5);
}

TEST_F(StartUp, OnlyAVersionThatGrewWipesThePacks) {
    // The stored version, the configured one, what is stored after the start, and whether the
    // packs are gone.
    struct Case {
        std::string before;
        Json configured;
        std::string after;
        bool wiped;
    };
    // Only the step from 5.1 to 5.2 is growth. With no stored version, or one that is no number,
    // the packs stay and the new version is written. Versions are compared as numbers, and the
    // literal 5.10 is simply 5.1, so it is lower than 5.9 and the stored value remains. Without a
    // configured version nothing is stored.
    for (const Case& c : std::initializer_list<Case>{
             {"5.1", 5.2, "5.2", true},
             {"", 5.2, "5.2", false},
             {"5.2", 5.2, "5.2", false},
             {"5.9", 5.10, "5.9", false},
             {"five", 5.2, "5.2", false},
             {"", nullptr, "", false},
         }) {
        SCOPED_TRACE(c.before + " to " + c.configured.dump());
        // The client of the previous round must be down before the pack and the stored version are
        // laid out for the next start.
        quit();
        files.writeScratch(packFolder("quillora") / "file", "");
        storeDefault("clientVersion", c.before);
        configureLobby([&](Json& config) { config["lobby"]["clientVersion"] = c.configured; });
        start();
        EXPECT_EQ(stored("clientVersion"), c.after);
        EXPECT_EQ(get<GameListModel>().gameAvailable("quillora"), !c.wiped);
        EXPECT_EQ(files.exists(packFolder("quillora")), !c.wiped);
    }
}

TEST_F(StartUp, ListsOnlyGameFolders) {
    // Only the first makes a game folder. The others are two plain files, a folder that begins
    // with an underscore and a folder with a dot in its name.
    for (const char* file : {"quillora/x", "a.zip", "_x/x", "old.brisqen/x", "loose"})
        files.writeScratch(files.storageRoot() / "assets/game" / file, "");
    launch();
    const auto& listings = record<GameFoldersLoaded>();
    start();
    ASSERT_THAT(listings, SizeIs(1));
    EXPECT_THAT(listings[0].gameNames, ElementsAre("quillora"));
}

TEST_F(StartUp, SoundsPlayOnTheConfiguredEventsAndBadBindingsAreSkipped) {
    store.alter(StorePath::LOBBY_SOUND_CONFIG, [](Json& sounds) {
        // In turn: an unknown signal, a disabled binding, an unknown value object, and a sound
        // binding with two actions. The first of these compares an unknown property with "!=",
        // which must be skipped and not taken as unequal. The second should fire only for screen
        // 2.
        const Json bindings = core::parseJson(R"([
            {"signal": "com.korvane.lobby.signal::Nothing", "action": "GameChosen"},
            {"signal": "com.korvane.lobby.signal::GameMenuScreenChanged", "action": "GameChosen", "disabled": true},
            {"signal": "com.korvane.lobby.signal::GameMenuScreenChanged", "vo": "com.korvane.lobby.model.vo::NoVO",
             "actions": [{"action": "GameChosen", "prop": "currentScreen", "value": 2}]},
            {"signal": "com.korvane.lobby.signal::GameMenuScreenChanged",
             "vo": "com.korvane.lobby.model.vo::GameMenuScreenChangedVO",
             "actions": [{"action": "GameChosen", "prop": "colour", "value": 1, "eval": "!="},
                         {"action": "LogoutRequested", "prop": "currentScreen", "value": 2}]}])");
        // The bad bindings go in front of the shipped ones, so the background sound below also
        // shows that skipping them does not cut off the rest.
        sounds["actions"].insert(sounds["actions"].begin(), bindings.begin(), bindings.end());
    });
    for (const char* skipped : {"Nothing", "NoVO", "colour"})
        expectWarning(skipped);
    start();
    // Screen 1 matches no condition and screen 2 matches one, hence a single press_logout and no
    // press_game.
    get<GameMenuScreenChanged>().dispatch({1});
    get<GameMenuScreenChanged>().dispatch({2});
    EXPECT_EQ(heard("lobbysound", "lobby_background"), 1);
    EXPECT_EQ(heard("lobbyfx", "press_logout"), 1);
    EXPECT_EQ(heard("lobbyfx", "press_game"), 0);
}

TEST_F(StartUp, TheShippedConfigurationSoundsTheLobbysEvents) {
    logIn();
    EXPECT_EQ(heard("lobbysound", "lobby_background"), 1);
    server.push("/credit/changed", {{"currentBalance", 900}});
    // The push from the server takes time to arrive, so this sound is waited for, whereas the
    // logout signal is dispatched in place and can be checked at once.
    runUntil([&] { return heard("lobbyfx", "transfermoney2") == 1; });
    get<LogoutRequested>().dispatch();
    EXPECT_EQ(heard("lobbyfx", "press_logout"), 1);
}

TEST_F(StartUp, TheStoredSoundSwitchBeatsTheConfiguredOne) {
    storeDefault("lobbySoundEnabled", "false");
    start();
    EXPECT_EQ(heard("lobbysound", "lobby_background"), 0);
    EXPECT_EQ(stored("lobbySoundEnabled"), "false");

    // A stored value that is neither true nor false is ignored: the configured switch applies and
    // is written back in its place.
    get<IApplicationService>().setDefaultString("lobbySoundEnabled", "perhaps");
    restart();
    EXPECT_EQ(heard("lobbysound", "lobby_background"), 1);
    EXPECT_EQ(stored("lobbySoundEnabled"), "true");
}

// Unlike the index, the lobby configuration or the locale, this file may be absent: the start-up
// goes on with a warning and no sounds.
TEST_F(StartUp, AMissingSoundConfigurationMeansSilence) {
    store.remove(StorePath::LOBBY_SOUND_CONFIG);
    expectWarning("LOADER ERROR");
    start();
    EXPECT_EQ(screen(), "lobby");
    EXPECT_EQ(get<platform::SoundManager>().soundCount(), 0);
}

} // namespace
} // namespace korvane::lobby
