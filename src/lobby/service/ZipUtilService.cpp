#include "lobby/service/ZipUtilService.hpp"

#include "core/Logger.hpp"
#include "game/model/vo/Session.hpp"
#include "lobby/model/vo/AssetLocation.hpp"
#include "lobby/model/vo/Vocabulary.hpp"
#include "lobby/signal/LobbyEvents.hpp"
#include "platform/Workers.hpp"
#include "platform/network/Http.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Unzip.hpp"

#include <cmath>
#include <stdexcept>
#include <variant>

namespace korvane::lobby {
namespace {

constexpr std::size_t MAX_PACK_BYTES = std::size_t{512} << 20;
/// The part of the progress that the download covers; unpacking covers the rest.
constexpr double DOWNLOAD_SHARE = 0.8;

double toHundredths(double ratio) {
    return std::round(ratio * 100) / 100;
}

} // namespace

ZipUtilService::ZipUtilService(core::Logger& logger, platform::IFiles& files, platform::IHttp& http,
                               platform::Unzipper& unzipper, platform::Workers& workers, GameDownloadProgress& progress,
                               GameDownloadCompleted& completed, GameDownloadFailed& failed)
    : _logger(logger), _files(files), _http(http), _unzipper(unzipper), _workers(workers), _progress(progress),
      _completed(completed), _failed(failed) {}

void ZipUtilService::init() {
    clearScratch();
}

void ZipUtilService::deleteGameAssetsFolder() {
    discard(gamesFolder());
    clearScratch();
}

void ZipUtilService::deleteGame(std::string_view gameId) {
    if (!isSafeGameId(gameId))
        return;
    try {
        discard(gamesFolder() / gameId);
    } catch (const std::exception& error) {
        return _logger.warn("{}", error.what());
    }
    // A download keeps its archive in the scratch folder, and clears it itself.
    if (_gameInProgress.empty())
        clearScratch();
}

void ZipUtilService::downloadGame(std::string_view gameId) {
    _download.clear();
    _gameInProgress = gameId;
    auto prepare = [&files = _files, scratch = scratchFolder(), safe = isSafeGameId(gameId)] {
        if (!safe)
            throw std::runtime_error("this is not a valid game id");
        files.remove(scratch);
        return std::monostate();
    };
    _workers.run(_download, std::move(prepare), [this](const platform::Result<std::monostate>& prepared) {
        if (prepared.value)
            requestPack();
        else
            failDownload(prepared.error, prepared.cause);
    });
}

void ZipUtilService::requestPack() {
    _http.send(_download, {.url = packAddress(), .maxBytes = MAX_PACK_BYTES},
               {.onDone = [this](platform::HttpResponse response) { storeArchive(std::move(response)); },
                .onProgress = [this](double ratio) { reportProgress(ratio * DOWNLOAD_SHARE); }});
}

void ZipUtilService::storeArchive(platform::HttpResponse response) {
    if (response.error)
        return failDownload(response.error->text);
    if (response.body.size() < MIN_PACK_BYTES) {
        _logger.error("file downloaded not existing for url {}", packAddress());
        return fail(GameDownloadFailedError::DOWNLOAD_ERROR);
    }
    auto write = [&files = _files, archive = archivePath(), body = std::move(response.body)]() mutable {
        files.writeScratch(archive, std::exchange(body, {}));
        return std::monostate();
    };
    _workers.run(_download, std::move(write), [this](const platform::Result<std::monostate>& written) {
        if (written.value)
            unpackArchive();
        else
            failDownload(written.error, written.cause);
    });
}

void ZipUtilService::unpackArchive() {
    const auto onProgress = [this](std::uint64_t done, std::uint64_t total) {
        const double ratio = toHundredths(static_cast<double>(done) / static_cast<double>(total));
        reportProgress(DOWNLOAD_SHARE + ratio * (1 - DOWNLOAD_SHARE));
    };
    _unzipper.unpack(_download, archivePath(), unpackFolder(),
                     {.onComplete = [this] { install(); },
                      .onError = [this](const std::string& error, std::error_code cause) { failUnpack(error, cause); },
                      .onProgress = onProgress});
}

/// The one rename is what installs the game, so that no start ever finds half of one.
void ZipUtilService::install() {
    try {
        const auto unpacked = unpackFolder() / _gameInProgress;
        if (!_files.isFolder(unpacked))
            throw std::runtime_error("the archive has no folder named after the game");
        discard(gamesFolder() / _gameInProgress);
        _files.rename(unpacked, gamesFolder() / _gameInProgress);
    } catch (const std::exception& error) {
        return failUnpack(error.what());
    }
    clearScratch();
    _completed.dispatch({.gameId = std::exchange(_gameInProgress, {})});
}

void ZipUtilService::reportProgress(double progress) {
    _logger.debug("progress: {}", progress);
    _progress.dispatch({.name = _gameInProgress, .progress = progress});
}

void ZipUtilService::failDownload(std::string_view error, std::error_code cause) {
    _logger.error("download error occurred with {}: {}", _gameInProgress, error);
    fail(platform::isDiskFull(cause) ? GameDownloadFailedError::DISK_FULL : GameDownloadFailedError::DOWNLOAD_ERROR);
}

void ZipUtilService::failUnpack(std::string_view error, std::error_code cause) {
    _logger.error("Unpacking {} failed: {}", _gameInProgress, error);
    fail(platform::isDiskFull(cause) ? GameDownloadFailedError::DISK_FULL : GameDownloadFailedError::UNZIP_ERROR);
}

void ZipUtilService::fail(std::string_view error) {
    _gameInProgress.clear();
    clearScratch();
    _failed.dispatch({.error = std::string(error)});
}

/// Moves a folder into the scratch folder: deleting it where it is could be cut short, and leave half a game.
void ZipUtilService::discard(const std::filesystem::path& folder) {
    if (!_files.exists(folder))
        return;
    const auto discarded = scratchFolder() / "discarded";
    _files.remove(discarded);
    _files.rename(folder, discarded);
}

void ZipUtilService::clearScratch() {
    try {
        _files.remove(scratchFolder());
    } catch (const std::exception& error) {
        _logger.warn("{}", error.what());
    }
}

std::string ZipUtilService::packAddress() const {
    return fmt::format("{}zip-games/{}.zip", _remoteAssetURL, _gameInProgress);
}

std::filesystem::path ZipUtilService::gamesFolder() const {
    return (_files.storageRoot() / game::GameAssetName::ASSET_PREFIX).parent_path(); // without the closing slash
}

std::filesystem::path ZipUtilService::scratchFolder() const {
    return _files.storageRoot() / "zip";
}

std::filesystem::path ZipUtilService::archivePath() const {
    return scratchFolder() / (_gameInProgress + ".zip");
}

std::filesystem::path ZipUtilService::unpackFolder() const {
    return scratchFolder() / "unpacked";
}

} // namespace korvane::lobby
