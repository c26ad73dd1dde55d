/*
 * Finds a file of the store folder by its request path and returns its bytes with a content type
 * chosen by the extension. JSON files go through `withAddresses` at each request, and other files
 * go out as they are on disk. A path with a NUL or a ".." part, or one that names no regular file,
 * gives no asset.
 */
#include "sandbox/AssetStore.hpp"

#include <algorithm>

namespace korvane::sandbox {

namespace fs = std::filesystem;

namespace {

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` cannot
    // make the loop endless.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string withAddresses(std::string json, const Addresses& addresses) {
    replaceAll(json, "@STORE_URL@", addresses.storeUrl());
    // The pattern includes the quotes, so that `"@SOCKET_PORT@"` becomes the number 8001 and not
    // the string "8001".
    replaceAll(json, R"("@SOCKET_PORT@")", std::to_string(addresses.socketPort));
    replaceAll(json, R"("@HTTP_PORT@")", std::to_string(addresses.httpPort));
    replaceAll(json, R"("@SECURE@")", addresses.secure ? "true" : "false");
    return json;
}

} // namespace

std::string Addresses::storeUrl() const {
    return "http://127.0.0.1:" + std::to_string(httpPort);
}

std::string Addresses::folderIndexUrl() const {
    return storeUrl() + "/assets/lobby/config/folderIndex.json";
}

std::optional<Asset> AssetStore::get(std::string_view path) const {
    // The leading slash has to go, as joining a folder with an absolute path would drop the
    // folder.
    const fs::path relative = fs::path(path).relative_path();
    if (path.find('\0') != std::string_view::npos ||
        std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; }))
        return std::nullopt;

    const fs::path file = folder / relative;
    if (std::error_code ignored; !fs::is_regular_file(file, ignored))
        return std::nullopt;
    if (file.extension() == ".json")
        return Asset{withAddresses(readFile(file), addresses), "application/json"};
    return Asset{readFile(file), file.extension() == ".zip" ? "application/zip" : "application/octet-stream"};
}

} // namespace korvane::sandbox
