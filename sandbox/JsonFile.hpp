#pragma once

#include "sandbox/Files.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace korvane::sandbox {

using Json = nlohmann::json;

/// Gives the parsed file to `read` and returns its result. Any failure, also of `read`, names the file.
template <class Read>
auto readJsonFile(const std::filesystem::path& file, Read read) {
    const std::string text = readFile(file);
    try {
        return read(Json::parse(text));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace korvane::sandbox
