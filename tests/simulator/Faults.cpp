/*
 * Plays havoc with a simulated client. Two free functions spoil a game's files on disk, and Faults
 * runs a storm of random faults against the server, the stores, the disk and the client itself. A
 * timer either strikes at once or arms an ambush that the next stirrings of the world set off.
 * Some faults act immediately, some hold until an end that lasting schedules, and others merely
 * raise a flag that a later request, reply or balance count consumes. The handlers stay connected
 * between storms and check for themselves whether one is on, whereas the storm's own timers hang
 * on a separate scope that stop clears.
 */
#include "simulator/Faults.hpp"

#include "core/Json.hpp"
#include "game/signal/CreditEvents.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/model/LobbyStateModel.hpp"
#include "lobby/model/vo/LobbyScreenName.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "lobby/signal/SessionEvents.hpp"
#include "net/model/vo/Session.hpp"
#include "net/service/SocketService.hpp"
#include "platform/standIn/StandIns.hpp"
#include "simulator/Samples.hpp"
#include "social/service/SocialService.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <system_error>

namespace korvane::test::simulator {

namespace {

// In seconds.
constexpr double SHORTEST = 0.02;
// Upper bounds of the random spans. SHORTEST is the lower bound of those drawn in lasting, while a
// long frame has a lower bound of its own.
constexpr double LONGEST_DELAY = 10;
constexpr double LONGEST_OUTAGE = 20;
constexpr double LONGEST_FRAME = 5;
constexpr double LONGEST_ABSENCE = 70;
/// Longer than the client waits for a reply.
constexpr double LONGEST_SILENCE = 60;
/// An ambush comes this soon after what set it off.
constexpr double AMBUSH_DELAYS[] = {0, 0, 0, 0.01, 0.03, 0.05, 0.1, 0.2};

// The last of these is also the switch by which disableCasino opens the casino again.
constexpr std::string_view SWITCHES[] = {"canLogin", "canPlayGame", "canPlayGamble", "canEnterStore"};
constexpr std::string_view PUSHES[] = {"/credit/changed", "/emergency/action", "/casino/disable",
                                       "/user/action",    "/message",          "/timeout/exit"};
// Request and reply carry the same command, so this one name is matched in both directions: in
// onRequest for the deposit, in onMessage and dataReceived for its answer.
constexpr std::string_view DEPOSIT = "/deposit-social";
/// Every request that the protocol answers, however rarely it is sent, and whether or not the client waits for the
/// reply: one that nothing waits for may be lost without a trace.
constexpr std::string_view ANSWERED[] = {"/device",
                                         "/login",
                                         "/login-guest",
                                         "/login-facebook",
                                         "/hello",
                                         "/reconnect",
                                         "/pin",
                                         "/scores-social",
                                         DEPOSIT,
                                         "/slotgame/init",
                                         "/slotgame/resume",
                                         "/bingogame/init",
                                         "/bingogame/resume",
                                         "/slotgame/spin",
                                         "/slotgame/freespin",
                                         "/bingogame/start",
                                         "/bingogame/freestart",
                                         "/slotgame/bonus/init",
                                         "/slotgame/bonus/select",
                                         "/slotgame/bonus/half",
                                         "/slotgame/bonus/collect",
                                         "/slotgame/bonus/timeout"};
/// A game's round ids are compared within the game, from its entry or resumption on.
constexpr std::string_view GAME_ENTRIES[] = {"/slotgame/init", "/slotgame/resume", "/bingogame/init",
                                             "/bingogame/resume"};

// Wider than playsARound: it takes in every step of a bonus and the collecting of a bingo win, so
// that a waiting credit can land in the middle of those too.
bool playsOrGambles(const Json& request) {
    const std::string_view cmd = net::commandOf(request);
    return playsARound(request) || cmd.starts_with("/slotgame/bonus/") || cmd == "/bingogame/collect";
}

// A file that cannot be opened reads as empty, with no exception from here.
std::string readFile(const platform::Path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so a readFile that follows sees
// the new bytes.
void writeFile(const platform::Path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// A frame of the pack's atlases whose name begins another's, as "buttonExit" does "buttonExitDown", and its atlas.
std::optional<std::pair<platform::Path, std::string>> frameBeginningAnother(const platform::Path& pictures,
                                                                            const std::string& configuration) {
    // Directory order is unspecified, so with several fitting atlases it is not settled which one
    // is found.
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
        if (entry.path().extension() != ".xml")
            continue;
        const std::string xml = readFile(entry.path());
        std::set<std::string> names;
        // Six is the length of the searched text, so start is the first character of the name,
        // which runs up to the next quote.
        for (std::size_t at = xml.find("name=\""); at != std::string::npos; at = xml.find("name=\"", at + 1)) {
            const std::size_t start = at + 6;
            names.insert(xml.substr(start, xml.find('"', start) - start));
        }
        // The set is sorted, so if a name begins any others, one of them comes directly after it:
        // looking at the neighbour is enough. As names are unique, that neighbour is longer, which
        // keeps the at() below in range. A digit there does not count, so "1" before "10" is
        // passed over.
        for (auto name = names.begin(); name != names.end(); ++name) {
            const auto next = std::next(name);
            // One that the configuration names, so that the pack needs it.
            if (next != names.end() && next->starts_with(*name) &&
                !std::isdigit(static_cast<unsigned char>(next->at(name->size()))) &&
                configuration.find('"' + *name + '"') != std::string::npos)
                return std::pair{entry.path(), *name};
        }
    }
    // With nothing found, damagePack falls back from kind 5 to kind 0.
    return std::nullopt;
}

/// The descriptors of the pack's atlases, beside their pictures.
std::vector<platform::Path> atlasDescriptors(const platform::Path& pictures) {
    std::vector<platform::Path> found;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
        const platform::Path& path = entry.path();
        if (path.extension() == ".xml" && std::filesystem::exists(platform::Path(path).replace_extension(".png")))
            found.push_back(path);
    }
    // Sorted because the directory's order is unspecified; otherwise the same draw could pick
    // different atlases on different machines.
    std::ranges::sort(found);
    return found;
}

} // namespace

// Changes the unpacked files in place, so damages to one pack add up until its files are replaced.
// A kind that does not suit the game becomes kind 0, and any number above 9 takes the texts away.
// What was done is recorded in damagedPacks.
void damagePack(World& world, const std::string& game, int kind) {
    const platform::Path folder = world.packFolder(game);
    const platform::Path pictures = folder / "assets/1";
    const platform::Path config = folder / "config" / (game + ".json");
    // Reads the file afresh for each alteration and writes it back whole, so earlier damages to
    // other parts of it are kept.
    const auto alterConfig = [&config](const std::function<void(Json&)>& alter) {
        Json file = core::parseJson(readFile(config));
        alter(file);
        writeFile(config, file.dump());
    };
    // Indexing creates what is missing, so an alteration may be handed null and must not count on
    // a list.
    const auto alterLayers = [&alterConfig](const std::function<void(Json&)>& alter) {
        alterConfig([&alter](Json& file) { alter(file["ui"]["layers"]); });
    };
    // This key alone tells a number game from a slot game. Kind 6 needs a slot game, kinds 7 and 8
    // a number game.
    const bool numberGame = core::parseJson(readFile(config)).contains("numberSelectConfig");
    if ((kind == 5 && !frameBeginningAnother(pictures, readFile(config))) || (kind == 6 && numberGame) ||
        (kind >= 7 && kind <= 8 && !numberGame))
        kind = 0;
    // A pack damaged before may have lost its only atlas's descriptor already.
    if (kind == 1 && atlasDescriptors(pictures).empty())
        kind = 0;
    PackDamage damage;
    switch (kind) {
    // Each repetition halves what is left: a picture of 80,000 bytes goes to 40,000 and then to
    // 20,000.
    case 0: {
        const platform::Path picture = pictures / "normalBackground.jpg";
        std::filesystem::resize_file(picture, std::filesystem::file_size(picture) / 2);
        damage = {.how = "a picture cut short", .batch = 2};
        break;
    }
    case 1: {
        const std::vector<platform::Path> descriptors = atlasDescriptors(pictures);
        // The list cannot be empty here, since kind 1 was turned into 0 above if it was. The
        // picture stays, so a later damage of this kind no longer finds this atlas and picks among
        // the rest.
        const platform::Path& descriptor = descriptors.at(world.chance.below(static_cast<int>(descriptors.size())));
        std::filesystem::remove(descriptor);
        damage = {.how = fmt::format("no {}", descriptor.filename().string()), .batch = 2};
        break;
    }
    case 2:
        alterLayers([](Json& layers) { layers = Json{{"layers", "not a list"}}; });
        damage = {.how = "layers that are not a list", .layers = true};
        break;
    case 3:
        alterLayers([](Json& layers) { layers = Json::array(); });
        damage = {.how = "no layers", .batch = 3, .layers = true};
        break;
    case 4:
        alterLayers([](Json& layers) {
            // An earlier damage may have left the layers something other than a list of records.
            if (!layers.is_array())
                return;
            // Only records named as an exit button are dropped. Entries that are not records stay
            // as they are, and so does the order of the rest.
            Json kept = Json::array();
            for (const Json& layer : layers)
                if (!layer.is_object() || !isOneOf(layer.value("name", ""), Layers::EXIT))
                    kept.push_back(layer);
            layers = kept;
        });
        damage = {.how = "no exit button", .batch = 3, .layers = true};
        break;
    case 5: {
        // Dereferenced without a check because the same search succeeded above, and nothing has
        // been written since.
        const auto [atlas, frame] = *frameBeginningAnother(pictures, readFile(config));
        std::string xml = readFile(atlas);
        // The closing quote belongs to the search, so "buttonExit" does not hit "buttonExitDown".
        // The erasure runs through the two characters that end the element, hence the 2.
        const std::size_t at = xml.find("<SubTexture name=\"" + frame + "\"");
        xml.erase(at, xml.find("/>", at) + 2 - at);
        writeFile(atlas, xml);
        damage = {
            .how = fmt::format("no picture {}, though others begin with it", frame), .batch = 2, .picture = frame};
        break;
    }
    case 6:
        alterConfig([](Json& file) { file["symbols"]["symbolList"] = Json::array(); });
        damage = {.how = "no symbols", .batch = 3};
        break;
    case 7: {
        const platform::Path atlas = pictures / "numberAtlas.xml";
        // The draw gives 0 to 79, so the number lies between 1 and 80.
        const std::string number = std::to_string(1 + world.chance.below(80));
        std::string xml = readFile(atlas);
        // An earlier damage may have taken the same number out already. Then the atlas is left
        // alone, but the damage is recorded again.
        if (const std::size_t at = xml.find("<SubTexture name=\"" + number + "\""); at != std::string::npos) {
            xml.erase(at, xml.find("/>", at) + 2 - at);
            writeFile(atlas, xml);
        }
        damage = {.how = "no picture of the number " + number, .batch = 3};
        break;
    }
    case 8:
        alterConfig([](Json& file) {
            Json& rows = file["numberSelectConfig"]["numberRow"];
            // One row fewer than before: 8 becomes 7. A value that is missing or no whole number
            // becomes 0.
            rows = rows.is_number_integer() ? rows.get<int>() - 1 : 0;
        });
        damage = {.how = "a grid too small for the game's numbers", .batch = 3};
        break;
    case 9: {
        // Values that a screen is built from, each given a kind that cannot be read as its own.
        constexpr std::pair<std::string_view, std::string_view> SLOT_VALUES[] = {
            {"/slotReels/symbolWidth", R"("fast")"}, {"/slotReels/touchToStop", R"("false")"}, {"/gameType", "1"}};
        constexpr std::pair<std::string_view, std::string_view> NUMBER_VALUES[] = {
            {"/numberSelectConfig/numberWidth", R"("fast")"},
            {"/numberSelectConfig/neutralTexture", "7"},
            {"/numberResultConfig/numberImagePosition/x", R"("left")"}};
        Json file = core::parseJson(readFile(config));
        // The values are JSON text, quotes included: one parses to the string "false", another to
        // the number 7. The game's kind decides which table is drawn from, as neither kind of game
        // has the other's keys.
        const auto& [pointer, value] =
            file.contains("numberSelectConfig") ? world.chance.among(NUMBER_VALUES) : world.chance.among(SLOT_VALUES);
        file[Json::json_pointer(std::string(pointer))] = core::parseJson(value);
        writeFile(config, file.dump());
        // The pointer's leading slash is cut off for the journal.
        damage = {.how = fmt::format("{} of the wrong kind", pointer.substr(1))};
        break;
    }
    default:
        // Removing a folder that is already gone is no error, so this kind may come twice.
        std::filesystem::remove_all(folder / "locale");
        damage = {.how = "no texts"};
    }
    world.journal.note("fault: pack damaged", fmt::format("{}: {}", game, damage.how));
    std::vector<PackDamage>& damages = world.damagedPacks[game].damages;
    // New layers in place of the old take away what an earlier damage did to them.
    if (kind == 2 || kind == 3)
        std::erase_if(damages, [](const PackDamage& earlier) { return earlier.layers; });
    // Added after the erasure above, which would otherwise take this damage out as well, since
    // kinds 2 and 3 are themselves marked as touching the layers.
    damages.push_back(std::move(damage));
}

// Alters buttons without taking anything away, and so is recorded in unusualPacks, apart from the
// damages.
void makePackUnusual(World& world, const std::string& game) {
    const platform::Path config = world.packFolder(game) / "config" / (game + ".json");
    Json file = core::parseJson(readFile(config));
    Json& layers = file["ui"]["layers"];
    // An earlier damage of kind 2 leaves an object here. Nothing has been written yet, so the file
    // stays as it was.
    if (!layers.is_array())
        return;
    const bool numberGame = file.contains("numberSelectConfig");
    const std::string start = numberGame ? "bingoButtonStart" : "buttonStart";
    const std::string exit = numberGame ? "bingoButtonExit" : "buttonExit";
    // Only a slot game can have its start button hidden. For a number game the draw is not even
    // made, and its buttons always become toggles.
    const bool hidden = !numberGame && world.chance.oneIn(2);
    for (Json& layer : layers) {
        const std::string name = layer.is_object() ? layer.value("name", "") : "";
        if (hidden && name == start) {
            // A string, not a boolean.
            layer["visible"] = "false";
        } else if (!hidden && (name == start || name == exit) && layer.contains("upState")) {
            // A toggle button shows a picture over itself while toggled.
            layer["type"] = "toggleButton";
            // The layer's own picture is taken from its up state, which is why only layers that
            // have one are changed.
            layer["texture"] = layer["upState"]["texture"];
        }
    }
    writeFile(config, file.dump());
    const std::string how = hidden ? "a hidden start button" : "start and exit buttons that toggle";
    world.journal.note("pack made unusual", fmt::format("{}: {}", game, how));
    world.unusualPacks[game] = how;
}

// The client's signals are subscribed to anew at each launch, because a relaunch brings a new
// client. The server outlives its clients, so its two signals are connected once.
Faults::Faults(World& world) : _world(world), _chance(world.chance) {
    world.launched.add(_connections, [this] {
        _world.get<game::BalanceTweenStarted>().add(_connections, this, &Faults::onCount);
        _world.get<lobby::GameDownloadConfirmed>().add(_connections, this, &Faults::onDownload);
        // A copy held up on the way comes on its original's connection, and a server names transactions or not from
        // a connection's start; a hello may come again on the same connection.
        _world.get<lobby::SocketServiceConnected>().add(_connections, [this] {
            _depositReplies.clear();
            // A snapshot for the whole connection: a change of _unnamed in the middle of one takes
            // effect at the next.
            _unnamedHere = _unnamed;
        });
        // Only what reached the client can come to it again: a reply to a deposit of a connection that has since
        // closed went with it.
        _world.get<net::ISocketService>().dataReceived.add(_connections, [this](const net::SocketDataReceivedVO& data) {
            constexpr std::size_t DEPOSITS_KEPT = 4;
            const Json& message = *data.objectFromServer;
            // A reply without a transaction id is not kept, so whatever comes again later does
            // name its transaction.
            if (net::commandOf(message) == DEPOSIT && core::has(message, "data.transactionId")) {
                _depositReplies.push_back(message);
                // A fifth reply pushes out the oldest.
                if (_depositReplies.size() > DEPOSITS_KEPT)
                    _depositReplies.pop_front();
            }
        });
    });
    world.server.requested.add(_connections, this, &Faults::onRequest);
    world.server.replying.add(_connections, this, &Faults::onMessage);
}

// The handlers in the constructor are connected already but idle in the storm's matters until
// _storming is set.
void Faults::start(double meanInterval) {
    _meanInterval = meanInterval;
    _storming = true;
    _world.stirred.add(_storm, this, &Faults::ambush);
    scheduleNext();
}

void Faults::stop() {
    // Cancels the timer chain, the ambush and every delayed strike tied to the storm. The ends
    // that lasting schedules are not tied to it, so a fault already begun still gets its end.
    _storm.clear();
    _ambushing = _storming = _creditWaits = _restartAfterDeposit = _dropsNextReply = _unnamed = _repeatsOldRound =
        false;
    // Taken out while being read, so that the alteration is undone once and a second stop finds
    // nothing to undo.
    if (const auto cmd = std::exchange(_replyToDrop, std::nullopt))
        _world.server.alterReplies(*cmd, nullptr);
    if (_world.running())
        _world.standIns().billing.nextAnswers.clear();
    _world.flushActions();
}

// With a mean of 10 seconds, the next turn comes after 0 to 20. Half the turns strike straight
// away, the others arm an ambush. An ambush still armed at the next turn is not doubled, since it
// is only a flag.
void Faults::scheduleNext() {
    _world.after(_chance.between(0, 2 * _meanInterval), _storm.guard([this] {
        if (_chance.oneIn(2))
            strike();
        else
            _ambushing = true;
        scheduleNext();
    }));
}

// Called whenever the world stirs. One stirring in three springs the trap: the first with a chance
// of 1/3, the second with 2/9, the third with 4/27.
void Faults::ambush() {
    // Not at the first thing that happens, or the later steps of an exchange would be spared.
    if (!_ambushing || !_chance.oneIn(3))
        return;
    // Cleared before the strike is scheduled, so that further stirrings during the delay do not
    // set off more.
    _ambushing = false;
    _world.after(_chance.among(AMBUSH_DELAYS), _storm.guard([this] { strike(); }));
}

// Draws one fault and begins it. Several return at once if the moment does not suit them, so a
// strike may come to nothing.
void Faults::strike() {
    struct Kind {
        int weight;
        void (Faults::*begin)();
    };
    // Weights are relative and add up to 250: delayed replies have 40 of them, or 16 %. A new
    // fault makes all the others a little rarer.
    constexpr Kind KINDS[] = {
        {40, &Faults::delayReplies},      {15, &Faults::delayRequests},
        {15, &Faults::splitReplies},      {5, &Faults::cutConnection},
        {4, &Faults::loseReply},          {3, &Faults::loseRequest},
        {2, &Faults::stopServer},         {2, &Faults::goOffline},
        {3, &Faults::delayStore},         {2, &Faults::failDownload},
        {40, &Faults::changeCredit},      {5, &Faults::turnSwitchOff},
        {5, &Faults::repeatSwitch},       {1, &Faults::disableCasino},
        {1, &Faults::disableGame},        {2, &Faults::forceLogout},
        {6, &Faults::sendMessage},        {3, &Faults::timeOut},
        {30, &Faults::stretchFrame},      {15, &Faults::minimise},
        {1, &Faults::restartClient},      {15, &Faults::lieInWaitToCredit},
        {5, &Faults::repeatPushes},       {2, &Faults::fillDisk},
        {4, &Faults::dropNextReply},      {2, &Faults::fallSilent},
        {2, &Faults::damagePack},         {3, &Faults::loseStoreAnswer},
        {2, &Faults::nameNoTransactions}, {2, &Faults::leaveAttemptsUnanswered},
        {4, &Faults::repeatOldRound},     {1, &Faults::cutStartTransfers},
        {3, &Faults::pushBrokenBalance},  {3, &Faults::answerUnderAnotherCommand},
        {2, &Faults::refuseRewards},
    };
    (this->*_chance.weighted(KINDS).begin)();
}

// Notes the fault and schedules its end; the caller has to begin the fault itself. The end may run
// after stop or after a relaunch, so it must not rely on the client that was there at the
// beginning.
void Faults::lasting(std::string_view name, double longest, std::function<void()> end) {
    const double seconds = _chance.span(SHORTEST, longest);
    _world.journal.note(fmt::format("fault: {}", name), fmt::format("for {:.2f} s", seconds));
    _world.after(seconds, std::move(end));
}

void Faults::delayReplies() {
    _world.server.holdReplies();
    lasting("replies delayed", LONGEST_DELAY, [this] { _world.server.releaseReplies(); });
}

void Faults::delayRequests() {
    _world.server.holdRequests();
    lasting("requests delayed", LONGEST_DELAY, [this] { _world.server.releaseRequests(); });
}

void Faults::splitReplies() {
    constexpr double MOST_BYTES = 500;
    TestServer& server = _world.server;
    // At least 1 after the cast, so a split never comes out as 0, the value that ends it.
    server.readSize = static_cast<std::size_t>(_chance.span(1, MOST_BYTES));
    server.bytesPerFrame = static_cast<std::size_t>(_chance.span(1, MOST_BYTES));
    // The sizes are set rather than counted, so where two such faults overlap, the first end lifts
    // both.
    lasting("replies split", LONGEST_OUTAGE, [&server] { server.readSize = server.bytesPerFrame = 0; });
}

void Faults::cutConnection() {
    _world.journal.note("fault: connection cut");
    _world.server.dropConnection();
}

// Begins like delayReplies, but ends by dropping the connection instead of releasing what was
// held.
void Faults::loseReply() {
    _world.server.holdReplies();
    lasting("replies lost", LONGEST_DELAY, [this] { _world.server.dropConnection(); });
}

void Faults::loseRequest() {
    _world.server.holdRequests();
    lasting("requests lost", LONGEST_DELAY, [this] { _world.server.dropConnection(); });
}

// Only arms the fault; onRequest carries it out. One time in three any answered request will do.
// Otherwise it waits for one particular command, which may be a long time coming.
void Faults::dropNextReply() {
    _dropsNextReply = true;
    _dropsReplyTo = _chance.oneIn(3) ? std::string() : std::string(_chance.among(ANSWERED));
}

void Faults::loseStoreAnswer() {
    using Operation = platform::StandInBilling::Operation;
    using Fate = platform::StandInBilling::Fate;
    if (!_world.running())
        return;
    // Half the time the call goes unanswered for good. Of the rest, half concern a consumption,
    // and half of those run late: one in eight altogether.
    const Operation operation = _chance.oneIn(2) ? Operation::List : Operation::Consume;
    const std::string_view name = operation == Operation::List ? "listing" : "consumption";
    auto& billing = _world.standIns().billing;
    if (_chance.oneIn(2)) {
        _world.journal.note("fault: the store never answers the next call", name);
        billing.nextAnswers[operation] = Fate::Lost;
        return;
    }
    // A consumption may also be carried out late, on whatever the store then holds of its product.
    const bool runsLate = operation == Operation::Consume && _chance.oneIn(2);
    billing.nextAnswers[operation] = runsLate ? Fate::RunLate : Fate::Late;
    lasting(fmt::format("the store {} the next {} late", runsLate ? "runs" : "answers", name), LONGEST_ABSENCE, [this] {
        // Asked again because the client may have ended or been replaced since the fault began.
        if (_world.running())
            _world.standIns().billing.sendLateAnswers();
    });
}

// Takes effect from the next connection: _unnamed is copied to _unnamedHere when the client
// connects, and the alteration looks only at the copy. A connection begun in that time stays
// without names even after the fault has ended.
void Faults::nameNoTransactions() {
    _unnamed = true;
    // Only for a while: a later fault may take the alteration's place, and ending it leaves that one alone.
    _world.server.alterReplies(std::string(DEPOSIT), [this](Json& reply) {
        // A reply without a data record passes unchanged.
        if (const auto data = reply.find("data"); _unnamedHere && data != reply.end() && data->is_object())
            data->erase("transactionId");
    });
    lasting("deposit replies name no transaction", LONGEST_ABSENCE, [this] { _unnamed = false; });
}

void Faults::refuseRewards() {
    if (!_world.running() || !_world.get<lobby::LobbyStateModel>().playerLoggedIn)
        return;
    _world.journal.note("fault: rewards sent twice, the second refused");
    auto& social = _world.get<social::SocialService>();
    // Read once, so that both passes send the very same date and the second is a true repetition.
    const core::Instant date = _world.wallClock.time;
    for (int twice = 0; twice < 2; ++twice) {
        social.postOnWallCreditUpdate(date);
        social.inviteFriendsCreditUpdate(date);
    }
}

// Holds both directions while the connection stays open, so the client hears nothing but is not
// told of a loss.
void Faults::fallSilent() {
    _world.server.holdRequests();
    _world.server.holdReplies();
    lasting("server silent", LONGEST_SILENCE, [this] {
        _world.server.releaseRequests();
        _world.server.releaseReplies();
    });
}

void Faults::stopServer() {
    _world.server.stop();
    lasting("server stopped", LONGEST_OUTAGE, [this] { _world.server.start(); });
}

void Faults::leaveAttemptsUnanswered() {
    using Unanswered = TestServer::Unanswered;
    TestServer& server = _world.server;
    const bool handshakes = _chance.oneIn(2);
    // Set before the connection is cut below, so that the client's new attempt already meets it.
    server.unanswered = handshakes ? Unanswered::Handshakes : Unanswered::Connects;
    lasting(handshakes ? "handshakes held" : "connects dropped", LONGEST_OUTAGE,
            [&server] { server.unanswered = Unanswered::None; });
    // A standing connection does not notice the setting. Cutting it half the time forces a new
    // attempt.
    if (_chance.oneIn(2))
        cutConnection();
}

void Faults::goOffline() {
    _world.server.setOnline(false);
    lasting("offline", LONGEST_OUTAGE, [this] { _world.server.setOnline(true); });
    // Half the time the open connection is cut as well; otherwise only the online state changes.
    if (_chance.oneIn(2))
        cutConnection();
}

// This is the store that packs and configuration are fetched from, not the billing of
// loseStoreAnswer.
void Faults::delayStore() {
    _world.store.hold();
    lasting("store delayed", LONGEST_ABSENCE, [this] { _world.store.release(); });
}

void Faults::failDownload() {
    const std::string pack = StorePath::pack(std::string(_chance.among(GAMES)));
    _world.store.remove(pack);
    lasting("pack missing", LONGEST_ABSENCE, [this, pack] { _world.store.restore(pack); });
}

void Faults::cutStartTransfers() {
    // Only a start meets it, and a start makes the watch for growth begin anew, so it is as rare as a restart.
    if (!_chance.oneIn(4))
        return;
    constexpr int PARTIAL_FILE = 18;
    constexpr std::string_view FILES[] = {StorePath::FOLDER_INDEX, StorePath::LOBBY_CONFIG,
                                          StorePath::LOBBY_SOUND_CONFIG};
    const std::string path(_chance.among(FILES));
    const std::string whole = _world.store.get(path).value_or("");
    // With 1001 bytes, 500 are sent and the error names 501 remaining. The status is still 200, so
    // only the error tells that the body is incomplete.
    const std::size_t cut = whole.size() / 2;
    _world.store.respond(
        path,
        {.status = 200,
         .body = whole.substr(0, cut),
         .error = platform::NetworkError{
             .id = PARTIAL_FILE, .text = fmt::format("transfer closed with {} bytes remaining", whole.size() - cut)}});
    lasting("start transfers cut", LONGEST_OUTAGE, [this, path] { _world.store.restore(path); });
    // Comes after the response is in place, since only a starting client fetches these files.
    _world.relaunch();
}

void Faults::changeCredit() {
    constexpr double LARGEST_DEPOSIT = 500'000;
    constexpr int SMALL_CHANGE = 400;
    TestServer& server = _world.server;
    // Nobody has logged in yet, so there is no account to change.
    if (server.sandbox().lastPlayer().empty())
        return;
    // One time in six the account is emptied down to small change: with a balance of 10,000 and a
    // draw of 150, the amount is -9,850 and 150 remain. If the balance is already below the draw,
    // the amount comes out positive.
    const core::Money amount = _chance.oneIn(6) ? _chance.below(SMALL_CHANGE) - server.balance()
                                                : static_cast<core::Money>(_chance.span(1, LARGEST_DEPOSIT));
    _world.journal.note("fault: credit changed", std::to_string(amount));
    try {
        server.credit(amount);
    } catch (const std::invalid_argument& refused) {
        // The ledger's balance counts an open win that its credits do not hold yet.
        return _world.journal.note("credit refused", refused.what());
    }
    // Reached only if the server accepted the change. Only a withdrawal is noted.
    if (amount < 0)
        _world.noteServerChange(ServerChange::Ledger);
}

// Arms a credit that the next balance count or the next round or bonus request sets off, whichever
// comes first.
void Faults::lieInWaitToCredit() {
    _creditWaits = true;
}

void Faults::creditNow() {
    // Another wait may have been armed during the delay; this one credit then serves for both.
    _creditWaits = false;
    changeCredit();
}

void Faults::repeatPushes() {
    _world.server.repeats = [](const Json& message) { return isOneOf(net::commandOf(message), PUSHES); };
    lasting("pushes repeated", LONGEST_OUTAGE, [this] { _world.server.repeats = nullptr; });
}

// Waits for the next request for a round made while an earlier round of the same visit is at hand.
void Faults::repeatOldRound() {
    _repeatsOldRound = true;
}

void Faults::pushBrokenBalance() {
    // A fraction, a negative amount, digits in a string, 2 to the power of 53 plus 1, which a
    // double cannot hold exactly, and a negative fraction.
    const Json broken[] = {1234.5, -5000, "777777", 9007199254740993, -0.5};
    const Json& balance = _chance.among(broken);
    _world.journal.note("fault: a broken balance pushed", core::jsonText(balance));
    // Only the message is sent. The account itself is not credited, so the pushed figure need not
    // match it.
    _world.server.push("/credit/changed", {{"currentBalance", balance}});
}

void Faults::answerUnderAnotherCommand() {
    _answersUnderAnotherCommand = true;
}

void Faults::fillDisk() {
    const platform::Path client = _world.files.storageRoot();
    const platform::Path store = client / "standInBilling.json";
    // Throws before anything in the client's folder is changed, as a full disk would. Paths
    // elsewhere are let through.
    _world.files.beforeChange = [client, store](const platform::Path& path) {
        // The store keeps its purchases out of the client's reach.
        if (path.string().starts_with(client.string()) && path != store)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "Cannot write");
    };
    _world.diskFull = true;
    lasting("disk full", LONGEST_ABSENCE, [this] {
        // Replaced by a function that does nothing, so that it can still be called.
        _world.files.beforeChange = [](const platform::Path&) {};
        _world.diskFull = false;
    });
}

