#pragma once

#include "core/Logger.hpp"
#include "platform/Inbox.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestFiles.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>

namespace korvane::test {

/// An inbox that can be waited on, a temporary folder, and the log.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        logger.logged.add(scope, [this](const core::LogLine& line) { log.push_back(line.message); });
    }

    /// Delivers the inbox as things arrive in it.
    void deliverUntil(const std::function<bool()>& condition) {
        constexpr std::chrono::seconds PATIENCE{60};
        while (!condition()) {
            std::unique_lock lock(_mutex);
            if (!_posted.wait_for(lock, PATIENCE, [this] { return !inbox.empty(); })) {
                throw std::runtime_error("What the test waits for did not come");
            }
            lock.unlock();
            inbox.deliver();
        }
    }

    /// Runs a tool in the temporary folder.
    void shell(const std::string& command) const {
        if (std::system(fmt::format("cd '{}' && {}", folder.path().string(), command).c_str()) != 0) {
            throw std::runtime_error("Failed: " + command);
        }
    }

    platform::Path path(std::string_view name) const { return folder.path() / name; }

private:
    std::mutex _mutex;
    std::condition_variable _posted;

protected:
    TemporaryFolder folder;
    TestFiles files{folder.path(), folder.path()};
    core::Logger logger;
    std::vector<std::string> log;
    platform::Inbox inbox{logger, [this] {
                              const std::scoped_lock lock(_mutex);
                              _posted.notify_all();
                          }};
    core::Scope scope;
};

/// Matches a call that throws an error with `part` in its text.
inline auto failsWith(const std::string& part) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(part));
}

} // namespace korvane::test
