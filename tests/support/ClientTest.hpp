#pragma once

#include "core/Text.hpp"
#include "support/Harness.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvane::test {

/// The fixture of every test that runs the client. It fails on a warning that the test did not expect.
class ClientTest : public testing::Test, public Harness {
public:
    using Harness::Harness;

    /// The test must log at least one warning or error that holds this text.
    void expectWarning(std::string part) { _expected.push_back(std::move(part)); }
    /// The test may log such lines.
    void allowWarning(std::string part) { _allowed.push_back(std::move(part)); }

protected:
    void TearDown() override {
        quit();
        for (const std::string& part : _expected)
            EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(part))) << "An expected warning is missing";
        for (const std::string& warning : warnings) {
            const auto isPart = [&](const std::string& part) { return core::contains(warning, part); };
            if (std::ranges::none_of(_expected, isPart) && std::ranges::none_of(_allowed, isPart))
                ADD_FAILURE() << "Unexpected warning: " << warning;
        }
    }

private:
    std::vector<std::string> _expected;
    std::vector<std::string> _allowed;
};

} // namespace korvane::test