void Faults::damagePack() {
    const std::string game(_chance.among(GAMES));
    // Files are not altered under a running game or a download in progress, nor where the pack has
    // not been unpacked.
    const bool inUse = _world.currentScreen() == lobby::LobbyScreenName::GAME ||
                       _world.get<lobby::GameListModel>().isGameDownloadInProgress();
    if (inUse || !std::filesystem::exists(_world.packFolder(game)))
        return;
    // A pack once damaged is only damaged further, whereas an unusual one may still be damaged
    // later.
    if (_chance.oneIn(3) && !_world.damagedPacks.contains(game))
        simulator::makePackUnusual(_world, game);
    else
        simulator::damagePack(_world, game, _chance.below(PACK_DAMAGES));
}

void Faults::onRequest(const Json& request) {
    // The connection outlives the storm, so flags are acted on only while one is on.
    if (!_storming)
        return;
    const std::string cmd(net::commandOf(request));
    // Two deposits in three are meddled with, each of the seven ways thus falling on 2 in 21.
    if (cmd == DEPOSIT && !_chance.oneIn(3))
        meddleWithDeposit();
    if (_dropsNextReply && isOneOf(cmd, ANSWERED) && (_dropsReplyTo.empty() || cmd == _dropsReplyTo)) {
        _dropsNextReply = false;
        _world.journal.note("fault: reply never comes", cmd);
        // Remembered so that stop can take the alteration back if the storm ends first.
        _replyToDrop = cmd;
        _world.dropNextReply(cmd);
    }
    if (_repeatsOldRound && playsARound(request) && !_rounds.empty()) {
        _repeatsOldRound = false;
        // Any of the last four rounds of this visit, sent ahead of the reply to the current
        // request.
        const Json& copy = _chance.among(_rounds);
        _world.journal.note("fault: an old round's reply comes again", net::commandOf(copy));
        _world.server.precedeNext(cmd, copy);
    }
    if (_answersUnderAnotherCommand && playsARound(request) && !_rounds.empty()) {
        _answersUnderAnotherCommand = false;
        // A copy of the latest round, so that changing its command leaves the kept one intact for
        // repeatOldRound.
        Json elsewhere = _rounds.back();
        elsewhere["cmd"] = "/slotgame/other";
        _world.journal.note("fault: a round's reply comes under another command", cmd);
        _world.server.precedeNext(cmd, std::move(elsewhere));
    }
    if (_creditWaits && playsOrGambles(request)) {
        // Cleared at once, so that a balance count during the delay does not schedule a second
        // credit.
        _creditWaits = false;
        _world.after(_chance.among(AMBUSH_DELAYS), _storm.guard([this] { creditNow(); }));
    }
}

