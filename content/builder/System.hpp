#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane::content {

using Path = std::filesystem::path;

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work` and puts `where` before the text of its error, so that an error tells the way to the fault.
template <typename Work>
auto within(std::string_view where, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", where, error.what());
    }
}

std::string readFile(const Path& file);

/// Makes the folders too. A reader sees the old file or the new one, never a part.
void writeFile(const Path& file, std::string_view bytes);

/// The files below a folder, relative to it and sorted.
std::vector<Path> filesBelow(const Path& folder);

/// Runs a program, without a shell, and fails unless it succeeds.
void runProgram(std::vector<std::string> arguments);

/// Calls `work` for each index on all cores. When all have run, fails with the errors of those that failed.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace korvane::content
