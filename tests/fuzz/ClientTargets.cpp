/*
 * Runs a whole client in a test harness through a fixed schedule of turns, and makes three fuzz
 * targets of it. `play` is the path they share: it launches the client, lets its time pass, logs
 * in, enters the game, taps buttons, then cuts the connection and checks how the client ends. The
 * targets differ in what the input replaces: the server's words turn by turn, the lobby's
 * configuration or the game's own. `visiting` pairs a function that takes a sample from one visit
 * with one that feeds bytes to a fresh visit.
 */
#include "core/Random.hpp"
#include "core/Text.hpp"
#include "engine/controls/Button.hpp"
#include "fuzz/Targets.hpp"
#include "fuzz/ThinContent.hpp"
#include "lobby/signal/Events.hpp"
#include "support/Harness.hpp"
#include "support/Screen.hpp"

#include <algorithm>

namespace korvane::fuzz {
namespace {

using test::StorePath;

/// A visit is a row of turns. In each the server may speak and the player acts once.
constexpr int TURNS = 60;
// Turns count from 0 and the player acts after a turn's frames, so the login comes when three
// turns have passed.
constexpr int LOGIN_TURN = 2;
constexpr int ENTRY_TURN = 6;
// A turn is 20 frames of 0.1 seconds, so 2 seconds of the client's time, and 60 turns make about
// 120 seconds.
constexpr int FRAMES_A_TURN = 20;
constexpr double FRAME_SECONDS = 0.1;
/// In a transcript, this line ends a turn.
constexpr std::string_view END_OF_TURN = "\f\n";

/// A player who logs in, enters a game and taps about in it, the same way for the same input.
class Visit {
public:
    Visit(const ThinContent& content, std::string game) : _game(std::move(game)) {
        harness.screenSize = {320, 180};
        content.install(harness, _game);
    }

    test::Harness harness;

    /// `speak` runs at the start of each turn.
    void play(const std::function<void()>& speak = [] {}) {
        harness.launch();
        for (int turn = 0; turn < TURNS; ++turn) {
            speak();
            for (int frame = 0; frame < FRAMES_A_TURN; ++frame)
                harness.step(FRAME_SECONDS);
            act(turn);
        }
        harness.server.dropConnection();
        // The client needs this time to react to the lost connection before its screen is judged.
        harness.settle();
        if (harness.screen() == "game")
            throw std::runtime_error("The game outlived its connection");
        harness.quit();
        // Read after `quit`, so that what the client logs while it shuts down counts too.
        for (const std::string& warning : harness.warnings) {
            if (warning.starts_with(core::Logger::UNHANDLED))
                throw std::runtime_error(warning);
        }
    }

private:
    void act(int turn) {
        // The game is chosen in one turn only. A client that is not at the menu then gets no
        // second request, and the later turns tap whatever its screen shows.
        if (turn == LOGIN_TURN)
            harness.get<lobby::GuestLoginRequested>().dispatch();
        else if (turn == ENTRY_TURN && harness.screen() == "menu")
            harness.get<lobby::GameChosen>().dispatch({.game = _game});
        else if (turn > ENTRY_TURN)
            tapSomething(turn);
    }

    void tapSomething(int turn) {
        // Taps start at turn 7, so this holds at turns 20 and 40: 20 % 40 is 20, which asks for a
        // big win, and 40 % 40 is 0, which asks for free spins.
        if (turn % 20 == 0)
            harness.server.sandbox().forceRound({.outcome = turn % 40 == 0 ? "freeSpins" : "bigWin"});

        // The buttons that keep a round going are as likely as all the others together.
        std::vector<engine::DisplayObjectPtr> leading;
        std::vector<engine::DisplayObjectPtr> others;
        for (const auto& object : test::shownObjects(harness.engine())) {
            const auto* button = dynamic_cast<const engine::Button*>(object.get());
            if (!button || !button->enabled() || core::contains(button->name, "Exit"))
                continue;
            const bool leads = core::contains(button->name, "uttonStart") || core::contains(button->name, "Gamble") ||
                               core::contains(button->name, "QuickTip") || core::contains(button->name, "Back");
            (leads ? leading : others).push_back(object);
        }
        // The coin is tossed only when both lists hold buttons. With one list empty the other is
        // taken, and with both empty the turn passes without a tap.
        const auto& choice = !leading.empty() && (others.empty() || _chance.below(2) == 0) ? leading : others;
        if (!choice.empty())
            harness.tap(*choice[_chance.below(static_cast<int>(choice.size()))]);
    }