// Sees what the server sends, whether or not it arrives, unlike the deposit replies above, which
// are kept only on arrival. Rounds are gathered outside a storm too, so one can repeat a round
// played before it began.
void Faults::onMessage(const Json& message) {
    constexpr std::size_t ROUNDS_KEPT = 4;
    if (isOneOf(net::commandOf(message), GAME_ENTRIES)) {
        // Rounds are kept per visit to a game, because round ids mean nothing beyond it.
        _rounds.clear();
        // A copy held up on the way behind a round's reply that never came would have come before the game's new
        // start, which the client then passes over, not in the middle of its next visit.
        for (const std::string_view round : PAID_ROUNDS)
            _world.server.forgetPreceding(std::string(round));
        for (const std::string_view round : FREE_ROUNDS)
            _world.server.forgetPreceding(std::string(round));
    }
    if (playsARound(message)) {
        _rounds.push_back(message);
        // The four latest rounds are kept; a fifth pushes out the oldest.
        if (_rounds.size() > ROUNDS_KEPT)
            _rounds.pop_front();
    }
    if (!_restartAfterDeposit || net::commandOf(message) != DEPOSIT)
        return;
    _restartAfterDeposit = false;
    // Read a frame after it arrives, the reply confirms the purchase; the store is asked to let it go a few later.
    const int frames = _chance.below(5);
    _world.after(frames * _world.frameTime, _storm.guard([this] {
        _world.journal.note("fault: client restarted after a deposit's reply");
        _world.relaunch();
    }));
}

