#pragma once

#include "sandbox/Files.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::sandbox {

/// Where the store's files tell a client to find the sandbox.
struct Addresses {
    int socketPort = 8001;
    int httpPort = 8000;
    bool secure = false;

    /// "http://127.0.0.1:<httpPort>", without a trailing slash.
    std::string storeUrl() const;
    std::string folderIndexUrl() const;
};

struct Asset {
    std::string bytes;
    std::string contentType;
};

/// The lobby's remote files and the game packs, without a transport. Safe to read from several threads.
///
/// JSON files get the addresses in place of `@STORE_URL@`, `"@SOCKET_PORT@"`, `"@HTTP_PORT@"` and `"@SECURE@"`.
struct AssetStore {
    Addresses addresses;
    std::filesystem::path folder = shareFolder() / "store";

    /// The file at a path such as "/zip-games/quillora.zip"; none if it is missing or lies outside the folder.
    std::optional<Asset> get(std::string_view path) const;
};

} // namespace korvane::sandbox
