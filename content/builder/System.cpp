/*
 * Wraps files, child processes and threads so that failures surface as exceptions. `writeFile`
 * puts a complete file in place in one step, `runProgram` waits for its child to end, and
 * `parallelFor` returns after all its threads have joined.
 */
#include "content/builder/System.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace korvane::content {

std::string readFile(const Path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        fail("cannot read {}", file.string());
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare file name has an empty parent path, which cannot be created, so the path is made
    // absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The partial file lies beside the target because a rename works only within one file system.
    // The process id keeps processes apart, but threads of one process must not write the same
    // file at once.
    const Path partial = fmt::format("{}.{}.partial", file.string(), getpid());
    if (!std::ofstream(partial, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        fail("cannot write {}", file.string());
    std::filesystem::rename(partial, file);
}

std::vector<Path> filesBelow(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void runProgram(std::vector<std::string> arguments) {
    // The pointers lead into `arguments`, which must stay unchanged until the child has started.
    // No shell is involved, so spaces and quotes in an argument need no escaping.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ))
        fail("cannot start {}: {}", arguments[0], std::strerror(error));
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        fail("this failed: {}", fmt::join(arguments, " "));
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        // The atomic counter hands out each index once, so no two threads share an error slot.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                // An exception that left a worker thread would end the program. Caught here, it
                // lets the remaining items run, and the messages are later joined in index order.
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // The calling thread works too: 100 items on 8 hardware threads start 7 workers. If the
        // hardware count is unknown and given as 0, it does everything alone.
        while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
            workers.emplace_back(takeWork);
        takeWork();
    }
    std::erase(errors, "");
    if (!errors.empty())
        fail("{}", fmt::join(errors, "\n"));
}

} // namespace korvane::content
