/*
 * Times how long the client's own services take to download and unpack a large game pack, beside
 * curl followed by unzip. A pack is first built from the sample packs and served by a store within
 * this process. Both sides then fetch it over HTTP in turns, and each checks outside its measured
 * time that the game's folder has appeared. A failure on either side throws, so no ratio is made
 * from an install that did not finish.
 */
#include "Benchmarks.hpp"
#include "core/Logger.hpp"
#include "core/Scope.hpp"
#include "game/model/vo/Session.hpp"
#include "lobby/service/ZipUtilService.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/Inbox.hpp"
#include "platform/Workers.hpp"
#include "platform/network/CurlHttp.hpp"
#include "platform/storage/DiskFiles.hpp"
#include "platform/storage/Unzip.hpp"
#include "sandbox/server/StoreServer.hpp"
#include "support/ChildProcess.hpp"
#include "support/TemporaryFolder.hpp"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace korvane::bench {
namespace {

// Names the archive in the store, the top folder inside it and the game asked of the client. The
// checks after each install look for a folder of this name.
constexpr std::string_view GAME = "heavy";
constexpr std::size_t PACK_BYTES = 50'000'000;
/// As many as the client takes on a machine with enough cores.
constexpr unsigned MAX_WORKERS = 8;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The deleter closes the archive without writing anything back, which suits sources that are only
// read. The target in makePack is closed by hand instead, because it has to be written.
Zip openZip(const std::filesystem::path& file, int flags) {
    int error = 0;
    Zip archive(zip_open(file.c_str(), flags, &error), zip_discard);
    if (!archive)
        throw std::runtime_error(fmt::format("Cannot open {}: libzip error {}", file.string(), error));
    return archive;
}

/// A pack of about 50 MB made of the sample packs' own files, each compressed as it was: pictures and sounds stored,
/// the rest deflated. Each copy of a game lies in a folder of its own below the pack's.
std::uintmax_t makePack(const std::filesystem::path& samples, const std::filesystem::path& pack, bool quick) {
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(samples))
        sources.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the same samples give the same
    // pack each time.
    std::ranges::sort(sources);
    if (sources.empty())
        throw std::runtime_error("There are no sample packs in " + samples.string());

    int error = 0;
    zip_t* target = zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!target)
        throw std::runtime_error(fmt::format("Cannot write {}: libzip error {}", pack.string(), error));
    std::vector<Zip> opened; // they must stay open until the target is written
    const std::size_t wanted = quick ? lobby::ZipUtilService::MIN_PACK_BYTES * 2 : PACK_BYTES;
    std::size_t added = 0;
    for (std::size_t copy = 0; added < wanted; ++copy) {
        zip_t* source = opened.emplace_back(openZip(sources[copy % sources.size()], ZIP_RDONLY)).get();
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(source, 0));
        for (zip_uint64_t index = 0; index < count && added < wanted; ++index) {
            zip_stat_t stat;
            zip_stat_index(source, index, 0, &stat);
            const std::string name = stat.name;
            if (name.ends_with('/'))
                continue;
            // Only the entry's top folder is replaced, and the copy number keeps repeated sources
            // apart: on copy 2, "alpha/img/a.png" from alpha.zip becomes
            // "heavy/alpha-2/img/a.png". The entry's name must contain a slash, or substr throws.
            const std::string path = fmt::format("{}/{}-{}{}", GAME, sources[copy % sources.size()].stem().string(),
                                                 copy, name.substr(name.find('/')));
            zip_source_t* data = zip_source_zip(target, source, index, 0, 0, -1);
            const zip_int64_t addedIndex = data ? zip_file_add(target, path.c_str(), data, 0) : -1;
            if (addedIndex < 0) {
                // Once added, the source belongs to the archive; when adding fails it is still
                // ours to free.
                zip_source_free(data);
                throw std::runtime_error(fmt::format("Cannot add {}: {}", path, zip_strerror(target)));
            }
            zip_set_file_compression(target, static_cast<zip_uint64_t>(addedIndex),
                                     static_cast<zip_int32_t>(stat.comp_method), 0);
            // Counts compressed bytes, since those are what is downloaded. The last entry may
            // carry the sum past the goal, and the archive's headers come on top, so the size
            // returned is taken from the file.
            added += stat.comp_size;
        }
    }
    if (zip_close(target) != 0) {
        // A failed close leaves the archive open. Its message is copied first, because discarding
        // the archive frees the text.
        const std::string why = zip_strerror(target);
        zip_discard(target);
        throw std::runtime_error(fmt::format("Cannot write {}: {}", pack.string(), why));
    }
    return std::filesystem::file_size(pack);
}

