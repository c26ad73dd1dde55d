#pragma once

#include "core/Scope.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace korvane::core {
class Logger;
}

namespace korvane::platform {
class IFiles;
class IHttp;
class Unzipper;
class Workers;
struct HttpResponse;
} // namespace korvane::platform

namespace korvane::lobby {

struct GameDownloadCompleted;
struct GameDownloadFailed;
struct GameDownloadProgress;

/// Downloads game packs and installs them in application storage, whole or not at all.
class IZipUtilService {
public:
    virtual ~IZipUtilService() = default;

    /// Clears away what an interrupted download left.
    virtual void init() = 0;
    /// Ends, always later, in `GameDownloadCompleted` or `GameDownloadFailed`.
    virtual void downloadGame(std::string_view gameId) = 0;
    /// The asset store's base address, with its closing slash.
    virtual void addRemoteAssetURL(std::string_view url) = 0;
    /// Removes every installed game.
    virtual void deleteGameAssetsFolder() = 0;
    /// Removes one installed game, and leaves the others and a download under way as they are.
    virtual void deleteGame(std::string_view gameId) = 0;
};

class ZipUtilService final : public IZipUtilService {
public:
    /// A smaller body is taken for the store's way of saying that there is no such pack.
    static constexpr std::size_t MIN_PACK_BYTES = 500'000;

    ZipUtilService(core::Logger& logger, platform::IFiles& files, platform::IHttp& http, platform::Unzipper& unzipper,
                   platform::Workers& workers, GameDownloadProgress& progress, GameDownloadCompleted& completed,
                   GameDownloadFailed& failed);

    void init() override;
    void downloadGame(std::string_view gameId) override;
    void addRemoteAssetURL(std::string_view url) override { _remoteAssetURL = url; }
    void deleteGameAssetsFolder() override;
    void deleteGame(std::string_view gameId) override;

private:
    void requestPack();
    void storeArchive(platform::HttpResponse response);
    void unpackArchive();
    void install();
    void reportProgress(double progress);
    void failDownload(std::string_view error, std::error_code cause = {});
    void failUnpack(std::string_view error, std::error_code cause = {});
    void fail(std::string_view error);
    void discard(const std::filesystem::path& folder);
    void clearScratch();
    std::string packAddress() const;
    std::filesystem::path gamesFolder() const;
    std::filesystem::path scratchFolder() const;
    std::filesystem::path archivePath() const;
    std::filesystem::path unpackFolder() const;

    core::Logger& _logger;
    platform::IFiles& _files;
    platform::IHttp& _http;
    platform::Unzipper& _unzipper;
    platform::Workers& _workers;
    GameDownloadProgress& _progress;
    GameDownloadCompleted& _completed;
    GameDownloadFailed& _failed;
    std::string _remoteAssetURL;
    std::string _gameInProgress;
    core::Scope _download;
};

} // namespace korvane::lobby
