/*
 * Tests SoundService on its own, with a real SoundManager over a silent mixer and no client around
 * it. A test configures sounds from JSON, dispatches signals whose values name actions, and
 * compares what the manager's two groups are playing. Time moves only when a test calls wait, so
 * lengths and delays are exact. Warnings and errors from the logger gather in complaints.
 */
#include "lobby/service/SoundService.hpp"

#include "core/Clock.hpp"
#include "core/Frame.hpp"
#include "core/JsonMapping.hpp"
#include "core/Logger.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundManager.hpp"

#include <gmock/gmock.h>

namespace korvane::lobby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every sound lasts one second, and `run` names the action to run through a test without a value.
class Sounds : public testing::Test {
protected:
    Sounds() {
        injector.singletons<ShowScreen, GameMenuScreenChanged>();
        // The prefix becomes part of the names by which the signals are found later, as in
        // "test::ShowScreen".
        events.add<ShowScreen, GameMenuScreenChanged>("test");
        logger.logged.add(scope, [this](const core::LogLine& line) {
            if (line.level >= core::LogLevel::Warn)
                complaints.push_back(line.message);
        });
    }

    void configure(std::string_view sounds) {
        using platform::Sound;
        const auto second = std::make_shared<Sound>();
        // One second of silence, shared by all entries. The name "missing" stands for an entry
        // whose sound is absent.
        second->samples.resize(Sound::SAMPLE_RATE * Sound::CHANNELS);
        service.initSoundService("game");
        for (SoundVO& sound : core::fromJson<std::vector<SoundVO>>(core::parseJson(sounds))) {
            sound.sound = sound.name == "missing" ? nullptr : second;
            _names.insert(sound.name);
            service.addSound(sound);
        }
        // A test with a property but no action or value takes the property's value as the action,
        // so dispatching the name "click" runs the action click.
        bindTests("test::ShowScreen", R"([{"prop": "name"}])");
    }

    void bindTests(const std::string& signal, std::string_view tests) {
        // The result of find is dereferenced at once, so the signal must be one that the
        // constructor added.
        service.registerActionWithVO(core::fromJson<std::vector<SoundTestVO>>(core::parseJson(tests)), signal,
                                     *events.find(signal));
    }

    void run(std::initializer_list<const char*> actions) {
        for (const char* action : actions)
            injector.get<ShowScreen>().dispatch({action});
    }

    void wait(double seconds) {
        // The mixer goes first, so a sound that the clock starts in this step has not yet used up
        // any of its length.
        mixer.advance(seconds);
        clock.advance(seconds);
    }

    /// Sorted, and once for each overlapping instance.
    std::vector<std::string> playing() {
        std::vector<std::string> heard;
        // The set gives the sorted order, and each name is repeated by its count in both groups:
        // two overlapping clicks give "click", "click".
        for (const std::string& name : _names)
            heard.insert(heard.end(),
                         master.group("gamesound").playingCount(name) + master.group("gamefx").playingCount(name),
                         name);
        return heard;
    }

    core::Logger logger;
    core::FrameClock clock{logger};
    core::ReleasePool releasePool;
    core::Injector injector{releasePool};
    core::EventRegistry events{injector};
    platform::SilentMixer mixer;
    platform::SoundManager master{mixer};
    SoundService service{logger, clock, master};
    std::vector<std::string> complaints;
    // Members are destroyed in reverse order, so scope goes before complaints and logger, which
    // its listener connects.
    core::Scope scope;

private:
    // Names are kept over a second configure, so a sound left from an earlier setup would still be
    // noticed.
    std::set<std::string> _names;
};

constexpr std::string_view ONE_OF_EACH = R"([
    {"name": "click", "type": "fx", "action": "click"},
    {"name": "reels", "type": "sound", "actions": ["spin", "respin"], "loops": -1},
    {"name": "music", "type": "background", "action": "idle"}])";

TEST_F(Sounds, EffectsOverlapSoundsStartOverAndABackgroundReplacesThem) {
    configure(ONE_OF_EACH);
    // spin and respin share one entry of type sound, which starts over instead of overlapping, so
    // reels is heard once while the two clicks overlap.
    run({"click", "click", "spin", "respin"});
    EXPECT_THAT(playing(), ElementsAre("click", "click", "reels"));
    run({"idle"});
    EXPECT_THAT(playing(), ElementsAre("click", "click", "music"));

    // This time music is already playing, and idle leaves reels alone. After 100 seconds the
    // clicks have ended, while the endless reels and the background go on.
    run({"spin", "idle"});
    wait(100);
    EXPECT_THAT(playing(), ElementsAre("music", "reels"));
}

TEST_F(Sounds, KillListsStopWhatTheyName) {
    configure(ONE_OF_EACH);
    // The kinds are not symmetrical: killing "sound" or "background" stops both music and reels,
    // while "all" spares the music. Unknown and empty names are passed over.
    const std::map<std::vector<std::string>, std::vector<std::string>> survivors{
        {{"fx"}, {"music", "reels"}},
        {{"sound"}, {"click"}},
        {{"background"}, {"click"}},
        {{"all"}, {"music"}},
        {{"unknown", "", "click", "reels"}, {"music"}},
    };
    for (const auto& [kill, left] : survivors) {
        service.disableSounds();
        service.enableSounds();
        // Each list must replace the one before it under the same action. The map sorts
        // "background" ahead of "fx", and music has to survive the latter.
        service.registerKill({.action = "stop", .kill = kill});
        // idle comes first, because music that starts after spin would stop reels.
        run({"idle", "click", "spin", "stop"});
        EXPECT_EQ(playing(), left) << kill.back();
    }
}

