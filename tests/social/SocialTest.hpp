#pragma once

#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/signal/Events.hpp"
#include "platform/standIn/StandIns.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

/// The client on a device with the stand-in social network and store.
struct SocialTest : ClientTest {
    using Ask = platform::StandInSocialNetwork::Operation;
    using Kind = platform::SocialOutcome::Kind;

    static constexpr core::Money START_BALANCE = 500'000;
    /// Long enough for the balance to count to its end.
    static constexpr double COUNT_SECONDS = 2;

    SocialTest() {
        useStandIns = true;
        logger.logged.add(_scope, [this](const core::LogLine& line) { log += line.message + '\n'; });
        logger.traced.add(_scope, [this](const std::string& text) { log += text + '\n'; });
    }

    platform::StandInSocialNetwork& network() { return standIns().socialNetwork; }
    platform::StandInBilling& billing() { return standIns().billing; }
    std::vector<Json> deposits() const { return server.requestsOf("/deposit-social"); }

    template <class Event>
    void raise() {
        get<Event>().dispatch();
        settle();
    }

    void click(std::string_view name) {
        tap(name);
        settle();
    }

    void logInWithFacebook() {
        start();
        settle();
        click("facebookLogin");
        runUntil(screenIs("menu"));
        run(1);
    }

    void reconnect() {
        runUntil(sends("/hello"));
        settle();
    }

    // Swaps in an altered copy instead of editing the shared answer, so whatever already holds the
    // old one keeps it unchanged.
    void alterAnswer(Ask operation, const Alteration& alteration) {
        auto& data = network().outcomes.at(operation).data;
        Json altered = *data;
        alteration(altered);
        data = core::share(altered);
    }

    std::string log;

private:
    // Declared after `log`, so it is destroyed before the text that its listeners append to.
    core::Scope _scope;
};

} // namespace korvane::test
