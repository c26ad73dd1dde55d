#include "lobby/model/CreditModel.hpp"
#include "lobby/model/GameManagerModel.hpp"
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

/// "/slotgame/spin" swallowed is "SlotgameSpinSwallowed".
std::string nameOf(const testing::TestParamInfo<Silence>& info) {
    std::string name;
    for (const auto part : core::split(info.param.cmd, '/')) {
        if (!part.empty())
            name += core::upperCase(part.substr(0, 1)) + std::string(part.substr(1));
    }
    return name + FATES[static_cast<int>(info.param.fate)];
}

struct OverdueReply : NumberGamePlayer, testing::WithParamInterface<Silence> {
    static constexpr double BOUND = 20;

    const std::string& cmd() const { return GetParam().cmd; }

    /// Brings the client to the point where it sends the request, and runs until it has.
    void ask() {
        if (cmd() == "/device") {
            launch();
        } else if (cmd() == "/login" || cmd() == "/hello") {
            start();
            get<lobby::LoginRequested>().dispatch({.username = "demo", .password = "demo"});
        } else if (cmd() == "/slotgame/spin") {
            enterGame("quillora");
            server.sandbox().forceRound({.outcome = "freeSpins"});
            tap("buttonStart");
        } else {
            enterGame("ombrisk");
            pick({1, 2, 3});
            tap(Button::START);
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

    if (cmd() == "/slotgame/spin") {
        // The game ended without its exit, and the hello with the old token brings the unfinished round back.
        EXPECT_EQ(server.requestsOf("/slotgame/exit").size(), 0u);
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
    }
    EXPECT_EQ(shownBalance(), server.balance());
}

INSTANTIATE_TEST_SUITE_P(, OverdueReply,
                         testing::Values(Silence{"/slotgame/spin", Fate::Swallowed},
                                         Silence{"/slotgame/spin", Fate::OutOfRange},
                                         Silence{"/bingogame/start", Fate::TooDeep},
                                         Silence{"/bingogame/start", Fate::Swallowed}, Silence{"/login", Fate::TooDeep},
                                         Silence{"/hello", Fate::Swallowed}, Silence{"/hello", Fate::OutOfRange},
                                         Silence{"/device", Fate::Swallowed}, Silence{"/slotgame/spin", Fate::Noise}),
                         nameOf);

/// The slot game's round when one frame takes long, as when the machine sleeps.
struct LongFrame : ClientTest {};

TEST_F(LongFrame, AReplyThatArrivesInTheFrameThatPassesTheBoundIsTaken) {
    enterGame("quillora");
    const core::Money before = shownBalance();
    const auto& losses = record<lobby::SocketDisconnected>();
    server.sandbox().forceRound({.outcome = "loss"});
    server.holdReplies();
    tap("buttonStart");
    runUntil([this] { return !server.requestsOf("/slotgame/spin").empty(); });
    run(10);
    server.releaseReplies();
    step(OverdueReply::BOUND);
    runUntil(stateIs("gameIdle*"));
    EXPECT_TRUE(losses.empty());
    EXPECT_EQ(shownBalance(), before - get<lobby::CreditModel>().totalBet());
    EXPECT_EQ(shownBalance(), server.balance());
}

} // namespace

} // namespace korvane::test
