// Targets that hand their bytes straight to the code that reads them, thousands of inputs a second. What the client
// then does with what was read (screens, reels, counts and timing) is left to the whole visits of ClientTargets.cpp.

#include "bingoGame/command/Configuration.hpp"
#include "bingoGame/command/Session.hpp"
#include "bingoGame/model/vo/DrawResponse.hpp"
#include "bingoGame/service/RoundServices.hpp"
#include "core/CommandMap.hpp"
#include "core/JsonMapping.hpp"
#include "core/Text.hpp"
#include "engine/assets/AssetManager.hpp"
#include "fuzz/JsonMutator.hpp"
#include "fuzz/Targets.hpp"
#include "fuzz/ThinContent.hpp"
#include "game/command/SlotConfiguration.hpp"
#include "game/command/SlotSession.hpp"
#include "game/model/SlotReelsModel.hpp"
#include "game/model/vo/Reels.hpp"
#include "game/model/vo/Reply.hpp"
#include "game/model/vo/Session.hpp"
#include "game/model/vo/SpinResponse.hpp"
#include "game/service/SpinService.hpp"
#include "lobby/command/ConfigureSounds.hpp"
#include "lobby/command/LobbySettings.hpp"
#include "lobby/command/UISettings.hpp"
#include "lobby/model/LobbyLocaleModel.hpp"
#include "lobby/model/LobbyModel.hpp"
#include "lobby/model/NotificationModel.hpp"
#include "lobby/model/vo/EventRecords.hpp"
#include "lobby/model/vo/LobbyUIConfig.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/service/LoaderService.hpp"
#include "lobby/service/SoundService.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/model/DeviceModel.hpp"
#include "net/model/UserModel.hpp"
#include "net/model/vo/ReAuth.hpp"
#include "net/model/vo/User.hpp"
#include "net/service/Cashier.hpp"
#include "net/service/HelloSocketService.hpp"
#include "net/service/LineBuffer.hpp"
#include "net/service/Pushes.hpp"
#include "net/service/SocketReAuthService.hpp"
#include "net/service/SocketService.hpp"
#include "social/model/vo/SocialData.hpp"
#include "support/Harness.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/model/vo/UILayer.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>

