#include "baseGame/model/IBaseGameStateModel.hpp"
#include "bingoGame/model/BingoNumberModel.hpp"
#include "bingoGame/signal/Events.hpp"
#include "bingoGame/signal/SharedEvents.hpp"
#include "core/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "game/signal/FreeSpinEvents.hpp"
#include "game/signal/InputEvents.hpp"
#include "game/signal/StateEvents.hpp"
#include "game/view/freeSpin/FreeSpinCollectPopUp.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "lobby/signal/Events.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/signal/SocialEvents.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/service/SocketService.hpp"
#include "platform/media/SoundManager.hpp"
#include "simulator/Faults.hpp"
#include "simulator/Hand.hpp"
#include "simulator/Samples.hpp"
#include "simulator/Session.hpp"
#include "social/model/PurchaseLedger.hpp"
#include "support/Screen.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace korvane::test::simulator {
namespace {

using testing::HasSubstr;

constexpr double DAY = 86'400;
constexpr core::Priority FIRST{1};

/// What a fault holds on to.
struct Hoard {
    std::vector<std::shared_ptr<const void>> things;
    core::Scope scope;
};

struct Sabotage {
    std::string name;
    Check check;
    std::string complaint;
    std::function<void(World&, Hoard&)> putIn;
    std::string game = "quillora";
    /// The visit buys credit instead of playing a round.
    bool buys = false;
};

void PrintTo(const Sabotage& sabotage, std::ostream* out) {
    *out << sabotage.name;
}

/// Runs `leak` after each return from a game, once the teardown has purged the clocks.
auto leaking(std::function<void(World&, Hoard&)> leak) {
    return [leak](World& world, Hoard& hoard) {
        world.get<lobby::GameDestroyed>().add(
            hoard.scope, [&world, &hoard, leak] { world.after(0, [&world, &hoard, leak] { leak(world, hoard); }); });
    };
}

/// Every round of the visit wins.
auto winning(std::function<void(World&, Hoard&)> putIn) {
    return [putIn](World& world, Hoard& hoard) {
        for (int round = 0; round < 20; ++round)
            world.server.sandbox().forceRound({.outcome = "lineWin"});
        putIn(world, hoard);
    };
}

const Sabotage SABOTAGES[] = {
    {"NoReplyToASpin", Check::Stuck, "cannot start a round",
     [](World& world, Hoard&) { world.server.alterReplies("/slotgame/spin", [](Json& reply) { reply = nullptr; }); }},
    {"AutoPlayThatCannotBeStopped", Check::Stuck, "nothing stops it",
     [](World& world, Hoard& hoard) {
         // The player switches auto play on, and from then on its button takes no touch.
         world.frameEnded.add(hoard.scope, [&world] {
             const auto stop = std::dynamic_pointer_cast<engine::Button>(world.find("buttonAutoPlay"));
             const auto state = world.client().injector().lazy<baseGame::IBaseGameStateModel>();
             if (stop && state && !state->autoPlay() && stop->enabled())
                 stop->trigger();
             else if (stop && state && state->autoPlay())
                 stop->setEnabled(false);
         });
     }},
    {"AutoPlayStopDeadWhileTheRoundEnds", Check::Stuck, "nothing stops it",
     [](World& world, Hoard& hoard) {
         // Auto play is switched on again whenever it goes off, and its button is disabled in the round's end only,
         // which lasts less than a second. This runs before the checks look at the frame.
         world.frameEnded.add(
             hoard.scope,
             [&world] {
                 const auto stop = std::dynamic_pointer_cast<engine::Button>(world.find("buttonAutoPlay"));
                 const auto state = world.client().injector().lazy<baseGame::IBaseGameStateModel>();
                 if (!stop || !state)
                     return;
                 if (!state->autoPlay() && stop->enabled())
                     stop->trigger();
                 else if (state->autoPlay())
                     stop->setEnabled(world.currentState() != "gameEnded*");
             },
             FIRST);
     }},
    {"SilenceAwaitedForGood", Check::Stuck, "cannot",
     [](World& world, Hoard&) {
         world.get<lobby::LobbyModel>().serverConfig.replyTimeout = DAY;
         world.server.alterNextReply("/slotgame/spin", [](Json& reply) { reply = nullptr; });
     }},
    {"LedgerChangedUnannounced", Check::Balance, "lobbyBalance shows",
     [](World& world, Hoard&) {
         world.server.setBalance(400'000);
         world.pass(2);
     }},
    {"WinMisreported", Check::Balance, "displayCredits shows",
     [](World& world, Hoard&) {
         world.server.alterReplies("/slotgame/spin",
                                   [](Json& reply) { reply["data"]["response"]["creditsObject"]["credits"] = 7000; });
     }},
    {"SpinStartsByItself", Check::Stake, "did not ask for",
     [](World& world, Hoard& hoard) {
         core::relay(hoard.scope, world.get<game::GameIdle>(), world.get<game::StartClicked>());
     }},
    {"SpinSentTwice", Check::Stake, "twice",
     [](World& world, Hoard& hoard) {
         world.server.requested.add(hoard.scope, [&world](const Json& request) {
             if (playsAPaidRound(request))
                 world.after(0, [&world, request] { world.get<net::ISocketService>().sendToServer(request); });
         });
     }},
    {"BetPastTheGamesLimit", Check::Stake, "refused a round",
     [](World& world, Hoard& hoard) {
         world.get<bingoGame::BingoStartClicked>().add(
             hoard.scope, [&world] { world.get<lobby::CreditModel>().setBetPerLine(2100); }, FIRST);
     },
     "arvelmo"},
    {"ReelsStopElsewhere", Check::Result, "The reels show",
     [](World& world, Hoard&) {
         world.server.alterReplies("/slotgame/spin", [](Json& reply) {
             Json& stop = reply["data"]["response"]["randoms"][2];
             stop = (stop.get<int>() + 1) % 40;
         });
     }},
    {"BallsInAnotherOrder", Check::Result, "The balls are not",
     [](World& world, Hoard& hoard) {
         world.get<bingoGame::BingoNumbersAvailable>().add(hoard.scope, [&world] {
             std::ranges::reverse(world.get<bingoGame::BingoNumberModel>().drawResult->drawResultVector);
         });
     },
     "arvelmo"},
    {"ObjectKeptOffTheStage", Check::Growth, "display objects grew", leaking([](World& world, Hoard& hoard) {
         const auto image = world.engine().stage().add<engine::Image>();
         image->removeFromParent();
         hoard.things.push_back(image);
     })},
    {"TextureKept", Check::Growth, "textures grew",
     [](World& world, Hoard& hoard) {
         world.get<game::GameIdle>().add(hoard.scope, [&world, &hoard] {
             hoard.things.push_back(world.shown<engine::Image>("normalBackground").texture());
         });
     }},
    {"ListenerKept", Check::Growth, "listeners grew",
     leaking([](World& world, Hoard& hoard) { world.get<game::GameEnded>().add(hoard.scope, [] {}); })},
    {"TimerKept", Check::Growth, "timers grew",
     leaking([](World& world, Hoard& hoard) { world.engine().timerClock().after(hoard.scope, DAY * 1000, [] {}); })},
    {"SoundKept", Check::Growth, "sounds grew", leaking([](World& world, Hoard& hoard) {
         hoard.things.push_back(nullptr);
         world.get<platform::SoundManager>().group("stray").add(fmt::format("jingle{}", hoard.things.size()), nullptr);
     })},
    {"PurchaseLetGoUncredited", Check::Purchase, "finished before the server credited it",
     [](World& world, Hoard& hoard) {
         world.server.requested.add(hoard.scope, [&world](const Json& request) {
             if (net::commandOf(request) == "/deposit-social")
                 world.get<social::PurchaseLedger>().confirm(request["data"]["transactionId"]);
         });
     },
     "", true},
    {"PurchaseDepositedTwice", Check::Purchase, "deposited twice on one connection",
     [](World& world, Hoard& hoard) {
         world.server.requested.add(hoard.scope, [&world](const Json& request) {
             if (net::commandOf(request) == "/deposit-social")
                 world.after(0, [&world, request] { world.get<net::ISocketService>().sendToServer(request); });
         });
     },
     "", true},
    {"PurchaseNeverSent", Check::Purchase, "waits in the store, not credited",
     [](World& world, Hoard& hoard) {
         // The ledger counts it as sent before it goes out, and so it never does.
         world.get<lobby::InAppBillingPurchaseFinished>().add(
             hoard.scope,
             [&world](const platform::Purchase& purchase) {
                 auto& ledger = world.get<social::PurchaseLedger>();
                 ledger.open(purchase);
                 ledger.takeForDeposit(purchase.transactionId);
             },
             FIRST);
     },
     "", true},
    {"SlotWinMisshown", Check::Win, "displayWin shows", winning([](World& world, Hoard& hoard) {
         world.get<game::ReelsStopped>().add(
             hoard.scope, [&world] { world.get<lobby::CreditModel>().pendingWin += 100; }, FIRST);
     })},
    {"NumberWinMisshown", Check::Win, "displayWin shows", winning([](World& world, Hoard& hoard) {
         world.get<bingoGame::BingoNumbersAvailable>().add(
             hoard.scope, [&world] { world.get<lobby::CreditModel>().pendingWin += 100; }, FIRST);
     }),
     "arvelmo"},
    {"SeriesPopUpCountsShort", Check::Win, "pop-up ends its count",
     [](World& world, Hoard& hoard) {
         world.server.sandbox().forceRound({.outcome = "freeSpins"});
         for (int round = 0; round < 20; ++round)
             world.server.sandbox().forceRound({.outcome = "lineWin"});
         // The pop-up counts up to what the series had won before its last round.
         auto totals = std::make_shared<std::pair<core::Money, core::Money>>();
         world.server.replying.add(hoard.scope, [totals](const Json& reply) {
             if (const auto win = core::asInteger(core::at(reply, "data.response.creditsObject.totalWin"));
                 win && playsAFreeRound(reply))
                 *totals = {totals->second, *win};
         });
         world.get<game::ShowFreeSpinPopUp>().add(
             hoard.scope,
             [&world, totals] {
                 if (const auto popUp =
                         std::dynamic_pointer_cast<game::FreeSpinCollectPopUp>(world.find("freeSpinPopUp")))
                     popUp->initializeCreditCount(totals->first, 1, world.get<lobby::CurrencyChanger>());
             },
             core::Priority{-1});
     }},
    {"PackLeftHalf", Check::Pack, "cut short",
     [](World& world, Hoard& hoard) {
         world.get<lobby::GameDestroyed>().add(hoard.scope, [&world] {
             std::filesystem::resize_file(world.packFolder("quillora") / "config/quillora.json", 10);
         });
     }},
    {"DamagedPackLeftInstalled", Check::Pack, "left it installed",
     [](World& world, Hoard& hoard) {
         // Damaged once it is in, and put back whenever the client takes it away: as a client that leaves it.
         const auto kept = std::make_shared<TemporaryFolder>();
         hoard.things.push_back(kept);
         world.get<lobby::GameDownloadCompleted>().add(hoard.scope, [&world, kept] {
             damagePack(world, "quillora", 2);
             std::filesystem::remove_all(kept->path() / "quillora");
             std::filesystem::copy(world.packFolder("quillora"), kept->path() / "quillora",
                                   std::filesystem::copy_options::recursive);
         });
         world.frameEnded.add(hoard.scope, [&world, kept] {
             if (world.damagedPacks.contains("quillora") && !std::filesystem::exists(world.packFolder("quillora")))
                 std::filesystem::copy(kept->path() / "quillora", world.packFolder("quillora"),
                                       std::filesystem::copy_options::recursive);
         });
     }},
    {"ListenerThrows", Check::Error, "out of order",
     [](World& world, Hoard& hoard) {
         world.get<game::GameEnded>().add(hoard.scope, [] { throw std::runtime_error("out of order"); });
     }},
};

/// Opens the store and buys its first package, then lets half a minute pass.
void buyCredit(World& world) {
    Hand hand(world);
    for (int tries = 0; tries < 10 && !hand.tap(hand.usable(Layers::PACKAGES[0])); ++tries) {
        hand.tap(hand.usable(Layers::BUY_CREDIT));
        world.pass(1);
    }
    world.pass(30);
}

class SimulatorCheck : public testing::TestWithParam<Sabotage> {};

TEST_P(SimulatorCheck, FailsOnAFaultPutInOnPurpose) {
    Session session(1);
    Hoard hoard;
    World& world = session.world;
    const Journal& journal = world.journal;
    const auto visit = [&] {
        session.playRound(GetParam().game);
        world.pass(2);
        session.visitMenu();
    };
    const auto buy = [&] { buyCredit(world); };
    if (GetParam().buys) {
        // A password player could not buy.
        world.logInAsGuest();
        EXPECT_THROW((GetParam().putIn(world, hoard), buy()), Halt);
    } else if (GetParam().check == Check::Growth) {
        // A leak goes in before the visit that sets the figures, so that only what it holds on to counts.
        session.visitMenu();
        GetParam().putIn(world, hoard);
        visit();
        EXPECT_THROW(visit(), Halt);
    } else {
        session.visitMenu();
        EXPECT_THROW((GetParam().putIn(world, hoard), visit()), Halt);
    }
    ASSERT_TRUE(journal.finding());
    EXPECT_EQ(nameOf(journal.finding()->check), nameOf(GetParam().check));
    EXPECT_THAT(journal.finding()->text, HasSubstr(GetParam().complaint)) << journal.lastSteps();
    EXPECT_THAT(journal.lastSteps(), HasSubstr("received /"));
}

INSTANTIATE_TEST_SUITE_P(, SimulatorCheck, testing::ValuesIn(SABOTAGES), testing::PrintToStringParamName());

TEST(Simulator, FinishesARoundThatALostConnectionTookThePlayerOutOf) {
    // A lost round is settled and leaves the menu; a won one waits for its win and is offered for resuming.
    for (const std::string outcome : {"loss", "lineWin"}) {
        SCOPED_TRACE(outcome);
        Session session(1);
        World& world = session.world;
        Hoard hoard;
        session.visitMenu();
        world.server.sandbox().forceRound({.outcome = outcome});
        world.server.replying.add(hoard.scope, [&world](const Json& reply) {
            if (playsAPaidRound(reply))
                world.after(0.3, [&world] { world.server.dropConnection(); });
        });
        EXPECT_NO_THROW(session.playRound("quillora"));
        EXPECT_FALSE(world.journal.finding()) << world.journal.lastSteps();
        EXPECT_THAT(world.journal.lastSteps(), HasSubstr("disconnected"));
        EXPECT_EQ(world.journal.lastSteps().find("was broken") != std::string::npos, outcome == "lineWin");
    }
}

TEST(Simulator, JudgesNoBalanceInTheFrameThatBringsTheWindowUp) {
    Session session(1);
    World& world = session.world;
    session.visitMenu();
    world.setMinimised(true);
    world.pass(1);
    world.server.credit(5000);
    world.pass(2);
    // The client takes the window in after the frame's clocks have run; only the next frame counts the balance up.
    world.setMinimised(false);
    world.stretchNextFrame(3);
    EXPECT_NO_THROW(world.pass(3));
    EXPECT_NO_THROW(world.pass(2));
    EXPECT_FALSE(world.journal.finding());
    EXPECT_EQ(textIn(world.find("lobbyBalance")),
              world.get<lobby::CurrencyChanger>().formatByModel(static_cast<double>(world.server.balance())));
}

TEST(Simulator, JudgesNoBalanceWhileAPurchasesReplyIsLost) {
    Session session(1);
    World& world = session.world;
    world.logInAsGuest();
    session.visitMenu();
    const core::Money before = world.server.balance();
    // The server credits the purchase, but its reply, which carries the new balance, never comes: the client can show
    // it only once its bound has ended the connection and the next one has said hello.
    world.dropNextReply("/deposit-social");
    EXPECT_NO_THROW(buyCredit(world));
    EXPECT_FALSE(world.journal.finding());
    EXPECT_GT(world.server.balance(), before);
    EXPECT_THAT(world.journal.lastSteps(), HasSubstr("disconnected"));
    EXPECT_EQ(textIn(world.find("lobbyBalance")),
              world.get<lobby::CurrencyChanger>().formatByModel(static_cast<double>(world.server.balance())));
}

TEST(Simulator, CountsNoCalmInAFrameThatTakesInATouch) {
    Session session(1);
    World& world = session.world;
    session.visitMenu();
    world.pass(3);
    ASSERT_GE(world.calmSeconds(), 3);
    // What the touch sets going, a page turning for one, begins only after the long frame's clocks have run.
    Hand hand(world);
    hand.tapAt(hand.pointOn(*world.find("lobbyBalance")), 0);
    world.stretchNextFrame(4);
    world.pass(4);
    EXPECT_EQ(world.calmSeconds(), 0);
}

TEST(Simulator, TapsOnlyWhereAFingerReaches) {
    Session session(1);
    World& world = session.world;
    session.visitMenu();
    Hand hand(world);
    Errands errands(world, hand);
    Player player(world, hand, errands);
    const engine::Rect screen{0, 0, static_cast<double>(world.screenSize.width),
                              static_cast<double>(world.screenSize.height)};
    // The cards of the menu's next page lie beyond the screen's right edge.
    ASSERT_TRUE(std::ranges::any_of(hand.controls(), [&](const engine::DisplayObjectPtr& control) {
        return !screen.contains(hand.pointOn(*control));
    }));
    for (int tap = 0; tap < 200; ++tap) {
        const engine::Point spot = player.chooseSpot();
        EXPECT_TRUE(screen.contains(spot)) << spot.x << ", " << spot.y;
    }
}

TEST(Simulator, DamagesAPackWhoseOnlyAtlasHasLostItsDescriptorInAnotherWay) {
    // A damaged pack stays installed until its game is played, and the number games have a single atlas.
    World world(1);
    world.installPack("arvelmo");
    damagePack(world, "arvelmo", 1);
    EXPECT_NO_THROW(damagePack(world, "arvelmo", 1));
    EXPECT_EQ(world.damagedPacks.at("arvelmo").how(), "no numberAtlas.xml and a picture cut short");
}

TEST(Simulator, JudgesAPackDamagedTwiceByWhatTheSecondDamageLeftOfTheFirst) {
    World world(1);
    // Only the layers named the picture, so once they are gone the client misses nothing before it builds the screen.
    world.installPack("quillora");
    damagePack(world, "quillora", 5);
    EXPECT_EQ(world.damagedPacks.at("quillora").batch(world.packConfiguration("quillora")), 2);
    damagePack(world, "quillora", 3);
    EXPECT_EQ(world.damagedPacks.at("quillora").batch(world.packConfiguration("quillora")), 3);
    // An empty list of layers is a list again.
    world.installPack("yolvani");
    damagePack(world, "yolvani", 2);
    damagePack(world, "yolvani", 3);
    EXPECT_EQ(world.damagedPacks.at("yolvani").how(), "no layers");
    EXPECT_EQ(world.damagedPacks.at("yolvani").batch(world.packConfiguration("yolvani")), 3);
}

TEST(Simulator, RepeatsASeedExactly) {
    // Early in this seed an operator logs in, whose box shows the device's id: the system chooses it anew on each
    // new installation.
    constexpr std::uint64_t OPERATOR_EARLY = 71;
    const auto fingerprintOf = [](std::uint64_t seed) {
        Session session(seed);
        session.world.journal.length = std::numeric_limits<std::size_t>::max();
        session.play(60);
        if (seed == OPERATOR_EARLY) {
            const std::string& id = session.world.get<net::DeviceModel>().deviceID;
            EXPECT_THAT(id, testing::StartsWith("UID-"));
            EXPECT_THAT(session.world.journal.lastSteps(), HasSubstr(id));
        }
        return session.world.journal.fingerprint();
    };
    const std::uint64_t first = fingerprintOf(OPERATOR_EARLY);
    EXPECT_NE(fingerprintOf(OPERATOR_EARLY + 1), first);
    EXPECT_EQ(fingerprintOf(OPERATOR_EARLY), first);
}

} // namespace
} // namespace korvane::test::simulator
