/*
 * Launches the real client and checks its wiring as a whole: what is mapped in the injector can be
 * made, what the command and mediator maps declare as a need is mapped, and events are found by
 * their qualified names.
 */
#include "core/CommandMap.hpp"
#include "core/EventRegistry.hpp"
#include "core/MediatorMap.hpp"
#include "core/TypeName.hpp"
#include "support/ClientTest.hpp"

namespace korvane::test {

namespace {

using Wiring = ClientTest;

TEST_F(Wiring, EverythingMappedCanBeMade) {
    launch();
    core::Injector& injector = client().injector();
    EXPECT_NO_THROW(injector.makeAll());
    for (const auto* needs : {&get<core::CommandMap>().needs(), &get<core::MediatorMap>().needs()}) {
        // An empty list would let the loop below pass without having checked a single need.
        EXPECT_FALSE(needs->empty());
        for (const core::Need& need : *needs)
            EXPECT_TRUE(injector.isMapped(need.needed))
                << core::nameOf(need.of) << " needs " << core::nameOf(need.needed);
    }
}

TEST_F(Wiring, SoundConfigurationsFindEventsByTheirPackage) {
    launch();
    const auto& events = get<core::EventRegistry>();
    for (const char* name : {"signal::GameChosen", "signal::LoginDataRecieved", "model::GameListChanged",
                             "view::ShowCashierButtonClicked", "command::GameDownloadCompleted"}) {
        const auto* event = events.find(std::string("com.korvane.lobby.") + name);
        EXPECT_TRUE(event && event->isSingleton()) << name;
    }
    // The same class name is found above under model, so this miss shows that the package is part
    // of the key.
    EXPECT_FALSE(events.find("com.korvane.lobby.signal::GameListChanged"));
}

} // namespace

} // namespace korvane::test
