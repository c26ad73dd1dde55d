/*
 * Exercises the sockets, the HTTP client and the reachability monitor against listeners on the
 * local machine, over plain TCP and over TLS. Outcomes travel through the inbox of the base
 * fixture, so a test starts an operation, then waits in `deliverUntil`, which runs the callbacks
 * on the test's own thread. A watched socket writes its signals to the shared `events` and
 * `received`, whose order and content the tests compare. Scripts of the listeners post to the same
 * inbox when they have something to tell.
 */
#include "core/Clock.hpp"
#include "platform/PlatformTest.hpp"
#include "platform/network/CurlHttp.hpp"
#include "platform/network/DesktopNetwork.hpp"
#include "platform/network/ReachabilityMonitor.hpp"
#include "support/Listener.hpp"

namespace korvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// The order of the members matters: `certificate` needs the folder of the base, and `network` and
// `http` are built from the certificate. Both trust this one certificate, which names `localhost`
// and not 127.0.0.1.
struct NetworkTest : PlatformTest {
    Certificate certificate = makeCertificate(folder.path(), "DNS:localhost");
    DesktopNetwork network{inbox, certificate.certificate};
    CurlHttp http{inbox, certificate.certificate};
    std::vector<std::string> events;
    std::string received;

    // Ties the handlers to the fixture's `scope` and hands the same socket back, so it can wrap
    // `createSocket` in an initialiser. Several watched sockets would share one `events` list.
    std::unique_ptr<ISocket> watched(std::unique_ptr<ISocket> socket) {
        socket->opened.add(scope, [this] { events.emplace_back("opened"); });
        socket->closed.add(scope, [this] { events.emplace_back("closed"); });
        socket->received.add(scope, [this](const std::string& bytes) { received += bytes; });
        socket->failed.add(scope, [this](const NetworkError& error) { events.push_back(describe(error)); });
        return socket;
    }

    static std::string describe(const NetworkError& error) {
        // The parentheses are needed because `+` binds tighter than `?:`; without them a security
        // error would lose its text. Any kind but `Security` becomes "io: ".
        return (error.kind == NetworkError::Kind::Security ? "security: " : "io: ") + error.text;
    }

    // `count` is the total since `events` was last cleared, not the number of new ones. The
    // condition is checked between deliveries, so more events than asked for may be there on
    // return.
    void awaitEvents(std::size_t count) {
        deliverUntil([&] { return events.size() >= count; });
    }

    // Turns the asynchronous `send` into a blocking call by delivering the inbox until the reply
    // is stored. It also checks that the completion does not run inside `send` itself.
    HttpResponse fetch(IHttp& client, HttpRequest request, std::function<void(double)> onProgress = {}) {
        std::optional<HttpResponse> response;
        client.send(scope, std::move(request), {[&](HttpResponse reply) { response = std::move(reply); }, onProgress});
        EXPECT_FALSE(response) << "The reply came inside the call";
        deliverUntil([&] { return response.has_value(); });
        return *response;
    }
};