    std::string _game;
    // The seed is fixed, so that an input that fails can be run again with the same choices.
    core::Random _chance{1};
};

/// An input is a line that names a game, and then the bytes for a visit to it.
Target visiting(std::string_view name, std::string (*sample)(Visit&, const std::string& game),
                void (*feed)(Visit&, const std::string& game, std::string_view bytes)) {
    // The content is made at the first call. Both closures below copy this lambda and with it the
    // shared pointer, so the seeds and the runs use one content.
    const auto content = [made = std::make_shared<std::optional<ThinContent>>()]() -> const ThinContent& {
        return *made ? **made : made->emplace();
    };
    return {.name = name,
            .speaksJson = true,
            .seeds =
                [=] {
                    std::vector<std::string> seeds;
                    for (const std::string& game : content().games()) {
                        Visit visit(content(), game);
                        seeds.push_back(game + "\n" + sample(visit, game));
                    }
                    return seeds;
                },
            .run =
                [=](std::string_view input) {
                    for (const std::string& game : content().games()) {
                        // The line break belongs to the match, so a game whose name merely begins
                        // with another's is not taken for it. An input that names no known game
                        // does nothing.
                        if (input.starts_with(game + "\n")) {
                            Visit visit(content(), game);
                            feed(visit, game, input.substr(game.size() + 1));
                        }
                    }
                }};
}

std::string recordTranscript(Visit& visit, const std::string& /*game*/) {
    std::string transcript;
    core::Scope scope;
    test::TestServer& server = visit.harness.server;
    server.replying.add(scope, [&](const core::Json& message) { transcript += core::jsonText(message) + "\r\n"; });
    visit.play([&] {
        // Replies are let through around a single step at the start of a turn, the same moment at
        // which `replayTranscript` sends its text.
        server.releaseReplies();
        visit.harness.step();
        server.holdReplies();
        transcript += END_OF_TURN;
    });
    return transcript;
}

void replayTranscript(Visit& visit, const std::string& /*game*/, std::string_view transcript) {
    visit.play([&] {
        // With "a\f\nb", the first turn sends "a" and drops 1 + 2 characters. The second finds no
        // end of turn and sends "b", and `min` keeps the cut at the 1 character left. Later turns
        // send an empty text.
        const std::string_view spoken = transcript.substr(0, transcript.find(END_OF_TURN));
        transcript.remove_prefix(std::min(transcript.size(), spoken.size() + END_OF_TURN.size()));
        visit.harness.server.holdReplies();
        visit.harness.server.sendRaw(std::string(spoken));
        visit.harness.step();
    });
}

// The mutator looks at each line by itself, so a document spread over several lines would not
// parse there.
std::string onOneLine(std::string_view json) {
    return core::jsonText(core::parseJson(json));
}

std::string lobbyConfiguration(Visit& visit, const std::string& /*game*/) {
    return onOneLine(visit.harness.store.get(StorePath::LOBBY_CONFIG).value());
}

void playInLobby(Visit& visit, const std::string& /*game*/, std::string_view configuration) {
    // This has to come before `play`, which launches the client.
    visit.harness.store.put(StorePath::LOBBY_CONFIG, std::string(configuration));
    visit.play();
}

platform::Path configurationFile(const Visit& visit, const std::string& game) {
    return visit.harness.packFolder(game) / "config" / (game + ".json");
}

std::string gameConfiguration(Visit& visit, const std::string& game) {
    return onOneLine(visit.harness.files.read(configurationFile(visit, game)));
}

void playInGame(Visit& visit, const std::string& game, std::string_view configuration) {
    visit.harness.files.writeScratch(configurationFile(visit, game), configuration);
    visit.play();
}

} // namespace

std::map<std::string, std::vector<std::string>> recordReplies(const ThinContent& content) {
    std::map<std::string, std::vector<std::string>> replies;
    for (const std::string& game : content.games()) {
        Visit visit(content, game);
        const std::string transcript = recordTranscript(visit, game);
        for (const std::string_view line : core::split(transcript, '\n')) {
            // The split leaves the "\r" at the end of each message, which is cut off here. The
            // lines that end a turn hold "\f" and are passed over. A game without any message gets
            // no entry.
            if (line.starts_with('{'))
                replies[game].emplace_back(line.substr(0, line.size() - 1));
        }
    }
    return replies;
}

std::string sampleConfiguration(const ThinContent& content, const std::string& game) {
    Visit visit(content, game);
    return gameConfiguration(visit, game);
}

std::vector<Target> clientTargets() {
    return {visiting("socket", recordTranscript, replayTranscript), visiting("lobby", lobbyConfiguration, playInLobby),
            visiting("game", gameConfiguration, playInGame)};
}

} // namespace korvane::fuzz