void Faults::onCount() {
    constexpr double LONGEST_COUNT = 1.5;
    // The flag is taken only during a storm. The delay is meant to let the credit arrive while the
    // balance is still counting.
    if (_storming && std::exchange(_creditWaits, false))
        _world.after(_chance.span(SHORTEST, LONGEST_COUNT), _storm.guard([this] { creditNow(); }));
}

void Faults::onDownload() {
    constexpr double LONGEST_UNPACKING = 3;
    // Half of the confirmed downloads find the disk full within three seconds, so it may fill
    // before, during or after the unpacking.
    if (_storming && _chance.oneIn(2))
        _world.after(_chance.span(SHORTEST, LONGEST_UNPACKING), _storm.guard([this] { fillDisk(); }));
}

void Faults::meddleWithDeposit() {
    // The draw gives 0 to 6, and 6 goes to the default.
    switch (_chance.below(7)) {
    case 0:
        loseReply();
        break;
    case 1:
        delayReplies();
        break;
    case 2:
        _world.journal.note("fault: deposit's reply repeated");
        _world.server.repeatNext(std::string(DEPOSIT));
        break;
    case 3:
        _world.after(_chance.among(AMBUSH_DELAYS), _storm.guard([this] { cutConnection(); }));
        break;
    case 4:
        // The deposit or its reply is lost with the run, which ends before the purchase is let go.
        if (_chance.oneIn(2))
            _world.server.holdReplies();
        else
            _world.server.holdRequests();
        // Once the storm is over, the deposit is let through instead: nothing else would end the hold.
        _world.after(_chance.among(AMBUSH_DELAYS), [this] {
            if (!_storming) {
                _world.server.releaseReplies();
                _world.server.releaseRequests();
                return;
            }
            _world.journal.note("fault: client restarted with a deposit unanswered");
            // Dropped before the relaunch, so that what is held goes with the old connection and
            // does not reach the new run.
            _world.server.dropConnection();
            _world.relaunch();
        });
        break;
    case 5:
        // Without a kept reply from this connection, the deposit goes undisturbed.
        if (!_depositReplies.empty()) {
            _world.journal.note("fault: an earlier deposit's reply comes again");
            _world.server.precedeNext(std::string(DEPOSIT), _chance.among(_depositReplies));
        }
        break;
    default:
        // onMessage takes it from here once the deposit's reply goes out.
        _restartAfterDeposit = true;
    }
}