namespace korvane::fuzz {
namespace {

using core::Json;

/// The reels of the sample slot games.
constexpr std::size_t REEL_COUNT = 5;

/// The inputs of these targets are lines.
std::vector<std::string_view> linesOf(std::string_view input) {
    std::vector<std::string_view> lines;
    for (const std::string_view line : core::split(input, '\n'))
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    return lines;
}

/// Null for what is no JSON, as for a file that failed to load.
core::SharedJson documentOf(std::string_view text) {
    try {
        return core::share(core::parseJson(text));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// The socket: the line buffer, the envelope and the readers of each kind of reply.

/// A connection that is always open, and whose server says only what the input says.
class QuietSocket final : public net::ISocketService {
public:
    void sendToServer(const Json& /*request*/) override {}
    core::Subscription awaitReply(core::Scope& scope, std::string /*request*/) override {
        std::erase_if(_waits, [](const auto& wait) { return !wait->active(); });
        lastWait = _waits.emplace_back(std::make_shared<core::Cancellable>());
        return scope.adopt(lastWait);
    }
    bool awaitsReply() const override {
        return std::ranges::any_of(_waits, [](const auto& wait) { return wait->active(); });
    }
    void initializeService(std::string /*address*/, int /*port*/) override {}
    void connectSocket() override {}
    void reconnectSocket() override {}
    void disconnect() override {}
    bool connected() const override { return true; }
    double retryPause() const override { return 0; }

    /// The wait of the last request, which its reply ends.
    std::weak_ptr<core::Cancellable> lastWait;

private:
    std::vector<std::shared_ptr<core::Cancellable>> _waits;
};

/// The services that read replies and pushes, each as the client makes it, over the quiet socket.
struct Readers {
    core::Logger logger;
    QuietSocket socket;
    lobby::LoginDataRecieved loginData;
    lobby::DeviceTokenAvailable deviceToken;
    net::UserModel user{loginData};
    net::DeviceModel device{deviceToken};
    lobby::ShowNotification showNotification;
    lobby::NotificationModel notifications{showNotification};
    lobby::HelloAvailable helloAvailable;
    lobby::PinReceived pinReceived;
    lobby::SocketReAuthed reAuthed;
    lobby::NewBalanceReceived newBalance;
    lobby::CanPlayGameModified canPlayGame;
    lobby::LogoutRequestedFromServer logoutRequested;
    lobby::CasinoDisabled casinoDisabled;
    net::HelloSocketService hello{socket, user, device, helloAvailable};
    net::RequestCashierPinService pin{socket, user, device, logger, pinReceived};
    net::SocketReAuthService reAuth{socket, reAuthed};
    net::BalanceSocketService balance{socket, newBalance, logger};
    net::ServerRequestedActionsService actions{socket, user, canPlayGame, logoutRequested, casinoDisabled};
    net::MessageService messages{socket, notifications};

    /// A service that awaits a reply to its request, and the wait that its last request began.
    struct Requester {
        std::function<void()> request;
        std::weak_ptr<core::Cancellable> wait;
    };
    std::array<Requester, 3> requesters{Requester{[this] { hello.sendHello(); }},
                                        Requester{[this] { pin.requestPin(); }},
                                        Requester{[this] { reAuth.reAuth("user", "device"); }}};

    Readers() {
        balance.init();
        actions.init();
        messages.init();
    }

    /// Every reader that awaits a reply awaits it again if the last message was its reply, and all hear the message.
    void hear(const Json& message) {
        for (Requester& requester : requesters) {
            if (const auto wait = requester.wait.lock(); !wait || !wait->active()) {
                socket.lastWait.reset();
                requester.request();
                requester.wait = socket.lastWait;
            }
        }
        socket.dataReceived.dispatch({.objectFromServer = core::share(message)});

        // The records of the replies whose services need a whole client.
        core::fromJson<net::UserVO>(core::at(message, "user"));
        core::fromJson<social::SocialDataVO>(core::at(message, "data.social"));
        core::fromJson<social::SocialCreditVO>(core::at(message, "data.creditChanged"));
        readRound([&] { game::readSpin(message, REEL_COUNT); });
        readRound([&] { bingoGame::readDraw(message); });
    }

    static void readRound(const std::function<void()>& read) {
        try {
            read();
        } catch (const game::BadReply&) {
        }
    }
};

/// Cuts the stream into reads of lengths that the stream's own length chooses, and checks that the buffer hands over
/// the very lines that a plain search for terminators finds.
std::vector<std::string> linesThroughBuffer(std::string_view stream) {
    constexpr std::array READ_SIZES{1, 7, 2, 64, 3, 4096, 1, 1};
    net::LineBuffer buffer;
    std::vector<std::string> lines;
    std::size_t sizeIndex = stream.size() % READ_SIZES.size();
    for (std::string_view rest = stream; !rest.empty();) {
        const std::size_t size = std::min<std::size_t>(READ_SIZES[sizeIndex++ % READ_SIZES.size()], rest.size());
        buffer.append(rest.substr(0, size), [&](std::string_view line) { lines.emplace_back(line); });
        rest.remove_prefix(size);
    }

    std::vector<std::string> expected;
    for (std::size_t start = 0, end = 0; (end = stream.find(net::LineBuffer::TERMINATOR, start)) != std::string::npos;
         start = end + net::LineBuffer::TERMINATOR.size())
        expected.emplace_back(stream.substr(start, end - start));
    if (lines != expected)
        throw std::runtime_error(
            fmt::format("The line buffer handed over {} lines where the stream has {}", lines.size(), expected.size()));
    return lines;
}

void readReplies(std::string_view stream) {
    Readers readers;
    for (const std::string& line : linesThroughBuffer(stream)) {
        // The envelope, as the socket opens it.
        if (line.empty())
            continue;
        const core::SharedJson message = documentOf(line);
        if (message && message->is_object())
            readers.hear(*message);
    }
}

/// A configuration that the client refuses says why; what else it throws is a finding.
template <class Refusal = std::runtime_error>
void refusing(const std::function<void()>& read) {
    try {
        read();
    } catch (const Refusal&) {
    }
}

// The lobby's and the games' files are large, and most of their bytes are layers, each read on its own. So an input
// is a few changes to the sample documents, each a line {"in": DOCUMENT, "at": JSON POINTER, "value": VALUE}.

using Documents = std::map<std::string, std::shared_ptr<Json>>;

/// Swaps the values of the input's changes in, and back out at its end, last first.
class Changes {
public:
    Changes(const Documents& documents, std::string_view input) {
        std::set<const Json*> borrowed;
        for (const std::string_view line : linesOf(input)) {
            // The mutator's document of a line it wrote is that line parsed, and is lent until the input ends.
            Json parsed;
            Json* change = writtenDocument(line);
            if (!change || !borrowed.insert(change).second) {
                try {
                    parsed = core::parseJson(line);
                } catch (const std::runtime_error&) {
                    continue;
                }
                change = &parsed;
            }
            if (!change->is_object())
                continue;
            const auto document = documents.find(core::asText(core::at(*change, "in")).value_or(""));
            Json* place = document == documents.end() ? nullptr : find(*document->second, *change);
            if (!place)
                continue;
            Swapped& swapped = _swapped.emplace_back(Swapped{.place = place});
            if (const auto value = change->find("value"); value != change->end()) {
                swapped.value = std::move(*value);
                swapped.lender = change == &parsed ? nullptr : &*value;
            }
            std::swap(*place, swapped.value);
            _documents.insert(document->first);
            _places.emplace_back(document->first, core::asText(core::at(*change, "at")).value_or(""));
        }
    }

    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

    ~Changes() {
        for (auto swapped = _swapped.rbegin(); swapped != _swapped.rend(); ++swapped) {
            std::swap(*swapped->place, swapped->value);
            if (swapped->lender)
                *swapped->lender = std::move(swapped->value);
        }
    }

    /// The names of the documents changed.
    const std::set<std::string>& documents() const { return _documents; }

    /// Whether a change in that document lies at, above or within the value at `at`.
    bool touches(const std::string& name, std::string_view at) const {
        return std::ranges::any_of(_places, [&](const auto& place) {
            const std::string& changed = place.second;
            return place.first == name &&
                   (at.starts_with(changed) || (changed.starts_with(at) && changed[at.size()] == '/'));
        });
    }

    /// The layers changed, if every change lies within a layer of one of the lists at `lists` in that document, and
    /// there is a change.
    std::optional<std::vector<Json*>> layersChanged(const Documents& documents, const std::string& name,
                                                    std::initializer_list<std::string_view> lists) const {
        std::vector<Json*> layers;
        for (const auto& place : _places) {
            const std::string& at = place.second;
            const bool inDocument = place.first == name;
            const auto list = std::ranges::find_if(lists, [&](std::string_view list) {
                return inDocument && at.starts_with(std::string(list) + "/") && at.size() > list.size() + 1;
            });
            if (list == lists.end())
                return std::nullopt;
            const std::string_view rest = std::string_view(at).substr(list->size() + 1);
            const Json::json_pointer layer{std::string(*list) + "/" + std::string(rest.substr(0, rest.find('/')))};
            // A later change may have taken it away.
            Json& document = *documents.at(name);
            if (!document.contains(layer))
                return std::nullopt;
            layers.push_back(&document.at(layer));
        }
        return layers.empty() ? std::nullopt : std::optional(layers);
    }

private:
    static Json* find(Json& document, const Json& change) {
        try {
            const Json::json_pointer pointer(core::asText(core::at(change, "at")).value_or("?"));
            return document.contains(pointer) ? &document.at(pointer) : nullptr;
        } catch (const Json::exception&) {
            return nullptr;
        }
    }

    /// A value swapped in, and the value that it was lent by.
    struct Swapped {
        Json* place;
        Json value;
        Json* lender = nullptr;
    };

    std::vector<Swapped> _swapped;
    std::set<std::string> _documents;
    std::vector<std::pair<std::string, std::string>> _places;
};

/// Leaves only the first layer in each list of layers that no change touches, for as long as it lives. A list's layers
/// are read on their own for a change within them, and read alike whatever the rest of the file says, so a change
/// elsewhere in the file needs no more of them read again than it takes to read a list.
class LayersSetAside {
public:
    LayersSetAside(const Documents& documents, const Changes& changes, const std::string& name,
                   std::initializer_list<std::string_view> lists) {
        const auto found = documents.find(name);
        if (found == documents.end())
            return;
        Json& document = *found->second;
        for (const std::string_view list : lists) {
            const Json::json_pointer at{std::string(list)};
            if (!changes.touches(name, list) && document.contains(at) && document.at(at).size() > 1 &&
                document.at(at).is_array()) {
                Json& layers = document.at(at);
                _aside.emplace_back(&layers, Json::array({Json()}));
                std::swap(layers, _aside.back().second);
                std::swap(layers[0], _aside.back().second[0]);
            }
        }
    }

    LayersSetAside(const LayersSetAside&) = delete;
    LayersSetAside& operator=(const LayersSetAside&) = delete;

    ~LayersSetAside() {
        for (auto& [place, layers] : _aside) {
            std::swap((*place)[0], layers[0]);
            std::swap(*place, layers);
        }
    }

private:
    std::vector<std::pair<Json*, Json>> _aside;
};

/// A change that leaves each part of the document as it is, for each part of no more than a few lines.
void addSamples(std::vector<std::string>& seeds, const std::string& name, const Json& document,
                const Json::json_pointer& at = Json::json_pointer()) {
    constexpr std::size_t LARGEST_SAMPLE = 700;
    const Json& value = document.at(at);
    if (!value.is_structured() || value.dump().size() <= LARGEST_SAMPLE) {
        seeds.push_back(core::jsonText({{"in", name}, {"at", at.to_string()}, {"value", value}}));
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            addSamples(seeds, name, document, at / key);
    } else {
        for (std::size_t index = 0; index < value.size(); ++index)
            addSamples(seeds, name, document, at / index);
    }
}

std::vector<std::string> samplesOf(const Documents& documents) {
    std::vector<std::string> seeds;
    for (const auto& [name, document] : documents)
        addSamples(seeds, name, *document);
    return seeds;
}

/// Of each list of records, only the first of each kind: reading a layer costs as much as reading the next one like it,
/// and the sample files repeat their kinds of layer many times over. A record's kind is its type and its keys. The
/// symbols stay whole, since the server's reels name them.
void thin(Json& value) {
    if (value.is_array() && !value.empty() && std::ranges::all_of(value, &Json::is_object)) {
        std::set<std::pair<std::string, std::vector<std::string>>> kinds;
        Json kept = Json::array();
        for (Json& record : value) {
            std::vector<std::string> keys;
            for (const auto& [key, member] : record.items())
                keys.push_back(key);
            if (kinds.emplace(core::asText(core::at(record, "type")).value_or(""), std::move(keys)).second)
                kept.push_back(std::move(record));
        }
        value = std::move(kept);
    }
    if (value.is_structured()) {
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (!value.is_object() || member.key() != "symbolList")
                thin(*member);
        }
    }
}

std::shared_ptr<Json> thinned(Json document) {
    thin(document);
    return std::make_shared<Json>(std::move(document));
}

/// Made at the first input of a target, and kept: each input replaces what the last one read.
class Resident {
public:
    test::Harness& harness() {
        if (!_harness) {
            _harness.emplace();
            _harness->screenSize = {320, 180};
            content().install(*_harness, content().games().front());
            _harness->start();
            // Offline, what it logs waits in a queue of bounded length, and no reply comes in between inputs.
            _harness->server.stop();
            _harness->settle();
        }
        return *_harness;
    }

    core::CommandMap& commands() { return harness().get<core::CommandMap>(); }

    const ThinContent& content() { return _content ? *_content : _content.emplace(); }

    /// What the sandbox said in a visit to each game.
    const std::map<std::string, std::vector<std::string>>& replies() {
        if (!_replies)
            _replies = recordReplies(content());
        return *_replies;
    }

    /// The folder index and the files that it lists, each under the name of its asset, held by the lobby's assets.
    const Documents& lobbyFiles() {
        if (_lobbyFiles.empty()) {
            test::Harness& client = harness();
            engine::AssetManager& assets = client.get<lobby::ILobbyLoaderService>().assetManager();
            const std::string language = client.get<lobby::LobbyLocaleModel>().locale();
            for (const std::string name : {"folderIndex", "lobbyConfig", "lobbySoundConfig", "lobbyLocale"}) {
                const std::string asset = name == "lobbyLocale" ? fmt::format("{}.{}", name, language) : name;
                _lobbyFiles[name] = thinned(*assets.object(asset));
                assets.hold(asset, _lobbyFiles[name]);
            }
        }
        return _lobbyFiles;
    }

    /// Of each game: its configuration as "GAME/config", the sandbox's init reply as "GAME/init", and its first
    /// replies to rounds as "GAME/round1" and on.
    const Documents& gameFiles() {
        constexpr int ROUNDS = 3;
        if (_gameFiles.empty()) {
            for (const auto& [game, lines] : replies()) {
                _gameFiles[game + "/config"] = thinned(core::parseJson(sampleConfiguration(content(), game)));
                int rounds = 0;
                for (const std::string& line : lines) {
                    Json reply = core::parseJson(line);
                    const std::string_view cmd = net::commandOf(reply);
                    if (cmd == "/slotgame/init" || cmd == "/bingogame/init")
                        _gameFiles.try_emplace(game + "/init", std::make_shared<Json>(std::move(reply)));
                    else if ((cmd == "/slotgame/spin" || cmd == "/bingogame/start") && rounds < ROUNDS)
                        _gameFiles[fmt::format("{}/round{}", game, ++rounds)] =
                            std::make_shared<Json>(std::move(reply));
                }
            }
        }
        return _gameFiles;
    }

    /// What the models hold: the reading of which game's files, and whether they were the samples.
    struct GameRead {
        std::string game;
        bool configurationAsSampled = false;
        bool initAsSampled = false;
    };
    GameRead lastGameRead;

private:
    std::optional<ThinContent> _content;
    std::optional<test::Harness> _harness;
    std::optional<std::map<std::string, std::vector<std::string>>> _replies;
    Documents _lobbyFiles;
    Documents _gameFiles;
};

/// A seed for each kind of line that the sandbox sent in each game, and the start of a visit as it came. The init
/// replies, the longest by far, are left to the game's files.
std::vector<std::string> replySamples(Resident& resident) {
    constexpr std::size_t LONGEST = 4000;
    std::vector<std::string> seeds;
    std::set<std::string> kinds;
    for (const auto& [game, lines] : resident.replies()) {
        for (const std::string& line : lines) {
            if (line.size() <= LONGEST &&
                kinds.insert(game + std::string(net::commandOf(core::parseJson(line)))).second)
                seeds.push_back(line + "\r\n");
        }
    }
    std::string opening;
    for (const std::string& line : resident.replies().begin()->second) {
        if (opening.size() + line.size() > LONGEST)
            break;
        opening += line + "\r\n";
    }
    seeds.push_back(opening);
    return seeds;
}

using LayerPass = std::function<void(std::vector<ui::UILayerVO>&)>;

/// Layers as a list of layers is read: their records, and with a host, the effects of each, then what else `pass`
/// does to the records.
void readLayers(const std::vector<Json*>& layers, std::optional<ui::EffectHost> host, core::Logger& logger,
                const LayerPass& pass = {}) {
    for (Json* layer : layers) {
        // Each is moved into a list of its own and back.
        Json list = Json::array();
        list.push_back(std::move(*layer));
        auto records = core::fromJson<std::vector<ui::UILayerVO>>(list);
        if (host)
            ui::readLayerEffects(records, list, *host, logger);
        if (pass)
            pass(records);
        *layer = std::move(list.front());
    }
}

// The lobby: its folder index, configuration, sounds and texts, as the lobby applies them once they have loaded.

void readLobbyFiles(Resident& resident, std::string_view input) {
    const Documents& files = resident.lobbyFiles();
    const Changes changes(files, input);
    test::Harness& harness = resident.harness();
    harness.warnings.clear();
    engine::AssetManager& assets = harness.get<lobby::ILobbyLoaderService>().assetManager();
    core::CommandMap& commands = resident.commands();
    // Only the files changed are read again: the others' readers would read what they read before.
    const auto changed = [&](const std::string& name) { return changes.documents().contains(name); };

    std::vector<std::string> listed;
    if (changed("folderIndex"))
        core::fill(listed, core::at(*files.at("folderIndex"), "files"));
    // The lobby puts its layers into the player's language before it builds a screen of them.
    const LayerPass localise = [&](std::vector<ui::UILayerVO>& records) {
        lobby::localiseLobbyLayers(records, harness.get<lobby::LobbyLocaleModel>(), assets);
    };
    if (const auto layers = changes.layersChanged(files, "lobbyConfig", {"/config/ui/lobby", "/config/ui/gameMenu"})) {
        readLayers(*layers, ui::EffectHost::LobbyLayer, harness.logger, localise);
        return;
    }
    if (const auto boxes = changes.layersChanged(files, "lobbyConfig", {"/config/ui/notification"})) {
        for (const Json* box : *boxes) {
            auto record = core::fromJson<lobby::UINotificationVO>(*box);
            localise(record.notificationUI);
        }
        return;
    }
    // The lobby turns any error of these into a start-up that failed.
    refusing<std::exception>([&] {
        if (changed("lobbyConfig")) {
            const LayersSetAside aside(files, changes, "lobbyConfig",
                                       {"/config/ui/lobby", "/config/ui/gameMenu", "/config/ui/notification"});
            commands.execute<lobby::PopulateLobbySettingsCommand>();
            commands.execute<lobby::ConfigureUISettingsCommand>(
                lobby::UISettingsRef{harness.get<lobby::LobbyModel>().uiConfig.ui});
        }
        if (changed("lobbyLocale")) {
            commands.execute<lobby::ConfigureLobbyLocaleCommand>(&assets);
            commands.execute<lobby::LocaliseLobbyLayersCommand>(&assets);
        }
        if (changed("lobbySoundConfig")) {
            // The lobby configures its sounds once a start: what the last input's sounds registered goes first.
            dynamic_cast<lobby::SoundService&>(harness.get<lobby::ILobbySoundService>()).endGameService();
            commands.execute<lobby::ConfigureSoundsCommand>(&assets);
        }
    });
}

// A game: its configuration, then the server's init reply and the replies to its rounds.

void readGameFiles(Resident& resident, std::string_view input) {
    const Documents& files = resident.gameFiles();
    const Changes changes(files, input);
    test::Harness& harness = resident.harness();
    harness.warnings.clear();
    const std::string first = changes.documents().empty() ? files.begin()->first : *changes.documents().begin();
    const std::string game = first.substr(0, first.find('/'));
    const auto document = [&](const std::string& part) {
        const auto found = files.find(game + "/" + part);
        return found == files.end() ? std::make_shared<Json>() : found->second;
    };
    const core::SharedJson configuration = document("config");
    const bool bingo = core::asText(core::at(*configuration, "gameType")) == lobby::GameType::BINGO_GAME;
    if (const auto layers = changes.layersChanged(files, game + "/config", {"/ui/layers"})) {
        // A number game reads no effects.
        readLayers(*layers, bingo ? std::nullopt : std::optional(ui::EffectHost::SlotLayer), harness.logger);
        return;
    }

    // What the models hold is read again only where it may differ from what this input's files give.
    Resident::GameRead& last = resident.lastGameRead;
    const auto changed = [&](const std::string& part) { return changes.documents().contains(game + "/" + part); };
    const bool readConfiguration = last.game != game || !last.configurationAsSampled || changed("config");
    const bool readInit = readConfiguration || !last.initAsSampled || changed("init");
    last = {.game = game, .configurationAsSampled = !changed("config"), .initAsSampled = !changed("init")};
    core::CommandMap& commands = resident.commands();
    try {
        const LayersSetAside aside(files, changes, game + "/config", {"/ui/layers"});
        if (readConfiguration && bingo)
            commands.execute<bingoGame::ConfigureBingoGameWithLoadedConfig>(lobby::GameConfigObjectVO{configuration});
        else if (readConfiguration)
            commands.execute<game::ConfigureSlotGameWithLoadedConfig>(lobby::GameConfigObjectVO{configuration});

        // The init service hands over the reply's data.
        const game::GameServerInitReceivedVO received{core::share(core::at(*document("init"), "data"))};
        if (readInit && bingo)
            commands.execute<bingoGame::ConfigureBingoGameWithServerConfig>(received);
        else if (readInit)
            commands.execute<game::ConfigureSlotGameWithServerConfig>(received);
    } catch (const std::runtime_error&) {
        last.game.clear();
        return;
    }

    const auto& strips = harness.get<game::SlotReelsModel>().reelStrips();
    for (int round = 1; files.contains(fmt::format("{}/round{}", game, round)); ++round) {
        if (!readInit && !changed(fmt::format("round{}", round)))
            continue;
        refusing<game::BadReply>([&, reply = document(fmt::format("round{}", round))] {
            if (bingo)
                bingoGame::readDraw(*reply);
            else
                game::readSpin(*reply, strips ? strips->normal.size() : 0);
        });
    }
}

} // namespace

std::vector<Target> readerTargets() {
    const auto resident = std::make_shared<Resident>();
    return {{.name = "socketLines",
             .speaksJson = true,
             .seeds = [=] { return replySamples(*resident); },
             .run = readReplies},
            {.name = "lobbyFiles",
             .speaksJson = true,
             .seeds = [=] { return samplesOf(resident->lobbyFiles()); },
             .run = [=](std::string_view input) { readLobbyFiles(*resident, input); }},
            {.name = "gameFiles",
             .speaksJson = true,
             .seeds = [=] { return samplesOf(resident->gameFiles()); },
             .run = [=](std::string_view input) { readGameFiles(*resident, input); }}};
}

} // namespace korvane::fuzz