TEST_F(Sounds, AnEntryWithoutASoundStillKills) {
    configure(R"([{"name": "click", "type": "fx", "action": "click"},
                  {"name": "missing", "type": "kill", "action": "hush", "kill": ["fx"]}])");
    run({"click", "hush"});
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(Sounds, TheBackgroundComesBackWithEitherSwitch) {
    configure(ONE_OF_EACH);
    run({"spin", "click"});
    service.setBackgroundSoundEnable(false);
    // The background is off, so music stays silent, but it is remembered and starts when the
    // switch goes back on.
    run({"idle"});
    EXPECT_THAT(playing(), ElementsAre("click"));
    service.setBackgroundSoundEnable(true);
    EXPECT_THAT(playing(), ElementsAre("click", "music"));

    service.disableSounds();
    // The background switch alone must not break the general silence. enableSounds then brings
    // music back, but the click from the silent time is lost.
    service.setBackgroundSoundEnable(true);
    run({"click"});
    EXPECT_THAT(playing(), IsEmpty());
    service.enableSounds();
    EXPECT_THAT(playing(), ElementsAre("music"));
}

TEST_F(Sounds, ADelayedPlaySurvivesDisablingButNothingSurvivesTheGamesEnd) {
    configure(R"([{"name": "late", "type": "fx", "action": "win", "delay": 1.5}])");
    run({"win"});
    service.disableSounds();
    // The delay is 1.5 seconds: at 1.4 nothing is heard, at 1.6 the sound plays, although the
    // sounds were disabled and not enabled again.
    wait(1.4);
    EXPECT_THAT(playing(), IsEmpty());
    wait(0.2);
    EXPECT_THAT(playing(), ElementsAre("late"));

    service.enableSounds();
    run({"win"});
    // Ending the game drops the play that is still waiting, the sounds and the listeners on the
    // signal.
    service.endGameService();
    wait(1.6);
    EXPECT_EQ(master.soundCount(), 0);
    EXPECT_EQ(injector.get<ShowScreen>().listenerCount(), 0);

    configure(ONE_OF_EACH);
    // After a new setup the service works again, and "win" from the former game no longer plays
    // anything.
    run({"win", "click"});
    wait(0.1);
    EXPECT_THAT(playing(), ElementsAre("click"));
}

TEST_F(Sounds, AGameThatNeverLoadedCanBeSwitchedAndEnded) {
    // None of these calls may rely on initSoundService having run before.
    service.setBackgroundSoundEnable(false);
    service.setBackgroundSoundEnable(true);
    service.disableSounds();
    service.enableSounds();
    service.endGameService();
    EXPECT_FALSE(service.active());
}

TEST_F(Sounds, ValueTestsCompareLoosely) {
    configure(R"([{"name": "equal", "type": "fx", "action": "eq"}, {"name": "other", "type": "fx", "action": "ne"},
                  {"name": "atLeast", "type": "fx", "action": "ge"}, {"name": "above", "type": "fx", "action": "gt"},
                  {"name": "never", "type": "fx", "action": "lt"}])");
    bindTests("test::GameMenuScreenChanged", R"([
        {"action": "eq", "prop": "currentScreen", "value": "5"},
        {"action": "ne", "prop": "currentScreen", "value": 5, "eval": "!="},
        {"action": "ge", "prop": "currentScreen", "value": 5, "eval": ">="},
        {"action": "gt", "prop": "currentScreen", "value": "5", "eval": ">"},
        {"action": "lt", "prop": "currentScreen", "value": 5, "eval": "<"}])");
    // On page 10 "above" must be heard, which shows that 10 and "5" are compared as numbers; as
    // text "10" would come before "5". Page 4 is less than 5 and yet "never" stays silent, since
    // the eval "<" does not match.
    const std::map<int, std::vector<std::string>> heardFor{
        {4, {"other"}}, {5, {"atLeast", "equal"}}, {10, {"above", "atLeast", "other"}}};
    for (const auto& [page, heard] : heardFor) {
        injector.get<GameMenuScreenChanged>().dispatch({page});
        EXPECT_EQ(playing(), heard) << page;
        // Lets the one-second sounds end, so that they are not counted for the next page.
        wait(2);
    }
}

TEST_F(Sounds, ARepeatedBindingPlaysOnce) {
    configure(ONE_OF_EACH);
    const std::string signal = "test::GameMenuScreenChanged";
    service.registerAction("click", signal, *events.find(signal));
    // The second binding is refused with a complaint, so one dispatch plays one click and not two.
    service.registerAction("click", signal, *events.find(signal));
    injector.get<GameMenuScreenChanged>().dispatch({});
    EXPECT_THAT(playing(), ElementsAre("click"));
    EXPECT_THAT(complaints, ElementsAre(testing::HasSubstr("is already mapped to this action click")));
}

} // namespace
} // namespace korvane::lobby