void Faults::turnSwitchOff() {
    const std::string_view name = _chance.among(SWITCHES);
    // Only these two are noted as changes to play; the other switches are turned off without a
    // note.
    if (name == "canPlayGame" || name == "canEnterStore")
        _world.noteServerChange(ServerChange::Play);
    _world.server.sandbox().changeSwitch(name, false);
    lasting(fmt::format("{} off", name), LONGEST_OUTAGE,
            [this, name] { _world.server.sandbox().changeSwitch(name, true); });
}

void Faults::repeatSwitch() {
    const std::string_view name = _chance.among(SWITCHES);
    _world.journal.note("fault: switch pushed as on", name);
    // If turnSwitchOff has the same switch off at the time, this turns it on early, and the later
    // end merely sets it on again.
    _world.server.sandbox().changeSwitch(name, true);
}

void Faults::disableCasino() {
    _world.noteServerChange(ServerChange::Play);
    _world.server.sandbox().closeCasino();
    // Closing is undone through a switch rather than by a call of its own.
    lasting("casino disabled", LONGEST_OUTAGE, [this] { _world.server.sandbox().changeSwitch("canEnterStore", true); });
}

void Faults::disableGame() {
    const std::string game(_chance.among(GAMES));
    _world.noteServerChange(ServerChange::Play);
    _world.server.sandbox().setGameEnabled(game, false);
    lasting("game disabled", LONGEST_ABSENCE, [this, game] { _world.server.sandbox().setGameEnabled(game, true); });
}

