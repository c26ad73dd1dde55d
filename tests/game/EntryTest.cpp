/*
 * Follows a slot game from the choice in the lobby through the arrival of its pack and of the
 * server's init reply, to either an idle game or a return to the menu. The tests change the pack's
 * configuration or the reply before they choose a game, then run the client and look at its
 * models, its screen and the requests the server received. Several leave and enter again, to see
 * what a visit keeps or resets.
 */
#include "engine/assets/AssetManager.hpp"
#include "game/SlotTest.hpp"
#include "game/model/SlotConfigModel.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/Symbols.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/service/SoundService.hpp"
#include "ui/model/vo/UILayer.hpp"

namespace korvane::game {
namespace {

struct SlotEntry : SlotTest {
    void typeShortcut(std::string_view shortcut) {
        using platform::KeyPhase;
        window().send(platform::KeyInput{.phase = KeyPhase::Down, .code = platform::KeyCode::CONTROL});
        for (const char letter : shortcut)
            press({.code = std::toupper(letter), .character = static_cast<char32_t>(letter), .control = true});
        window().send(platform::KeyInput{.phase = KeyPhase::Up, .code = platform::KeyCode::CONTROL});
        step();
    }
};

TEST_F(SlotEntry, TheServersStripsAndPaysJoinThePackInEitherOrderOfArrival) {
    configureLobby([](Json& lobby) { lobby["remoteGameJSONConfig"] = true; });
    store.put(test::StorePath::gameConfig("quillora"), core::jsonText(config));
    for (const bool packFirst : {false, true}) {
        choose();
        // Holding back one side fixes the order: with the replies held the pack is read first,
        // with the store held the reply is.
        packFirst ? server.holdReplies() : store.hold();
        run(1);
        // The configuration comes from the pack and the pays from the reply, so after the first
        // second exactly one of them is there, and the preloader has to wait for the other.
        EXPECT_EQ(get<SlotConfigModel>().gameConfig.has_value(), packFirst);
        EXPECT_EQ(get<SlotConfigModel>().symbolPays() == nullptr, packFirst);
        EXPECT_TRUE(find("preloader"));

        server.releaseReplies();
        store.release();
        reach(S::GAME_IDLE);
        EXPECT_FALSE(find("preloader"));
        EXPECT_THAT(get<SlotReelsModel>().slotReelsConfig()->reelStrips->normal, SizeIs(5));
        EXPECT_EQ(get<SlotConfigModel>().symbolsConfig()->getSymbolByID("A")->pays.value().getRootWin(5), 750);
        EXPECT_EQ(credits().symbolPaysVO.getSymbolByName("seven").name, "A");
        EXPECT_EQ(credits().totalBet(), STAKE);
        EXPECT_FALSE(server.lastRequest(INIT).contains("gameToken"));
        // Back to the lobby, so that the second order also starts with a fresh entry.
        raise<ExitClicked>();
    }
}

TEST_F(SlotEntry, EffectsAreReadForTopLayersAndForSymbolsThatSayObsolete) {
    expectWarning("fireBitmapped");
    const Json effects = Json::array({{{"type", "fireBitmapped"}}, {{"type", "shineFilter"}}});
    config["ui"]["layers"].push_back({{"name", "glow"}, {"components", effects}});
    Json& symbols = config["symbols"];
    symbols["symbolList"][0]["reelItemComponents"] = effects;
    // B has A's name and effects and differs in its animationType, so that alone explains why B's
    // effects are read and A's are not.
    symbols["symbolList"].push_back({{"id", "B"},
                                     {"name", symbols["symbolList"][0]["name"]},
                                     {"animationType", "obsolete"},
                                     {"reelItemComponents", effects}});
    symbols["extraScatter"] = {{"reelItemComponents", effects}};
    // Without a usable reply, what is checked below can only come from the pack.
    server.alterReplies(INIT, [](Json& reply) { reply = nullptr; });
    choose();
    run(1);

    const auto read = get<SlotConfigModel>().symbolsConfig();
    // One of the layer's two effects is dropped, with the warning expected above, whereas the
    // symbols that are read keep both.
    EXPECT_THAT(get<SlotConfigModel>().uiConfig->layers.back().effectComponents, SizeIs(1));
    EXPECT_THAT(read->getSymbolByID("A")->reelItemComponents, IsEmpty());
    EXPECT_THAT(read->getSymbolByID("B")->reelItemComponents, SizeIs(2));
    EXPECT_THAT(read->extraScatter->reelItemComponents, SizeIs(2));
}

TEST_F(SlotEntry, TexturesComeFromTheChosenScaleEvenIfTheGamesIdBeginsWithConfig) {
    config["ui"]["ui"]["scaleTextures"] = {0.5};
    server.alterReplies(INIT, [](Json& reply) { reply = nullptr; });
    choose("configura");
    std::filesystem::create_directories(packFolder("configura") / "assets/0.5");
    // The test puts the marker in the 0.5 folder alone, so finding it shows which folder was
    // loaded.
    files.writeScratch(packFolder("configura") / "assets/0.5/marker.json", "{}");
    runUntil([this] { return get<lobby::GameManagerModel>().assetManager; }, 2);
    EXPECT_TRUE(get<lobby::GameManagerModel>().assetManager->object("marker"));
    EXPECT_EQ(get<lobby::GameManagerModel>().assetManager->textureScale, 0.5);
    EXPECT_NEAR(shown("preloader").width(), 640, 0.5);
}

TEST_F(SlotEntry, AnUnusablePackLeadsBackToTheMenuAndIsTakenAway) {
    const Json whole = config;
    // Pairs a JSON pointer to the part that is set to null with the text of the expected warning.
    // The empty pointer means the whole document.
    const std::pair<const char*, const char*> faults[] = {{"", "NO CONFIG FOR THE quillora"},
                                                          {"/game", "\"game\""},
                                                          {"/payLines", "\"payLines\""},
                                                          {"/ui", "\"ui\""},
                                                          {"/ui/ui", "\"ui.ui\""},
                                                          {"/slotReels", "\"slotReels\""},
                                                          {"/slotReels/rows", "\"slotReels.rows\""},
                                                          {"/symbols/symbolList", "\"symbols.symbolList\""}};
    for (const auto& [missing, warning] : faults) {
        // Starts from the whole configuration again, so that each round has a single fault.
        config = whole;
        config[Json::json_pointer(missing)] = nullptr;
        expectWarning(warning);
        choose();
        run(1);
        EXPECT_EQ(screen(), "menu") << missing;
        EXPECT_FALSE(find("preloader"));
        EXPECT_EQ(shownBalance(), START);
        EXPECT_EQ(notice(), lobbyText("errorGameDownloadFailed"));
        // With the folder gone, a broken pack is not left behind for the next try.
        EXPECT_FALSE(files.exists(packFolder("quillora")));
    }
    // Counted over all rounds: one exit for each of the eight faults.
    EXPECT_EQ(sent(EXIT), std::size(faults));
}

TEST_F(SlotEntry, AnIncompleteInitReplyIsNotAppliedAndTheServerIsToldOfTheExit) {
    expectWarning("The reply to /slotgame/init cannot be applied");
    for (const char* missing : {"", "/game", "/game/config", "/game/config/maxBet", "/game/reelStrips",
                                "/game/reelStrips/normal/2", "/game/payLines", "/randoms", "/creditsObject"}) {
        alterResponse(INIT, [=](Json& response) {
            // A credit of 1 would show up in the balance if any of the reply were applied. It is
            // set before the part is nulled, because writing to it afterwards would bring back a
            // nulled creditsObject or a nulled response.
            response["creditsObject"]["credits"] = 1;
            response[Json::json_pointer(missing)] = nullptr;
        });
        choose();
        run(1);
        EXPECT_EQ(screen(), "menu") << missing;
        EXPECT_EQ(server.commands().back(), EXIT) << missing;
        EXPECT_EQ(shownBalance(), START) << missing;
    }
}

TEST_F(SlotEntry, LimitsMayBeTextsAndAResumedBetIsBroughtWithinThem) {
    // Pairs of the resumed bet and the bet expected after entry: 30 lies within the limits and
    // stays, 3 rises to the minimum and 900 falls to the maximum of 200. The minimum, sent as the
    // text "10.7", counts as 10.
    for (const auto& [resumed, fitted] : {std::pair{30, 30}, {3, 10}, {900, 200}}) {
        alterResponse(INIT, [bet = resumed](Json& response) {
            response["game"]["config"]["minBet"] = "10.7";
            response["resumeObject"]["bet"]["betPerLine"] = bet;
        });
        enter();
        EXPECT_EQ(credits().betPerLine(), fitted);
        raise<ExitClicked>();
    }
}

TEST_F(SlotEntry, ALocaleFileWhosePlusSignIsEscapedComesFirst) {
    // The first visit leaves the pack's folder in place for the extra locale file to be written
    // into.
    enter();
    raise<ExitClicked>();
    // Gives the idle message a text of its own, so the info bar, which shows it in capitals, tells
    // which file was used.
    locale["infoStatus"].push_back({{"id", "gameIdle"}, {"message", "escaped"}});
    files.writeScratch(packFolder("quillora") / "locale/quilloraLocale%2Beng.json", core::jsonText(locale));
    enterGame("quillora");
    EXPECT_EQ(infoBar.back(), "ESCAPED");
}

TEST_F(SlotEntry, AGameThatTheServerDoesNotEnableIsRefused) {
    alterResponse(INIT, [](Json& response) { response["game"]["config"].erase("gameEnable"); });
    choose();
    run(1);
    EXPECT_EQ(screen(), "menu");
    EXPECT_EQ(notice(), lobbyText("gamesDisabled"));
    // The client sends no exit here, unlike after a reply that cannot be applied.
    EXPECT_EQ(sent(EXIT), 0);
}

TEST_F(SlotEntry, TheSoundSwitchOutlivesTheGameAndTheBackgroundToggleLeavesItAlone) {
    const auto toggle = [this](double volume, std::string name) {
        raise<GameSoundChanged>(SoundTransform{volume}, name);
    };
    enter();
    // The reference is used across exits and entries, so it relies on the service outliving each
    // game.
    auto& sounds = get<lobby::IGameSoundService>();
    toggle(1, "buttonSound");
    // This name begins with the name of the main switch, so the test also shows that the two are
    // told apart.
    toggle(0, "buttonSoundBackground");
    EXPECT_TRUE(sounds.active());
    EXPECT_FALSE(sounds.backgroundSoundEnable());
    raise<ExitClicked>();
    enter();
    EXPECT_TRUE(sounds.active());

    toggle(0, "buttonSound");
    EXPECT_FALSE(sounds.active());
    raise<ExitClicked>();
    enter();
    EXPECT_FALSE(sounds.active());
}

TEST_F(SlotEntry, ATypedCodeOverridesTheNextSpinsKeysAndSurvivesIntoALaterGame) {
    codes = core::parseJson(R"({"codes": [{"shortcut": "Hi", "data": {"betPerLine": 90, "outcome": "loss"}}]})");
    // The code supplies betPerLine and outcome, and numberOfLines remains the client's own.
    const Json coded = {{"betPerLine", 90}, {"numberOfLines", 10}, {"outcome", "loss"}};
    enter();
    spin("lineWin", S::ASK_FOR_GAMBLE);
    typeShortcut("Hi");
    raise<CollectClicked>();
    reach(S::GAME_IDLE);
    raise<StartClicked>();
    // The game is idle already when start is clicked. Waiting for the start first makes the next
    // wait mean the end of this spin.
    reach(S::GAME_STARTED);
    reach(S::GAME_IDLE);
    EXPECT_EQ(sent(DECLINE), 1);
    EXPECT_EQ(server.lastRequest(SPIN)["data"], coded) << "the decline leaves the code for the spin";

    spin("lineWin", S::ASK_FOR_GAMBLE);
    typeShortcut("Hi");
    // The later "hi" does not cancel the pending "Hi", as the spin in the next game shows.
    typeShortcut("hi");
    raise<GambleClicked>();
    settle();
    raise<BonusButtonClicked>(BonusButtonClickedVO{std::string(BonusButton::HALF)});
    settle();
    // Leaves after the gamble without another spin, so the code is still unused.
    raise<ExitClicked>();

    // The next game gets no codes of its own, so the keys in its spin can only come from the code
    // typed before.
    codes = nullptr;
    enter("brisqen");
    raise<StartClicked>();
    settle();
    EXPECT_EQ(server.lastRequest(SPIN)["data"], coded);
    raise<ExitClicked>();

    typeShortcut("Hi"); // the lobby does not listen
    enter();
    spin("lineWin", S::ASK_FOR_GAMBLE);
    // The sample's own bet of 10 goes out, which shows both that typing in the lobby had no effect
    // and that the earlier code was used up.
    EXPECT_EQ(server.lastRequest(SPIN)["data"]["betPerLine"], 10);
    raise<GambleClicked>();
    settle();
    typeShortcut("Hi");
    raise<BonusItemClicked>(BonusItemClickedVO{5});
    // A bonus selection takes a pending code as well: its keys are added beside the selected item.
    EXPECT_EQ(server.lastRequest("/slotgame/bonus/select")["data"],
              Json({{"selected", 5}, {"betPerLine", 90}, {"outcome", "loss"}}));
}

} // namespace
} // namespace korvane::game