/// The client's own download and unpack, in its own threads, handing results to a main thread that sleeps until
/// the inbox wakes it, as the frame loop does.
Cost installAsTheClient(const std::string& storeUrl, const std::filesystem::path& dataFolder) {
    std::mutex mutex;
    std::condition_variable woken;
    bool posted = false;
    core::Logger logger;
    // The flag remembers a post that comes before the main thread waits; a notification alone
    // would be lost then and the wait might never end.
    platform::Inbox inbox(logger, [&] {
        const std::scoped_lock lock(mutex);
        posted = true;
        woken.notify_one();
    });
    platform::DiskFiles files(dataFolder / "install", dataFolder / "storage");
    platform::Workers workers(inbox, std::clamp(std::thread::hardware_concurrency(), 1U, MAX_WORKERS));
    platform::CurlHttp http(inbox);
    platform::Unzipper unzipper(files, workers);
    lobby::GameDownloadProgress progress;
    lobby::GameDownloadCompleted completed;
    lobby::GameDownloadFailed failed;
    lobby::ZipUtilService packs(logger, files, http, unzipper, workers, progress, completed, failed);
    packs.addRemoteAssetURL(storeUrl + "/");

    core::Scope scope;
    bool done = false;
    std::string failure;
    completed.add(scope, [&](const lobby::GameDownloadVO&) { done = true; });
    failed.add(scope, [&](const lobby::GameDownloadFailedVO& why) {
        done = true;
        failure = why.error;
    });
    const Cost cost = measure([&] {
        packs.init();
        packs.downloadGame(GAME);
        while (!done) {
            {
                std::unique_lock lock(mutex);
                woken.wait(lock, [&] { return posted; });
                // Cleared before delivery, so that a result posted while the inbox is being
                // emptied sets it again and the next wait returns at once. Delivery runs after the
                // lock is released, since the inbox's callback takes the same mutex.
                posted = false;
            }
            inbox.deliver();
        }
    });
    if (!failure.empty())
        throw std::runtime_error("The client did not install the pack: " + failure);
    // Catches a failure reported with an empty error text, which the check above would let
    // through.
    if (!files.isFolder(files.storageRoot() / game::GameAssetName::ASSET_PREFIX / GAME))
        throw std::runtime_error("The client did not install the pack where games lie");
    return cost;
}

void runTool(const std::vector<std::string>& command, const std::filesystem::path& log) {
    if (test::ChildProcess tool(command, log); tool.wait() != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), tool.output()));
}

Cost installWithTools(const std::string& storeUrl, const std::filesystem::path& folder) {
    const auto archive = folder / "pack.zip";
    const std::string address = fmt::format("{}/zip-games/{}.zip", storeUrl, GAME);
    const Cost cost = measure([&] {
        // With --fail an HTTP error gives a failing exit code, which runTool turns into an
        // exception, instead of an error page saved as the archive.
        runTool({"curl", "--silent", "--show-error", "--fail", "--output", archive, address}, folder / "curl.log");
        runTool({"unzip", "-q", "-o", archive, "-d", folder / "unpacked"}, folder / "unzip.log");
    });
    if (!std::filesystem::is_directory(folder / "unpacked" / GAME))
        throw std::runtime_error("unzip left no folder of the game");
    return cost;
}

} // namespace

Rows installing(const Options& options) {
    const test::TemporaryFolder folder;
    // Port 0 lets the system pick a free one, so the store's URL is asked of the running server
    // further down.
    sandbox::AssetStore store{.addresses = {.httpPort = 0}, .folder = folder.path() / "store"};
    std::filesystem::create_directories(store.folder / "zip-games");
    const std::uintmax_t bytes = makePack(sandbox::AssetStore().folder / "zip-games",
                                          store.folder / "zip-games" / (std::string(GAME) + ".zip"), options.quick);
    const sandbox::StoreServer server(store);
    const std::string storeUrl = server.addresses().storeUrl();

    // Both sides take turns, each first every other time, each into a fresh folder, and the pack is read once
    // before, so that both find it in the page cache.
    const int turns = options.quick ? 1 : 5;
    Cost ours;
    Cost theirs;
    installWithTools(storeUrl, test::TemporaryFolder().path());
    for (int turn = 0; turn < 2 * turns; ++turn) {
        const test::TemporaryFolder place;
        // Turns 0 to 3 go ours, theirs, theirs, ours, and then the pattern repeats. Each pair of
        // turns holds one install by either side, so both totals cover exactly `turns` installs
        // and can be divided by that number.
        if ((turn % 2 == 0) == (turn / 2 % 2 == 0))
            ours += installAsTheClient(storeUrl, place.path());
        else
            theirs += installWithTools(storeUrl, place.path());
    }
    // The store serves from this process, so only the real time compares.
    const auto describe = [&](const Cost& cost) {
        return fmt::format("{:.0f} ms a pack of {:.1f} MB", cost.seconds / turns * 1e3,
                           static_cast<double>(bytes) * 1e-6);
    };
    return {{.name = "installing a pack",
             .work = describe(ours),
             .beside = "curl, then unzip: " + describe(theirs),
             .ratio = ours.seconds / theirs.seconds,
             .bar = "<= 1.25"}};
}

} // namespace korvane::bench
