/*
 * Follows the lobby as it enters a slot game and takes the screen back, with the server's replies
 * or the store's files held so that the entry can be stopped halfway. The path goes from
 * GameChosen through the game screen and StartGame to the init or resume request, while the pack's
 * files load. Leaving must restore the lobby's stage, fonts, balance and sound, and nothing that
 * arrives later may touch them. The last tests cover the offer to resume a broken game, from the
 * hello reply that brings it to the button that accepts it.
 */
#include "core/CommandMap.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Stage.hpp"
#include "engine/text/Fonts.hpp"
#include "game/command/Teardown.hpp"
#include "game/model/vo/Session.hpp"
#include "game/signal/SessionEvents.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/model/LobbyBalanceModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/service/ApplicationService.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/signal/Events.hpp"
#include "net/service/SocketService.hpp"
#include "support/ClientTest.hpp"
#include "support/TestPack.hpp"

namespace korvane::lobby {
namespace {

using core::Json;
using test::StorePath;
using testing::ElementsAre;
using testing::IsEmpty;

/// No game here gets as far as its own screen: either the server or the store is kept waiting.
class GameHosting : public test::ClientTest {
protected:
    // Writing the pack's files before the login makes the game an installed one, so that choosing
    // it needs no download.
    void logInWithPack() {
        for (const auto& [path, bytes] : pack.files)
            files.writeScratch(packFolder(pack.id) / path, bytes);
        logInAsGuest();
    }

    void choose(const std::string& id = "quillora") { get<GameChosen>().dispatch({id}); }

    // The replies are held before the choice, because the entry sends its request by itself. On
    // return the game has its asset manager but no answer from the server.
    void enterWithoutReply() {
        server.holdReplies();
        choose();
        runUntil([this] { return get<GameManagerModel>().assetManager != nullptr; });
    }

    void leave() { get<core::CommandMap>().execute<game::DestroyGameCommand>(game::DestroyGameVO{.force = true}); }

    void useRemoteConfiguration() {
        configureLobby([](Json& config) { config["remoteGameJSONConfig"] = true; });
    }

    // This changes one hello reply, the next, so it has to be called before the login. A later
    // hello no longer names a broken game.
    void reportBrokenGame() {
        server.alterNextReply("/hello", [](Json& hello) {
            hello["data"]["resumable"] = {{"gameId", "quillora"}, {"brokenTime", "Friday"}};
        });
    }

    /// What the button of any box does.
    void pressOk() {
        // The empty name takes all boxes away. That comes before the click signal, in the same
        // order as when a box is closed by its button.
        get<ShowNotification>().dispatch({});
        get<NotificationButtonClicked>().dispatch();
    }

    std::shared_ptr<engine::Container> preloader() {
        return engine().stage().childByName<engine::Container>("preloader");
    }

