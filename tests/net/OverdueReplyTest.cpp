#include "engine/controls/Button.hpp"
#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
#include "lobby/signal/SocialEvents.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/service/SocketService.hpp"
#include "support/NumberGamePlayer.hpp"

#include <algorithm>

namespace korvane::test {

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// What becomes of the awaited reply: it never comes, or it comes in a line that cannot be read, or in its place
/// come many lines of noise.
enum class Fate { Swallowed, OutOfRange, TooDeep, Noise };

Alteration befall(Fate fate) {
    return [fate](Json& reply) {
        const std::string head = fmt::format(R"({{"cmd":"{}","result":200,"data":)", reply.value("cmd", ""));
        constexpr std::size_t DEEPER_THAN_ALLOWED = 80;
        constexpr int NOISY_LINES = 50;
        if (fate == Fate::Noise) {
            std::string noise = "\x9f{\"";
            for (int line = 1; line < NOISY_LINES; ++line)
                noise += "\r\n\xfe" + std::to_string(line) + "]]";
            reply = noise;
        } else if (fate == Fate::Swallowed)
            reply = nullptr;
        else if (fate == Fate::OutOfRange)
            reply = head + R"({"response":{"creditsObject":{"credits":1e400}}}})";
        else
            reply = head + std::string(DEEPER_THAN_ALLOWED, '[') + std::string(DEEPER_THAN_ALLOWED, ']') + "}";
    };
}

constexpr const char* FATES[] = {"Swallowed", "OutOfRange", "TooDeep", "Noise"};

struct Silence {
    std::string cmd;
    Fate fate;

    friend void PrintTo(const Silence& silence, std::ostream* out) {
        *out << silence.cmd << " " << FATES[static_cast<int>(silence.fate)];
    }
};

/// "/slotgame/bonus/select" swallowed is "SlotgameBonusSelectSwallowed", and "/deposit-social" "DepositSocial...".
std::string nameOf(const testing::TestParamInfo<Silence>& info) {
    std::string name;
    bool wordBegins = true;
    for (const char c : info.param.cmd) {
        if (c == '/' || c == '-')
            wordBegins = true;
        else
            name += std::exchange(wordBegins, false) ? core::upperCase(std::string(1, c)) : std::string(1, c);
    }
    return name + FATES[static_cast<int>(info.param.fate)];
}

struct OverdueReply : NumberGamePlayer, testing::WithParamInterface<Silence> {
    static constexpr double BOUND = 20;

    const std::string& cmd() const { return GetParam().cmd; }

    /// The game that the request belongs to, for a game's request.
    std::string game() const { return cmd().starts_with("/bingogame/") ? "ombrisk" : "quillora"; }
    bool slot() const { return cmd().starts_with("/slotgame/"); }
    /// Whether the round that the request belongs to is unfinished without its reply, so that it is offered again.
    bool leavesARoundOpen() const {
        return cmd() == "/slotgame/spin" || cmd().ends_with("/resume") || cmd().ends_with("freespin") ||
               cmd().ends_with("freestart") || cmd() == "/slotgame/bonus/init" || cmd() == "/slotgame/bonus/select" ||
               cmd() == "/slotgame/bonus/half";
    }

    void tapWhenUsable(const std::string& name) {
        runUntil([&] {
            const auto button = std::dynamic_pointer_cast<engine::Button>(find(name));
            const bool usable = button && button->enabled();
            if (usable)
                tap(*button);
            return usable;
        });
    }

    /// Starts a round that stays open: free rounds follow the slot's, and the number game's win is still drawn.
    void playOpenRound() {
        enterGame(game());
        if (slot()) {
            server.sandbox().forceRound({.outcome = "freeSpins"});
            tap("buttonStart");
        } else {
            pick({1, 2, 3});
            force({"freeSpins"});
            tap(Button::START);
        }
    }

    /// Wins a slot round and takes its win into the gamble, which has dealt its first card once `picks` is true.
    void gamble(bool picks) {
        enterGame("quillora");
        server.sandbox().forceRound({.outcome = "lineWin"});
        tap("buttonStart");
        runUntil(stateIs("askForGamble*"));
        tap("buttonGamble");
        if (!picks)
            return;
        runUntil(stateIs("bonus*"));
        server.sandbox().forceCard({.outcome = "win"});
        tapWhenUsable("4");
        runUntil([this] { return server.requestsOf("/slotgame/bonus/select").size() == 1; });
        settle();
    }

