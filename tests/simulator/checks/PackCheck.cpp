#include "simulator/checks/PackCheck.hpp"

#include "platform/storage/Unzip.hpp"
#include "simulator/Samples.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace korvane::test::simulator {

namespace {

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
        unzipper.unpack(unpacking, world.store.assets.folder / "zip-games" / (id + ".zip"), unpacked.path(),
                        {.onComplete = [] {}, .onError = [&](const std::string& error) { failure = error; }});
        workers.finishAll();
        if (!failure.empty())
            throw std::runtime_error(fmt::format("Cannot unpack {}: {}", id, failure));
        whole[id] = sizesBelow(unpacked.path() / id);
    }
    return whole;
}

} // namespace

/// Every session has the same packs, so they are unpacked once.
PackCheck::PackCheck(World& world) : _world(world) {
    static const auto whole = unpackAll(world);
    _whole = whole;
}

void PackCheck::inspect() {
    _world.journal.count("checked: packs");
    for (const auto& [game, whole] : _whole) {
        const platform::Path folder = _world.packFolder(game);
        if (!std::filesystem::exists(folder))
            continue;
        const Sizes found = sizesBelow(folder);
        for (const auto& [path, size] : whole) {
            const auto file = found.find(path);
            if (file == found.end() || file->second != size)
                _world.journal.fail(Check::Pack, fmt::format("The pack of {} is installed, but its {} is {}", game,
                                                             path, file == found.end() ? "missing" : "cut short"));
        }
    }
}

} // namespace korvane::test::simulator
