/*
 * Judges the installed game packs by the names and sizes of their files, against a listing taken
 * once from the archives. The signals of each launched client drive a single visit: StartGame
 * opens it if the pack is marked damaged or unusual, the asset and screen signals record how far
 * it came, and GameDestroyed closes it and puts off the verdict on the pack's folder. The world's
 * lists of damaged and unusual packs are shared state, which this code also prunes once a pack is
 * replaced or gone. Apart from these visits, inspect() compares whatever lies installed at the
 * moment of the call.
 */
#include "simulator/checks/PackCheck.hpp"

#include "game/signal/SessionEvents.hpp"
#include "lobby/model/GameListModel.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/storage/Unzip.hpp"
#include "simulator/Samples.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace korvane::test::simulator {

namespace {

// The keys are relative and use forward slashes, so listings of two different roots can be
// compared: img/a.png below one folder matches img/a.png below another. Folders themselves are not
// listed, so an empty one leaves no trace.
PackCheck::Sizes sizesBelow(const platform::Path& folder) {
    PackCheck::Sizes sizes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            sizes[entry.path().lexically_relative(folder).generic_string()] = entry.file_size();
    }
    return sizes;
}

/// Unpacks each archive, before any fault can reach the disk.
std::map<std::string, PackCheck::Sizes, std::less<>> unpackAll(World& world) {
    std::map<std::string, PackCheck::Sizes, std::less<>> whole;
    TemporaryFolder unpacked;
    platform::Inbox inbox(world.logger);
    platform::Workers workers(inbox, 0);
    platform::Unzipper unzipper(world.files, workers);
    core::Scope unpacking;
    std::string failure;
    for (const std::string_view game : GAMES) {
        const std::string id(game);
        unzipper.unpack(
            unpacking, world.store.assets.folder / "zip-games" / (id + ".zip"), unpacked.path(),
            {.onComplete = [] {}, .onError = [&](const std::string& error, std::error_code) { failure = error; }});
        // The outcome arrives through the callbacks, so the work has to be finished before failure
        // is read.
        workers.finishAll();
        if (!failure.empty())
            throw std::runtime_error(fmt::format("Cannot unpack {}: {}", id, failure));
        // The archive must hold a top folder named after its game, as the directory iterator
        // throws on a folder that does not exist.
        whole[id] = sizesBelow(unpacked.path() / id);
    }
    return whole;
}

} // namespace

/// Every session has the same packs, so they are unpacked once.
PackCheck::PackCheck(World& world) : _world(world) {
    // Only the first construction runs this, with that world's files and store. If it throws, the
    // static stays uninitialised and the next construction tries again.
    static const auto whole = unpackAll(world);
    _whole = whole;
    world.launched.add(_scope, this, &PackCheck::listenToClient);
    world.server.requested.add(_scope, this, &PackCheck::onRequest);
}

void PackCheck::listenToClient() {
    // Each launch brings a new client, so the listeners and the visit of the one before are
    // dropped first.
    _client.clear();
    _visit.reset();
    _world.get<lobby::StartGame>().add(_client, [this](const lobby::LobbyGameConfigVO& game) {
        _visit.reset();
        _unusual.reset();
        // A damage that no longer shows, when a later one took away what named its picture, is left to the others.
        if (const auto damaged = _world.damagedPacks.find(game.name);
            damaged != _world.damagedPacks.end() && damaged->second.batch(_world.packConfiguration(game.name)))
            _visit = Visit{.game = game.name};
        else if (_world.unusualPacks.contains(game.name))
            _unusual = game.name;
    });
    // Before the screen is built, which can end the game.
    _world.get<game::InitializeGame>().add(
        _client,
        [this] {
            // This sets a fixed mark and does not count on, so a visit that got this far ranks as
            // 3 however many batches were counted before.
            if (_visit)
                _visit->batchesTaken = SCREEN_BUILT;
        },
        core::Priority{1});
    // Before the client takes the batch, which can end the game.
    _world.get<game::GameAssetsLoaded>().add(
        _client,
        [this] {
            if (_visit)
                ++_visit->batchesTaken;
        },
        core::Priority{1});
    _world.get<game::GameInitialized>().add(_client, [this] {
        if (_visit)
            fail(*_visit, "started");
        if (_unusual)
            _world.journal.count("checked: unusual pack started");
    });
    // The pack goes once the game has gone.
    _world.get<lobby::GameDestroyed>().add(_client, [this] {
        // The member is emptied at once and the check gets its own copy, because another game may
        // have started by the time it runs.
        if (auto unusual = std::exchange(_unusual, std::nullopt))
            _world.after(0, [this, game = *unusual] { checkKept(game); });
        if (auto visit = std::exchange(_visit, std::nullopt)) {
            visit->diskFull = _world.diskFull;
            _world.after(0, [this, visit = *visit] { checkTakenAway(visit); });
        }
    });
    _world.get<lobby::GameDownloadCompleted>().add(_client, [this](const lobby::GameDownloadVO& pack) {
        // The visit below has to end along with this entry: fail() looks the damage up with at(),
        // which throws when the game is no longer listed.
        _world.damagedPacks.erase(pack.gameId);
        _world.unusualPacks.erase(pack.gameId);
        // The download replaced the damaged pack, so the game that waited for it now starts from a whole one.
        if (_visit && _visit->game == pack.gameId)
            _visit.reset();
    });
}