    /// Brings the client to the point where it sends the request, and runs until it has.
    void ask() {
        if (cmd() == "/device") {
            launch();
        } else if (cmd() == "/login" || cmd() == "/hello") {
            start();
            get<lobby::LoginRequested>().dispatch({.username = "demo", .password = "demo"});
        } else if (cmd() == "/deposit-social") {
            useStandIns = true;
            start();
            logInAsGuest();
            get<lobby::BuyCreditClicked>().dispatch();
            settle();
            get<lobby::InAppPurchaseRequested>().dispatch({.id = "com.pellam.brannock.billing.coins_10k"});
        } else if (cmd() == "/slotgame/init" || cmd() == "/bingogame/init") {
            installPack(game());
            start();
            logInAsGuest();
            get<lobby::GameChosen>().dispatch({.game = game()});
        } else if (cmd().ends_with("/resume")) {
            playOpenRound();
            runUntil(
                [this] { return !server.requestsOf(slot() ? "/slotgame/freespin" : "/bingogame/freestart").empty(); });
            allowWarning("ocket");
            server.dropConnection();
            runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
            get<lobby::NotificationButtonClicked>().dispatch();
        } else if (cmd() == "/slotgame/spin" || cmd().ends_with("freespin") || cmd().ends_with("freestart")) {
            playOpenRound();
        } else if (cmd() == "/bingogame/start") {
            enterGame("ombrisk");
            pick({1, 2, 3});
            tap(Button::START);
        } else if (cmd() == "/slotgame/bonus/init") {
            gamble(false);
        } else if (cmd() == "/slotgame/bonus/select") {
            gamble(false);
            runUntil(stateIs("bonus*"));
            server.sandbox().forceCard({.outcome = "win"});
            tapWhenUsable("4");
        } else {
            gamble(true);
            tapWhenUsable(cmd() == "/slotgame/bonus/half" ? "bonusButtonHalf" : "bonusButtonCollect");
        }
        runUntil([this] { return !server.requestsOf(cmd()).empty(); });
    }
};

TEST_P(OverdueReply, EndsTheConnectionAsALostOneAndThePlayerGetsBackToTheServersBalance) {
    expectWarning("No reply to " + cmd() + " came within 20 s");
    if (GetParam().fate != Fate::Swallowed)
        expectWarning("Skipping a line while the reply to " + cmd() + " is awaited");
    allowWarning("ocket");
    server.alterNextReply(cmd(), befall(GetParam().fate));
    ask();
    const auto& losses = record<lobby::SocketDisconnected>();
    const auto& boxes = record<lobby::ShowNotification>();
    const std::string userToken = get<net::UserModel>().userToken;
    const std::string screenBefore = screen();

    // A slow server is not a dead one: nothing gives up early, though the window is minimised.
    window().minimise();
    run(BOUND - 2);
    EXPECT_TRUE(losses.empty());
    EXPECT_EQ(screen(), screenBefore);
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("No reply"))));
    run(3);
    window().restore();
    ASSERT_EQ(losses.size(), 1u);
    const auto skipped =
        std::ranges::count_if(warnings, [](const std::string& line) { return line.starts_with("Skipping a line"); });
    EXPECT_EQ(skipped, GetParam().fate == Fate::Swallowed ? 0 : 1);
    if (!screenBefore.empty())
        EXPECT_THAT(boxes, Contains(testing::Field(&lobby::ShowNotificationVO::message, lobbyText("noConnection"))));
    runUntil([this] { return get<net::ISocketService>().connected(); });
    settle();

    if (leavesARoundOpen()) {
        // The game ended without its exit, and the hello with the old token brings the unfinished round back.
        EXPECT_EQ(server.requestsOf(slot() ? "/slotgame/exit" : "/bingogame/exit").size(), 0u);
        EXPECT_EQ(server.lastRequest("/hello")["userToken"], userToken);
        runUntil([this] { return get<lobby::GameManagerModel>().resumeInProgress.has_value(); });
    } else if (cmd() == "/hello") {
        EXPECT_EQ(server.lastRequest("/hello")["userToken"], userToken);
        runUntil(screenIs("menu"));
    } else if (cmd() == "/device") {
        EXPECT_EQ(server.requestsOf("/device").size(), 2u);
        runUntil([this] { return !get<net::DeviceModel>().deviceToken().empty(); });
        logIn();
    } else {
        runUntil(noticeIs(""));
        if (cmd() == "/login")
            logIn();
        // The purchase goes out again on the next connection, and its credit is counted in.
        if (cmd() == "/deposit-social")
            runUntil([this] { return server.requestsOf(cmd()).size() == 2; });
        settle();
    }
    run(3);
    EXPECT_EQ(shownBalance(), server.balance());
}

