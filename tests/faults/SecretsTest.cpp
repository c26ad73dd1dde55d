/*
 * Checks that the client gives nothing away, first on the wire and then in its log. One half runs
 * it on real TLS against local servers with differing certificates, which record whether a line of
 * plain text ever reached them. The other half walks through a whole visit with logins, a
 * purchase, games and a reconnection, while it gathers secret values from the messages in both
 * directions. At the end none of these values may occur in the log.
 */
#include "baseGame/model/vo/GameState.hpp"
#include "lobby/signal/Events.hpp"
#include "platform/network/CurlHttp.hpp"
#include "platform/network/DesktopNetwork.hpp"
#include "platform/standIn/StandIns.hpp"
#include "support/ClientTest.hpp"
#include "support/Listener.hpp"

#include <atomic>
#include <set>

namespace korvane::test {
namespace {

using testing::HasSubstr;

/// The client on real TLS, against servers that note whether it told them anything.
struct Certificates : ClientTest {
    // The cause is a part of the expected warning and is empty for the certificate that should be
    // accepted.
    struct Case {
        std::string cause;
        Certificate served;
        std::string trusted;
    };

    /// The last is sound, and shows that the client would have talked.
    std::vector<Case> cases() {
        const Certificate sound = makeCertificate(soundFolder.path(), "IP:127.0.0.1");
        const Certificate foreign = makeCertificate(foreignFolder.path(), "DNS:elsewhere.example");
        const Certificate expired = expiredCopy(sound);
        // Each bad case has one flaw: the first is trusted by nobody, while the next two are
        // trusted, so that only the date or the name can be what refuses them.
        return {{"self-signed", sound, ""},
                {"expired", expired, expired.certificate},
                {"match", foreign, foreign.certificate},
                {"", sound, sound.certificate}};
    }

    Listener::Script listening() {
        // Cleared for each server, or one that was spoken to would count for the next.
        heard = false;
        return [this](const Peer& peer) { heard = heard || !peer.read("\n").empty(); };
    }

    TemporaryFolder soundFolder;
    TemporaryFolder foreignFolder;
    std::atomic<bool> heard = false;
};

TEST_F(Certificates, AGameServerWithABadOneIsToldNothing) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.cause);
        const Listener gameServer(listening(), c.served);
        store.assets.addresses = {.socketPort = gameServer.port, .secure = true};
        realNetwork = std::make_unique<platform::DesktopNetwork>(inbox, c.trusted);
        launch();
        const auto& losses = record<lobby::SocketDisconnected>();
        // The sound server ends this way too, as it reads one line and answers nothing.
        runUntil([&] { return !losses.empty(); });
        // True is expected for the sound case alone. Without that case, a client that never talks
        // to anyone would pass.
        EXPECT_EQ(heard, c.cause.empty());
        EXPECT_EQ(notice(), lobbyText("noConnection"));
        quit();
    }
}

TEST_F(Certificates, AnAssetStoreWithABadOneIsAskedNothing) {
    allowWarning("Start-up stopped");
    allowWarning("The start-up begins again");
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.cause);
        warnings.clear();
        const Listener assetStore(listening(), c.served);
        settings.config.folderIndexUrl = fmt::format("https://127.0.0.1:{}/folderIndex.json", assetStore.port);
        realHttp = std::make_unique<platform::CurlHttp>(inbox, c.trusted);
        launch();
        runUntil([&] { return !warnings.empty(); });
        EXPECT_EQ(heard, c.cause.empty());
        // Every text contains the empty cause, so the sound case asks only for a warning of some
        // kind.
        EXPECT_THAT(warnings.front(), HasSubstr(c.cause));
        quit();
    }
}

/// Takes for a secret whatever crosses the wire under a name that sounds like one.
struct DebugLog : ClientTest {
    DebugLog() {
        useStandIns = true;
        logger.logged.add(scope, [this](const core::LogLine& line) { log += line.message + '\n'; });
        logger.traced.add(scope, [this](const std::string& text) { log += text + '\n'; });
        server.requested.add(scope, this, &DebugLog::collectSecrets);
        server.replying.add(scope, this, &DebugLog::collectSecrets);
    }

    void collectSecrets(const Json& message) {
        // Flattening turns nested data into pairs of path and value, so that a name is found at
        // any depth: "/data/userToken" ends in "userToken". The result is kept in a variable
        // because items() only refers to it.
        const Json flat = message.flatten();
        for (const auto& entry : flat.items()) {
            const std::string name = Json::json_pointer(entry.key()).back();
            for (const char* part : {"PASSWORD", "TOKEN", "RECEIPT", "SIGNATURE", "ORIGINALMESSAGE", "DEVICEID"}) {
                // Only strings are taken, as get would throw for a number or null.
                if (core::contains(core::upperCase(name), part) && entry.value().is_string())
                    secrets[name].insert(entry.value().get<std::string>());
            }
        }
    }

    void click(std::string_view name) {
        tap(name);
        run(1);
    }

    std::string log;
    std::map<std::string, std::set<std::string>> secrets;
    // Declared after the log and the secrets, so it is destroyed before them, while its listeners
    // could still write there.
    core::Scope scope;
};

TEST_F(DebugLog, OfAWholeVisitHoldsNoSecret) {
    start();
    // A refused password is a secret as well.
    get<lobby::LoginRequested>().dispatch({.username = "demo", .password = "a-wrong-password"});
    runUntil(noticeIs(lobbyText("loginFailed")));
    click("buttonClosePopUp");
    click("facebookLogin");
    runUntil(screenIs("menu"));
    // Taken from the social network itself, so it is looked for whether or not a message carried
    // it.
    secrets["accessToken"] = {standIns().socialNetwork.accessToken().value()};
    get<lobby::LogoutRequested>().dispatch();
    run(1);

    logInAsGuest();
    run(1);
    click("buttonBuyCredit");
    click("com.pellam.brannock.billing.coins_10k");
    enterGame("quillora");
    server.sandbox().forceRound({.outcome = "loss"});
    click("buttonStart");
    runUntil(stateIs(std::string(baseGame::BaseGameState::GAME_IDLE)));
    click("buttonExit");
    enterGame("arvelmo");
    click("bingoButtonQuickTip");
    click("bingoButtonStart");
    // Makes the client introduce itself again, so that the messages of a reconnection are covered.
    server.dropConnection();
    runUntil(sends("/hello"));
    settle();

    // Keeps the test from passing on nothing: each of these must have crossed the wire, and its
    // name must be in the log, which shows that the messages are logged and just their values left
    // out.
    for (const char* name : {"password", "userToken", "deviceToken", "gameToken", "transactionReceipt"}) {
        EXPECT_TRUE(secrets.contains(name)) << name;
        EXPECT_TRUE(core::contains(log, name)) << name;
    }
    for (const auto& [name, values] : secrets) {
        for (const std::string& value : values)
            EXPECT_FALSE(core::contains(log, value)) << "The log holds the " << name << ' ' << value;
    }
}

} // namespace
} // namespace korvane::test
