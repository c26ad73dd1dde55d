#include "fuzz/Targets.hpp"

#include "fuzz/JsonMutator.hpp"

#include <gtest/gtest.h>

namespace korvane::fuzz {

/// Keeps the bytes of a `Target` out of the tests' names.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

using Fuzzing = testing::TestWithParam<Target>;

// The search itself is for scripts/fuzz. This keeps each target working as the client and the samples change.
TEST_P(Fuzzing, TakesASampleAndADamagedOne) {
    const Target& target = GetParam();
    const std::vector<std::string> seeds = target.seeds();
    ASSERT_FALSE(seeds.empty());
    const std::string& last = seeds.back();
    EXPECT_NO_THROW(target.run(seeds.front()));
    EXPECT_NO_THROW(target.run(target.speaksJson ? mutateJsonLines(last, 1) : last.substr(0, last.size() / 2)));
}

INSTANTIATE_TEST_SUITE_P(Target, Fuzzing, testing::ValuesIn(allTargets()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace

} // namespace korvane::fuzz