// Every request whose reply the client waits for, each with one way or another of its reply not coming.
INSTANTIATE_TEST_SUITE_P(
    , OverdueReply,
    testing::Values(Silence{"/slotgame/spin", Fate::Swallowed}, Silence{"/slotgame/spin", Fate::OutOfRange},
                    Silence{"/slotgame/spin", Fate::Noise}, Silence{"/slotgame/freespin", Fate::Swallowed},
                    Silence{"/slotgame/init", Fate::Swallowed}, Silence{"/slotgame/resume", Fate::TooDeep},
                    Silence{"/slotgame/bonus/init", Fate::Swallowed},
                    Silence{"/slotgame/bonus/select", Fate::Swallowed}, Silence{"/slotgame/bonus/half", Fate::Noise},
                    Silence{"/slotgame/bonus/collect", Fate::Swallowed}, Silence{"/bingogame/start", Fate::TooDeep},
                    Silence{"/bingogame/start", Fate::Swallowed}, Silence{"/bingogame/freestart", Fate::Swallowed},
                    Silence{"/bingogame/init", Fate::OutOfRange}, Silence{"/bingogame/resume", Fate::Swallowed},
                    Silence{"/deposit-social", Fate::Swallowed}, Silence{"/login", Fate::TooDeep},
                    Silence{"/hello", Fate::Swallowed}, Silence{"/hello", Fate::OutOfRange},
                    Silence{"/device", Fate::Swallowed}),
    nameOf);

/// The slot game's round when one frame takes long, as when the machine sleeps.
struct LongFrame : ClientTest {};

TEST_F(LongFrame, AReplyThatArrivesInTheFrameThatPassesTheBoundIsTaken) {
    enterGame("quillora");
    const core::Money before = shownBalance();
    const auto& losses = record<lobby::SocketDisconnected>();
    spinWithItsReplyHeld(10);
    step(OverdueReply::BOUND);
    runUntil(stateIs("gameIdle*"));
    EXPECT_TRUE(losses.empty());
    EXPECT_EQ(shownBalance(), before - get<lobby::CreditModel>().totalBet());
    EXPECT_EQ(shownBalance(), server.balance());
}

/// The server entry's own bounds, for a server that takes longer than the defaults allow.
struct ConfiguredBound : ClientTest {
    static constexpr double SLOW = 40;
    static constexpr double LONGER = 60;

    void configureBound(const char* name) {
        configureLobby([name](Json& config) { config["lobby"]["serverConfig"]["sandbox"][name] = LONGER; });
    }
};

TEST_F(ConfiguredBound, ASpinAnsweredAfterTheDefaultBoundButWithinTheConfiguredOneIsPlayed) {
    configureBound("replyTimeout");
    enterGame("quillora");
    const core::Money before = shownBalance();
    const auto& losses = record<lobby::SocketDisconnected>();
    spinWithItsReplyHeld(SLOW);
    runUntil(stateIs("gameIdle*"));
    EXPECT_TRUE(losses.empty());
    EXPECT_TRUE(get<net::ISocketService>().connected());
    EXPECT_EQ(shownBalance(), before - get<lobby::CreditModel>().totalBet());
    EXPECT_EQ(shownBalance(), server.balance());
}

TEST_F(ConfiguredBound, AHandshakeIsGivenUpOnlyAtTheConfiguredBound) {
    configureBound("connectTimeout");
    server.unanswered = TestServer::Unanswered::Connects;
    expectWarning("did not open within 60 s");
    allowWarning("did not open within");
    launch();
    const auto& losses = record<lobby::SocketDisconnected>();
    runUntil(screenIs("lobby"));
    run(SLOW);
    EXPECT_TRUE(losses.empty());
    runUntil([&] { return !losses.empty(); }, LONGER);
}

} // namespace

} // namespace korvane::test