void Faults::forceLogout() {
    _world.journal.note("fault: logout forced");
    _world.noteServerChange(ServerChange::Session);
    // Has no end of its own: the player has to log in again.
    _world.server.push("/user/action", {{"forceLogout", true}});
}

void Faults::sendMessage() {
    _world.journal.note("fault: message");
    const Json one{{"title", "News"}, {"message", "The house greets you."}};
    const Json entry{{"data", one}};
    // The message comes in two shapes: as a bare record, or as a list whose entries each wrap the
    // record in "data". The list holds the same entry twice.
    _world.server.push("/message", _chance.oneIn(2) ? one : Json{{"messages", Json::array({entry, entry})}});
}

void Faults::timeOut() {
    _world.journal.note("fault: time-out");
    _world.noteServerChange(ServerChange::Session);
    _world.server.push("/timeout/exit");
}

void Faults::stretchFrame() {
    // At least two ordinary frames long, so that it is always a noticeable stretch.
    const double seconds = _chance.span(2 * _world.frameTime, LONGEST_FRAME);
    _world.journal.note("fault: long frame", fmt::format("of {:.2f} s", seconds));
    _world.stretchNextFrame(seconds);
}

void Faults::minimise() {
    _world.setMinimised(true);
    lasting("minimised", LONGEST_ABSENCE, [this] { _world.setMinimised(false); });
}

void Faults::restartClient() {
    // It makes the watch for growth begin anew, so it is kept rarer than a weight can say.
    if (!_chance.oneIn(4))
        return;
    _world.journal.note("fault: client restarted");
    _world.relaunch();
}

} // namespace korvane::test::simulator