    test::TestPack pack{"quillora"};
};

TEST_F(GameHosting, AnEntryRunsInOrderAndForgetsTheLastGamesMoney) {
    logInWithPack();
    get<CreditModel>().pendingDeposit = 5000;
    get<CreditModel>().setWin(70);
    std::vector<std::string> steps;
    core::Scope scope;
    get<ShowScreen>().add(scope, [&](const ShowScreenVO& shown) { steps.push_back(shown.name); });
    get<StartGame>().add(scope, [&](const LobbyGameConfigVO& game) {
        steps.push_back(game.type);
        // At StartGame the game has no state yet, but the money of the last game is already gone.
        // By the time of the first request the game has a state.
        EXPECT_EQ(gameState(), "");
        EXPECT_FALSE(get<CreditModel>().pendingDeposit);
        EXPECT_EQ(get<CreditModel>().win(), 0);
    });
    server.requested.add(scope, [&](const Json& request) {
        steps.push_back(request.at("cmd"));
        EXPECT_NE(gameState(), "");
    });
    // This drops the requests made up to here, so the empty list below shows that an installed
    // pack is loaded without asking the store.
    store.requests.clear();
    enterWithoutReply();

    EXPECT_THAT(steps, ElementsAre("game", "slotGame", "/slotgame/init"));
    EXPECT_THAT(store.requests, IsEmpty());
    // The lobby falls silent during a game while the game's own switch stays on; they are two
    // settings.
    EXPECT_FALSE(get<ILobbySoundService>().active());
    EXPECT_TRUE(get<GameManagerModel>().soundActive);
}

TEST_F(GameHosting, TheReturnRestoresTheLobbysStageAndFontsAndTakesTheGamesSoundSwitch) {
    // On the game's stage of 1213.5, a new choice would fall on 0.5.
    configureLobby([](Json& config) { config["ui"]["ui"]["scaleTextures"] = {1, 0.5}; });
    screenSize = {1920, 1080};
    logInWithPack();
    // The names are noted before the entry, and a font is then registered as a game would do it.
    // The comparison after leaving fails if that font stays behind or one of the lobby's is lost.
    const auto lobbyFonts = engine().fonts().registeredNames();
    enterWithoutReply();
    engine().fonts().registerFont("gameFont", engine().fonts().find("fontScoreBoard"));
    // The reference is used after the teardown too: the manager is emptied and its scale put back
    // to 1, but the object has to live on.
    engine::AssetManager& assets = *get<GameManagerModel>().assetManager;
    EXPECT_EQ(engine().stage().stageWidth(), 1213.5);
    EXPECT_EQ(engine().frameRate(), 30);
    EXPECT_EQ(assets.textureScale, 0.5);
    EXPECT_TRUE(assets.texture("tile"));

    get<GameManagerModel>().soundActive = false;
    leave();
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(engine().stage().stageWidth(), 1920);
    EXPECT_EQ(engine().frameRate(), 60);
    EXPECT_EQ(engine().fonts().registeredNames(), lobbyFonts);
    EXPECT_EQ(assets.assetCount(), 0);
    EXPECT_EQ(assets.textureScale, 1);
    EXPECT_FALSE(get<LobbyModel>().soundActive);
    // The lobby takes the switch over from the game for now, but the stored setting is not
    // overwritten.
    EXPECT_EQ(get<IApplicationService>().getDefaultString("lobbySoundEnabled"), "true");
    EXPECT_FALSE(get<ILobbySoundService>().active());
}

TEST_F(GameHosting, ThePreloaderShowsProgressAndGoesAfterAMinute) {
    configureLobby([](Json& config) {
        config["ui"]["ui"]["height"] = 768;
        config["preloader"][0]["position"]["y"] = 600;
        // A server this slow would have lost its connection long before.
        config["lobby"]["serverConfig"]["sandbox"]["replyTimeout"] = 120;
    });
    logInWithPack();
    server.holdReplies();
    choose();
    // The first child is the background, as wide as the stage, and the second is the bar, centred
    // on 960. The bar's own second child is the part that grows, and its horizontal scale is the
    // progress.
    ASSERT_EQ(preloader()->numChildren(), 2);
    const auto bar = std::dynamic_pointer_cast<engine::Container>(preloader()->childAt(1));
    EXPECT_NEAR(preloader()->childAt(0)->width(), 1920, 1e-6);
    EXPECT_NEAR(bar->height(), 19.2, 1e-6);
    EXPECT_NEAR(bar->y(), 609.6, 1e-6);
    EXPECT_NEAR(bar->x() + bar->width() / 2, 960, 1e-6);
    EXPECT_EQ(bar->childAt(1)->scaleX(), 0);

    settle();
    EXPECT_EQ(bar->childAt(1)->scaleX(), 1);
    // A report lower than what is already shown must not move the bar back.
    get<LobbyAssetLoadingProgress>().dispatch(0.3);
    EXPECT_EQ(bar->childAt(1)->scaleX(), 1);
    // It is still there after 59 seconds and gone after 60, although no reply has come.
    step(59);
    EXPECT_TRUE(preloader());
    step(1);
    EXPECT_FALSE(preloader());
}

TEST_F(GameHosting, AnUnlistedGameIsASlotGameWhosePreloaderLeavesOutWhatIsMissing) {
    // The entry names a background texture that does not exist and gives no bar, so the preloader
    // is there but empty.
    configureLobby([](Json& config) { config["preloader"].push_back({{"game", "unlisted"}, {"textureBg", "none"}}); });
    logInAsGuest();
    choose("unlisted");
    EXPECT_EQ(get<GameManagerModel>().currentGame()->type, "slotGame");
    EXPECT_EQ(preloader()->numChildren(), 0);
}

TEST_F(GameHosting, ATeardownDuringLoadingLeavesNothingToArriveLater) {
    logInWithPack();
    const core::Money balance = shownBalance();
    auto& loads = record<game::GameAssetsLoaded>();
    auto& progress = record<LobbyAssetLoadingProgress>();
    const auto& replies = record<game::SlotGameServerInitReceived>();
    // The number of listeners before the first entry is the measure: one that a teardown forgot
    // would raise it with each round.
    const auto listeners = get<LobbyAssetLoadingProgress>().listenerCount();
    for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(frames);
        server.holdReplies();
        choose();
        // The teardown falls one frame later in each round, from the very moment of the choice up
        // to four frames in, so that different stages of loading are cut off.
        run(frames * FRAME);
        leave();
        EXPECT_FALSE(preloader());
        EXPECT_EQ(get<LobbyAssetLoadingProgress>().listenerCount(), listeners);

        // What was recorded before the teardown is allowed and is dropped here. The replies are
        // not cleared, since they are held until after the leave and none may be recorded in any
        // round.
        loads.clear();
        progress.clear();
        server.releaseReplies();
        settle();
        EXPECT_EQ(loads.size() + progress.size() + replies.size(), 0);
        EXPECT_EQ(get<IGameLoaderService>().assetManager().assetCount(), 0);
        EXPECT_EQ(shownBalance(), balance);
    }
}

TEST_F(GameHosting, TheLobbyTakesTheBalanceOfAnInitReplyOrElseFinishesItsOwnCount) {
    useRemoteConfiguration();
    logInWithPack();
    // With the remote configuration held back the game cannot finish loading, but the init reply
    // still gets through.
    store.hold();
    server.setBalance(300);
    choose();
    settle();
    leave();
    EXPECT_EQ(shownBalance(), 300);

    // The push takes the balance from 300 to 1000. The replies are then held, so the game has no
    // balance to give back, and the lobby has to end at the target of its own count.
    server.credit(700);
    settle();
    server.holdReplies();
    choose();
    leave();
    EXPECT_EQ(shownBalance(), 1000);
}

TEST_F(GameHosting, ABalancePushedWhileTheGameLoadsCountsAtOnceOnBothSides) {
    useRemoteConfiguration();
    logInWithPack();
    store.hold();
    choose();
    // This gives the init reply time to arrive, so the game already has a balance of its own when
    // the push comes.
    run(2);
    const auto& pushes = record<NewBalanceReceived>();
    server.credit(700);
    runUntil([&] { return !pushes.empty(); });
    // Both models are compared as soon as the push is recorded, so a balance still being counted
    // up would not match.
    EXPECT_EQ(get<CreditModel>().balance(), server.balance());
    EXPECT_EQ(get<LobbyBalanceModel>().balance(), server.balance());
}

TEST_F(GameHosting, AReadableRemoteConfigurationBeatsTheStoredOne) {
    useRemoteConfiguration();
    Json remote = core::parseJson(pack.files[pack.configFile()]);
    // The stored configuration asks for 30 frames a second, so the rate tells which of the two was
    // read.
    remote["ui"]["ui"]["fps"] = 24;
    store.put(StorePath::gameConfig(pack.id), remote.dump());
    logInWithPack();
    enterWithoutReply();
    EXPECT_EQ(engine().frameRate(), 24);
    leave();

    expectWarning("LOADER ERROR");
    // This is not valid JSON, so the entry falls back on the pack's configuration and its rate of
    // 30.
    store.put(StorePath::gameConfig(pack.id), "{");
    enterWithoutReply();
    EXPECT_EQ(engine().frameRate(), 30);

    // One that reads but cannot be used is no fault of the pack either, whether its configuration or its pictures show
    // it: the pack's own is read, and the pack stays.
    Json reelless = remote;
    // Without its reels the configuration itself is unusable, whereas the unknown texture below
    // shows up only when the pictures are looked for.
    reelless.erase("slotReels");
    Json elsewhere = remote;
    elsewhere["ui"]["layers"][1]["upState"]["texture"] = "nowhere";
    expectWarning("The remote configuration of quillora is passed over");
    for (const Json& unusable : {reelless, elsewhere}) {
        SCOPED_TRACE(unusable.dump());
        // Leaving stands at the top of the loop because the entry before it, from above or from
        // the last round, is still open.
        leave();
        store.put(StorePath::gameConfig(pack.id), unusable.dump());
        enterWithoutReply();
        EXPECT_EQ(engine().frameRate(), 30);
        EXPECT_TRUE(files.exists(packFolder(pack.id)));
        EXPECT_TRUE(get<GameListModel>().gameAvailable(pack.id));
    }
}

TEST_F(GameHosting, AnUnusableConfigurationIsLeftOnceTheServerHasOpenedTheGame) {
    Json otherKind = core::parseJson(pack.files[pack.configFile()]);
    Json sizeless = otherKind;
    // The three cases fail at different points: text that does not parse, a valid configuration of
    // another type of game, and one of the right type with a width of 0.
    otherKind["gameType"] = "bingoGame";
    sizeless["ui"]["ui"]["width"] = 0;
    for (const char* error : {"quillora.json: not valid JSON", "not that of a slotGame", "\"width\""})
        expectWarning(error);
    logInWithPack();
    const auto& replies = record(server.replying);
    for (const std::string& config : {std::string("{"), otherKind.dump(), sizeless.dump()}) {
        pack.files[pack.configFile()] = config;
        // The pack is written anew in each round, because the failed entry before it deleted the
        // folder.
        for (const auto& [path, bytes] : pack.files)
            files.writeScratch(packFolder(pack.id) / path, bytes);
        const auto exits = server.requestsOf("/slotgame/exit").size();
        server.holdReplies();
        choose();
        // While the reply is held the game stays on its screen although its configuration has
        // failed. Leaving needs the token that the reply brings, so no exit may be sent yet.
        run(1);
        EXPECT_EQ(screen(), "game");
        EXPECT_TRUE(preloader());

        EXPECT_EQ(server.requestsOf("/slotgame/exit").size(), exits);
        server.releaseReplies();
        runUntil(screenIs("menu"));
        // Replies of earlier rounds are in the record too, and the loop keeps the token of the
        // last init reply.
        Json token;
        for (const Json& reply : replies)
            if (reply.value("cmd", "") == "/slotgame/init")
                token = reply["data"]["response"]["gameToken"];
        // The game opened on the server is closed exactly once and with its own token. After that
        // the player is told, the pack is removed so that it can be fetched again, and the lobby's
        // sound returns.
        ASSERT_EQ(server.requestsOf("/slotgame/exit").size(), exits + 1);
        EXPECT_EQ(server.requestsOf("/slotgame/exit").back().at("gameToken"), token);
        EXPECT_EQ(notice(), lobbyText("errorGameDownloadFailed"));
        EXPECT_FALSE(files.exists(packFolder(pack.id)));
        EXPECT_FALSE(preloader());
        EXPECT_TRUE(get<ILobbySoundService>().active());
    }
}

TEST_F(GameHosting, WithTheSocketDownTheEntryStopsAndTheLobbyKeepsItsSound) {
    logInWithPack();
    // Without a connection the entry must stop before the screen, the preloader, the loader or the
    // sound is touched, since no reply would come to end it.
    get<net::ISocketService>().disconnect();
    choose();
    EXPECT_EQ(screen(), "menu");
    EXPECT_FALSE(preloader());
    EXPECT_FALSE(get<IGameLoaderService>().assetManager().loading());
    EXPECT_TRUE(get<LobbyModel>().soundActive);
    EXPECT_TRUE(get<ILobbySoundService>().active());
}

TEST_F(GameHosting, AGameThatCannotBeHostedChangesNothing) {
    configureLobby([](Json& config) { config["games"].push_back({{"name", "brisqen"}, {"type", "cardGame"}}); });
    for (const char* refusal : {"../x", "unknown game type", "trying to set the game yolvani while other game"})
        expectWarning(refusal);
    logInWithPack();
    const auto& started = record<StartGame>();
    // The first id is not a plain name and the second belongs to a game of a type that cannot be
    // started. Both are turned down while the menu is still showing.
    choose("../x");
    choose("brisqen");
    EXPECT_EQ(screen(), "menu");

    enterWithoutReply();
    // An entry clears this deposit, so the 5 that is left at the end proves that the refused
    // choice did not reset the money of the running game.
    get<CreditModel>().pendingDeposit = 5;
    choose("yolvani");
    settle();
    EXPECT_THAT(started, ElementsAre(testing::FieldsAre("quillora", "slotGame")));
    EXPECT_EQ(server.requestsOf("/slotgame/init").size(), 1);
    EXPECT_EQ(get<CreditModel>().pendingDeposit, 5);
}

TEST_F(GameHosting, ClosingTheResumeOfferEntersTheGame) {
    reportBrokenGame();
    logInWithPack();
    EXPECT_THAT(notice(), testing::AllOf(testing::HasSubstr("Quillora"), testing::HasSubstr("Friday")));
    server.holdReplies();
    pressOk();
    // A broken game is continued with the resume request instead of init, and the mark on the
    // offer is cleared once it is accepted.
    EXPECT_EQ(server.lastRequest("/slotgame/resume")["data"]["gameId"], "quillora");
    EXPECT_FALSE(get<GameManagerModel>().resumeInProgress);
}

TEST_F(GameHosting, AnOfferWhoseBoxIsTakenAwayOrGivenAnotherTextWaitsForTheNextOffer) {
    reportBrokenGame();
    logInWithPack();
    const auto& chosen = record<GameChosen>();
    const ShowNotificationVO otherwise[] = {
        {.name = ""}, // what a confirmed download does to all boxes
        {.name = std::string(NotificationName::LOADING)},
        {.name = std::string(NotificationName::MESSAGE), .display = true, .message = "News"},
        {.name = std::string(NotificationName::LOADING), .display = true, .message = "Wait"},
    };
    for (const ShowNotificationVO& box : otherwise) {
        SCOPED_TRACE(box.name + (box.display ? " shown" : " hidden"));
        get<ShowNotification>().dispatch(box);
        step();
        pressOk();
        EXPECT_THAT(chosen, IsEmpty());
        // With its box gone the offer must stop listening, or the button of an unrelated box would
        // start the game. The mark stays set, so the offer is put off and not forgotten.
        EXPECT_EQ(get<NotificationButtonClicked>().listenerCount(), 0u);
        EXPECT_TRUE(get<GameManagerModel>().resumeInProgress);

        // A network status makes the lobby offer the game again, so the next round starts with the
        // offer on the screen.
        get<NetworkStatusChanged>().dispatch({.active = true});
        EXPECT_THAT(notice(), testing::HasSubstr("Quillora"));
    }
    server.holdReplies();
    pressOk();
    EXPECT_EQ(server.lastRequest("/slotgame/resume")["data"]["gameId"], "quillora");
}

TEST_F(GameHosting, ABrokenGameThatIsNotInstalledIsResumedAfterItsDownload) {
    store.put(StorePath::pack(pack.id), pack.archive());
    reportBrokenGame();
    logInAsGuest();
    server.holdReplies();
    // The button cannot enter a game that is not installed, so it leads to the download, which is
    // confirmed next. When the pack has arrived the game is resumed without another choice, and
    // the note that it was waiting is emptied.
    pressOk();
    get<GameDownloadConfirmed>().dispatch();
    runUntil(sends("/slotgame/resume"));
    EXPECT_EQ(get<GameListModel>().gameResumeInProgress, "");
}

TEST_F(GameHosting, TheResumeOfferEndsWithTheSession) {
    reportBrokenGame();
    logInWithPack();
    // Both notes are set by hand, so the check at the end shows that the logout clears them.
    // Joined together they are empty only if each of them is.
    get<GameListModel>().gameResumeInProgress = get<GameListModel>().autoStartInProgress = "quillora";
    const auto& chosen = record<GameChosen>();
    server.push("/user/action", {{"forceLogout", true}});
    runUntil(screenIs("lobby"));
    pressOk();
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_FALSE(get<GameManagerModel>().resumeInProgress);
    EXPECT_EQ(get<GameListModel>().gameResumeInProgress + get<GameListModel>().autoStartInProgress, "");
}

TEST_F(GameHosting, AHelloWithoutABrokenGameDropsTheOfferButNotTheAutomaticStart) {
    allowWarning("ocket");
    reportBrokenGame();
    logInWithPack();
    // The automatic start is separate from the offer: the second hello, which names no broken
    // game, withdraws the offer and must leave this note as it is.
    get<GameListModel>().autoStartInProgress = "brisqen";
    const auto& chosen = record<GameChosen>();
    server.dropConnection();
    runUntil(sends("/hello"));
    settle();
    pressOk();
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_FALSE(get<GameManagerModel>().resumeInProgress);
    EXPECT_EQ(get<GameListModel>().autoStartInProgress, "brisqen");
}

} // namespace
} // namespace korvane::lobby
