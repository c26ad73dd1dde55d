// libFuzzer's way into the targets: brannock-fuzz --target=NAME [--seeds=FOLDER] [libFuzzer's arguments]

#include "fuzz/JsonMutator.hpp"
#include "fuzz/Targets.hpp"
#include "sandbox/Files.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <span>

// Defined by libFuzzer's runtime: its ordinary mutation of bytes, for a custom mutator to fall
// back on.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

using korvane::fuzz::Target;

/// libFuzzer's entry points take no context.
Target target;

// The first match wins. An absent option and one with nothing after the prefix both give an empty
// view.
std::string_view option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    }
    return {};
}

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace

// libFuzzer itself ignores arguments that begin with two dashes, which leaves them free for use
// here. A missing or unknown target name lists the known ones and exits with 2.
extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments(*values, static_cast<std::size_t>(*count));
    const std::vector<Target> targets = korvane::fuzz::allTargets();
    const auto found = std::ranges::find(targets, option(arguments, "--target="), &Target::name);
    if (found == targets.end()) {
        for (const Target& known : targets)
            fmt::print(stderr, "--target={}\n", known.name);
        std::exit(2);
    }
    // A copy, because the vector ends with this function while the target is needed for each
    // input.
    target = *found;

    if (const std::filesystem::path folder = option(arguments, "--seeds="); !folder.empty()) {
        int number = 0;
        for (const std::string& seed : target.seeds())
            korvane::sandbox::replaceFile(folder / fmt::format("seed{}", ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exception that escapes from here ends the process, which libFuzzer reports as a crash
    // along with the input.
    target.run(textOf(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    // Nine seeds in ten mutate the JSON: 21 does, 20 goes to the bytes, which can also break the
    // syntax. A result over the capacity is dropped, and as data is still untouched the byte
    // mutation starts from the same input.
    if (target.speaksJson && seed % 10 != 0) {
        const std::string mutated = korvane::fuzz::mutateJsonLines(textOf(data, size), seed);
        if (mutated.size() <= capacity)
            return std::ranges::copy(mutated, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, capacity);
}