void PackCheck::onRequest(const Json& request) {
    if (_visit && playsARound(request))
        fail(*_visit, fmt::format("sent {}", net::commandOf(request)));
}

void PackCheck::fail(const Visit& visit, std::string_view what) {
    _world.journal.fail(Check::Pack, fmt::format("The game of {}, whose pack is damaged ({}), {}", visit.game,
                                                 _world.damagedPacks.at(visit.game).how(), what));
}

void PackCheck::checkTakenAway(const Visit& visit) {
    const auto damaged = _world.damagedPacks.find(visit.game);
    // Without an entry the pack has been replaced or already found absent, so there is nothing
    // left to judge.
    if (damaged == _world.damagedPacks.end())
        return;
    _world.journal.count("checked: damaged pack");
    // A missing folder settles the matter, and a pack installed later is then inspected like any
    // other. A folder that remains is a failure only if the visit reached the damage: if it shows
    // in batch 2, a game that ended after batch 1 is let off, and one that ended after batch 2 is
    // not. If the damage no longer shows in any batch, the bound is 4, above the mark for a built
    // screen. After a full disk the folder may stay, provided that the client no longer lists the
    // game as available.
    if (!std::filesystem::exists(_world.packFolder(visit.game)))
        _world.damagedPacks.erase(damaged);
    else if (visit.batchesTaken >=
                 damaged->second.batch(_world.packConfiguration(visit.game)).value_or(SCREEN_BUILT + 1) &&
             (!visit.diskFull || _world.get<lobby::GameListModel>().gameAvailable(visit.game)))
        fail(visit, "ended and left it installed");
}

void PackCheck::checkKept(const std::string& game) {
    const auto unusual = _world.unusualPacks.find(game);
    // Damage or a full disk may be the reason that the pack went, so its absence then proves
    // nothing.
    if (unusual == _world.unusualPacks.end() || _world.damagedPacks.contains(game) || _world.diskFull)
        return;
    if (!std::filesystem::exists(_world.packFolder(game)))
        _world.journal.fail(
            Check::Pack, fmt::format("The pack of {}, unusual ({}) but valid, was taken away", game, unusual->second));
}

void PackCheck::inspect() {
    _world.journal.count("checked: packs");
    for (const auto& [game, whole] : _whole) {
        const platform::Path folder = _world.packFolder(game);
        if (!std::filesystem::exists(folder))
            _world.damagedPacks.erase(game);
        // An unusual pack's configuration differs from the store's by design.
        if (!std::filesystem::exists(folder) || _world.damagedPacks.contains(game) ||
            _world.unusualPacks.contains(game))
            continue;
        const Sizes found = sizesBelow(folder);
        // Goes by the archive's files, so one that exists only in the installed folder is not
        // reported.
        for (const auto& [path, size] : whole) {
            const auto file = found.find(path);
            if (file == found.end() || file->second != size)
                _world.journal.fail(Check::Pack, fmt::format("The pack of {} is installed, but its {} is {}", game,
                                                             path, file == found.end() ? "missing" : "cut short"));
        }
    }
}

} // namespace korvane::test::simulator