// Extra headers must each end with their own "\r\n", since the blank line that ends the head
// follows them directly. The length comes from the view, so a body may hold null bytes.
std::string reply(std::string_view status, std::string_view body, std::string_view headers = "") {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

// Waits for the end of the request's head, then sends the same answer whatever was asked. The
// script owns the text, so the argument may be a temporary.
Listener::Script answering(std::string answer) {
    return [answer = std::move(answer)](const Peer& peer) {
        peer.read("\r\n\r\n");
        peer.write(answer);
    };
}

std::string urlOf(const Listener& server) {
    return fmt::format("http://127.0.0.1:{}/", server.port);
}

// Runs each test once per transport. `socket` can use `network` and `watched` in its initialiser
// because the base is complete by then.
struct SocketTest : NetworkTest, testing::WithParamInterface<Transport> {
    std::optional<Certificate> serverCertificate() const {
        return GetParam() == Transport::Tls ? std::optional(certificate) : std::nullopt;
    }

    std::unique_ptr<ISocket> socket = watched(network.createSocket(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(PlainAndTls, SocketTest, testing::Values(Transport::Plain, Transport::Tls));

TEST_P(SocketTest, TalksUntilTheServerClosesAndConnectsAgain) {
    const Listener echo([](const Peer& peer) { peer.write(peer.read("\n")); }, serverCertificate());
    for (const std::string& line : {std::string("first\n"), std::string(300'000, 'x') + '\n'}) {
        events.clear();
        received.clear();
        socket->connect("localhost", echo.port);
        // A second connect during the first attempt must change nothing: a second connection would
        // show up as another "opened".
        socket->connect("localhost", echo.port);
        // Written before the connection is open, this must be dropped. The echo answers the first
        // line it reads, so a queued "too early" would come back in place of `line`.
        socket->write("too early\n");
        EXPECT_FALSE(socket->connected());
        awaitEvents(1);
        EXPECT_TRUE(socket->connected());

        socket->write(line);
        awaitEvents(2);
        EXPECT_THAT(events, ElementsAre("opened", "closed"));
        // Compared by hand so that a mismatch does not print 300,001 characters.
        EXPECT_TRUE(received == line);
        EXPECT_FALSE(socket->connected());
    }
}

TEST_P(SocketTest, ItsOwnCloseSendsAllThatWasWrittenAndRaisesNothing) {
    std::vector<std::size_t> lengths;
    const auto script = [&](const Peer& peer) {
        peer.write("never read by the client");
        // A read without an end mark lasts until the client closes. The length is taken on the
        // listener's thread, but `lengths` is changed only when the inbox is delivered, so it
        // needs no lock.
        inbox.post([&lengths, length = peer.read().size()] { lengths.push_back(length); });
    };
    const Listener server(script, serverCertificate());
    // Closing right after writing must still flush everything: 8,000,000 bytes and the 3 of "bye"
    // make the 8,000,003 expected below.
    socket->opened.add(scope, [&] {
        socket->write(std::string(8'000'000, 'x'));
        socket->write("bye");
        socket->close();
    });
    socket->connect("localhost", server.port);

    deliverUntil([&] { return !lengths.empty(); });
    EXPECT_THAT(lengths, ElementsAre(8'000'003));
    // No "closed" follows the socket's own close, and the greeting the server sent is not passed
    // on either.
    EXPECT_THAT(events, ElementsAre("opened"));
    EXPECT_EQ(received, "");
}

TEST_P(SocketTest, AFailedAttemptIsReportedLaterAndAnAbandonedOneNever) {
    Listener gone([](const Peer&) {});
    // Stopping the listener leaves a port number on which nothing answers, so connecting there is
    // refused.
    gone.stop();
    socket->connect("127.0.0.1", gone.port);
    // Abandons the attempt at once. Its refusal must never surface, or the list at the end would
    // hold a third entry.
    socket->close();
    // 70,000 lies above 65,535, the highest port. Even this error, which needs no network to
    // detect, must arrive after `connect` has returned.
    for (const int port : {70'000, gone.port}) {
        const std::size_t before = events.size();
        socket->connect("127.0.0.1", port);
        EXPECT_EQ(events.size(), before);
        awaitEvents(before + 1);
    }
    EXPECT_THAT(events, ElementsAre("io: No such host or port", "io: Connection refused"));
}

TEST_F(NetworkTest, BadCertificatesAreRefusedOnTheSocketAndOnHttps) {
    const Certificate expired = expiredCopy(certificate);
    // In the second and third case the client trusts the very certificate it is served, so only
    // the date or the host name can cause the refusal.
    const struct {
        Certificate served;
        std::string trusted;
        std::string host;
        std::string cause;
    } cases[] = {{certificate, "", "localhost", "self-signed"},
                 {expired, expired.certificate, "localhost", "expired"},
                 {certificate, certificate.certificate, "127.0.0.1", "match"}};

    for (const auto& [served, trusted, host, cause] : cases) {
        const auto refused = testing::AllOf(testing::StartsWith("security: "), HasSubstr(cause));
        const Listener server(answering(reply("200 OK", "secret")), served);
        DesktopNetwork wary(inbox, trusted);
        const auto socket = watched(wary.createSocket(Transport::Tls));
        events.clear();
        socket->connect(host, server.port);
        awaitEvents(1);
        EXPECT_THAT(events, ElementsAre(refused));
        socket->close();

        CurlHttp waryHttp(inbox, trusted);
        const auto response = fetch(waryHttp, {.url = fmt::format("https://{}:{}/", host, server.port)});
        EXPECT_THAT(describe(response.error.value()), refused);
    }

    // The counterpart: with a trusted certificate and the right host the same kind of server is
    // accepted, so the refusals above are not due to a broken listener.
    const Listener server(answering(reply("200 OK", "secret")), certificate);
    EXPECT_EQ(fetch(http, {.url = fmt::format("https://localhost:{}/", server.port)}).body, "secret");
}

TEST_F(NetworkTest, ACertificateForAnotherNameIsRefused) {
    const TemporaryFolder other;
    const Certificate foreign = makeCertificate(other.path(), "DNS:elsewhere.example");
    const Listener server([](const Peer&) {}, foreign);
    // The certificate is trusted here, which leaves its name, elsewhere.example, as the one reason
    // to refuse `localhost`.
    DesktopNetwork wary(inbox, foreign.certificate);
    const auto socket = watched(wary.createSocket(Transport::Tls));
    socket->connect("localhost", server.port);
    awaitEvents(1);
    EXPECT_THAT(events, ElementsAre("security: hostname mismatch"));
}

TEST_F(NetworkTest, TheMonitorReportsEveryCheckAtItsIntervalUntilItIsStopped) {
    Listener server([](const Peer&) {});
    core::TimerClock timers(logger);
    ReachabilityMonitor monitor(network, timers, "127.0.0.1", server.port);
    monitor.statusReported.add(scope, [&](bool available) {
        events.emplace_back(available ? "up" : "down");
        // Changing the interval inside the report must affect the very next check: the waits are
        // 1.0, 1.5 and 2.0, so 500 here is half a unit of the clock.
        monitor.pollInterval += 500;
        if (events.size() == 3) {
            monitor.stop();
        }
    });
    monitor.start();
    // Starting twice must not plan two checks; a second one would still be in `timers` after the
    // advance below.
    monitor.start();

    for (const double interval : {1.0, 1.5, 2.0}) {
        ASSERT_EQ(timers.timeUntilDue(), interval);
        timers.advance(interval);
        EXPECT_EQ(timers.size(), 0U) << "A second check is planned while one runs";
        awaitEvents(events.size() + 1);
        // The first check finds the listener and reports "up"; the later two find it gone.
        server.stop();
    }
    EXPECT_THAT(events, ElementsAre("up", "down", "down"));
    EXPECT_FALSE(monitor.running());
    EXPECT_EQ(timers.size(), 0U);
}

TEST_F(NetworkTest, ADownloadFollowsARedirectAndReportsRisingProgress) {
    // The null byte makes the pack 1,000,004 bytes long and would expose a body handled as a C
    // string.
    const std::string pack = std::string(1'000'000, 'p') + '\0' + "end";
    const Listener store(answering(reply("200 OK", pack)));
    const Listener front(answering(reply("302 Found", "moved", "Location: " + urlOf(store) + "\r\n")));
    std::vector<double> progress;
    const auto response = fetch(http, {.url = urlOf(front)}, [&](double ratio) { progress.push_back(ratio); });

    EXPECT_FALSE(response.error);
    EXPECT_TRUE(response.body == pack);
    ASSERT_GT(progress.size(), 2U);
    // If the redirect's own body "moved" counted as progress, the ratio could reach 1 and fall
    // back when the real download starts.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(NetworkTest, ARequestCarriesItsHeadersAndBodyAndGivesTheReplysHeaders) {
    // Sends the whole request back as the body of its reply. Reading stops at "=end", which is how
    // the encoded form ends.
    const Listener mirror(
        [](const Peer& peer) { peer.write(reply("201 Created", peer.read("=end"), "Set-Cookie: a=b; Path=/\r\n")); });
    const auto response = fetch(http, {.url = urlOf(mirror) + "pin",
                                       .method = "POST",
                                       .headers = {{"X-Kind", "form"}},
                                       .body = encodeForm({{"a b", "ü&="}, {"z", "end"}})});
    EXPECT_EQ(response.status, 201);
    // A space becomes %20 and not a plus sign, "ü" its two UTF-8 bytes, and "&" and "=" inside a
    // value are escaped so they cannot split the form.
    EXPECT_THAT(response.body, testing::AllOf(testing::StartsWith("POST /pin "), HasSubstr("\r\nX-Kind: form\r\n"),
                                              testing::EndsWith("\r\n\r\na%20b=%C3%BC%26%3D&z=end")));
    EXPECT_THAT(response.headers, testing::Contains(testing::FieldsAre("Set-Cookie", "a=b; Path=/")));
}

TEST_F(NetworkTest, WhatIsNotAWholeSuccessfulReplyIsAnErrorAndOnlyABodyCutShortMayPass) {
    // The file exists, so the errors for its URL come from the scheme and not from a missing file.
    files.write(path("private"), "secret");
    const std::string privateUrl = "file://" + path("private").string();
    // The limit is 100 bytes. One reply of 101 announces its length, the other does not and must
    // be counted as it arrives. The cut reply promises 50 bytes and brings 4. "/again" redirects
    // to itself without end, because `answering` ignores the path.
    const struct {
        std::string answer;
        std::string cause;
        bool mayPass;
    } cases[] = {
        {reply("404 Not Found", "gone"), "HTTP status 404", false},
        {reply("503 Service Unavailable", "later"), "HTTP status 503", true},
        {reply("200 OK", std::string(101, 'x')), "longer than 100 bytes", false},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'), "longer than 100 bytes", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf", "remaining", true},
        {reply("302 Found", "", "Location: " + privateUrl + "\r\n"), "not supported", false},
        {reply("302 Found", "", "Location: /again\r\n"), "redirects", false},
    };
    // The flag is bound as `passes` so that `mayPass` still names the function called below.
    for (const auto& [answer, cause, passes] : cases) {
        const Listener server(answering(answer));
        const HttpResponse response = fetch(http, {.url = urlOf(server), .maxBytes = 100});
        EXPECT_THAT(response.error.value().text, HasSubstr(cause));
        EXPECT_EQ(mayPass(response), passes) << cause;
    }
    EXPECT_THAT(fetch(http, {.url = privateUrl}).error.value().text, HasSubstr("neither http nor https"));
}

TEST_F(NetworkTest, ATransferThatBringsNoByteForItsStallBoundFailsAndMayPass) {
    const Listener stalling([](const Peer& peer) {
        peer.read("\r\n\r\n");
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf.");
        // Keeps the connection open after 5 of 10 bytes, so that the transfer ends by the stall
        // bound of one second and not by a hang-up.
        peer.read();
    });
    const HttpResponse response = fetch(http, {.url = urlOf(stalling), .stallSeconds = 1});
    EXPECT_THAT(response.error.value().text, HasSubstr("too slow"));
    EXPECT_TRUE(mayPass(response));
}

// Clearing the owner inside its own progress callback must end the transfer. The listener notices
// because its last read returns, and posts "hung up".
TEST_F(NetworkTest, EndingTheOwnerHangsUpAndSilencesTheRequest) {
    core::Scope owner;
    const Listener stalling([&](const Peer& peer) {
        peer.read("\r\n\r\n");
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf.");
        peer.read();
        inbox.post([this] { events.emplace_back("hung up"); });
    });
    http.send(
        owner, {.url = urlOf(stalling)},
        {.onDone = [this](const auto&) { events.emplace_back("done"); }, .onProgress = [&](double) { owner.clear(); }});
    awaitEvents(1);

    // A second request shows that the client still works, and its deliveries give a late "done"
    // the chance to appear before the final check.
    const Listener next(answering(reply("200 OK", "next")));
    EXPECT_EQ(fetch(http, {.url = urlOf(next)}).body, "next");
    EXPECT_THAT(events, ElementsAre("hung up"));
}

} // namespace
} // namespace korvane::test
