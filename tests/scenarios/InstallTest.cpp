/*
 * Installs two components with cmake, each under a prefix of its own, moves them, and then runs
 * the client against the sandbox from the moved folders. Every command has to exit with 0, and
 * what it printed is shown when it doesn't.
 */
#include "support/RealWindow.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

using Path = std::filesystem::path;

void expectSuccess(const std::vector<std::string>& command) {
    const TemporaryFolder folder;
    ChildProcess process(command, folder.path() / "log");
    EXPECT_EQ(process.wait(), 0) << process.output();
}

void install(const std::string& component, const Path& prefix) {
    expectSuccess({"cmake", "--install", builtPrograms().parent_path(), "--component", component, "--prefix", prefix});
}

TEST(Install, EachComponentRunsFromAPrefixOfItsOwnThatWasMoved) {
    const TemporaryFolder folder;
    const Path client = folder.path() / "the client";
    const Path sandbox = folder.path() / "the sandbox";
    for (const auto& [component, prefix] : {std::pair("client", client), std::pair("sandbox", sandbox)}) {
        // Both components are staged at the same path in turn, and the rename frees it for the
        // next. A program that still looked for its files under the prefix given to cmake would
        // find nothing there.
        install(component, folder.path() / "staged");
        std::filesystem::rename(folder.path() / "staged", prefix);
    }

    expectSuccess({"desktop-file-validate", client / "share/applications/brannock.desktop"});
    EXPECT_TRUE(exists(client / "share/icons/hicolor/256x256/apps/brannock.png"));
    EXPECT_FALSE(exists(client / "share/brannock-sandbox")) << "the client ships without accounts and rules";

    RealWindow window(1, {.client = client / "bin", .sandbox = sandbox / "bin"});
    window.logInAsGuest();
    EXPECT_EQ(window.quit(), 0);
    EXPECT_THAT(window.warnings(), testing::IsEmpty());
}

} // namespace
} // namespace korvane::test
