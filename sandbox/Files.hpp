#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane::sandbox {

/// `../share/brannock-sandbox` seen from the running executable, where the build puts `data/` and `store/`.
std::filesystem::path shareFolder();

/// Throws if the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces the file whole or not at all, and makes its folder if need be. Throws if it cannot.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace korvane::sandbox
