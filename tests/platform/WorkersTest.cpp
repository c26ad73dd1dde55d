/*
 * Checks that jobs run by `Workers` deliver reports, results and errors through the inbox, in
 * order and on the thread that empties it. `finishAll` drives this to the end, and `heard` records
 * what arrived.
 */
#include "platform/Workers.hpp"

#include "platform/PlatformTest.hpp"

#include <latch>
#include <thread>

namespace korvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

struct WorkersTest : PlatformTest, testing::WithParamInterface<unsigned> {
    Workers workers{inbox, GetParam()};
    std::vector<std::string> heard;
};

// Without threads of its own and with three, the workers must behave alike.
INSTANTIATE_TEST_SUITE_P(Threads, WorkersTest, testing::Values(0U, 3U));

TEST_P(WorkersTest, ReportsAndResultsComeLaterInOrderOnTheMainThread) {
    const auto hear = [this, main = std::this_thread::get_id()](const std::string& what) {
        heard.push_back(std::this_thread::get_id() == main ? what : "on another thread");
    };
    const auto work = [hear](IJob& job) {
        job.report([hear] { hear("half"); });
        return std::string("whole");
    };
    workers.runJob(scope, work, [&](const Result<std::string>& first) {
        hear(first.value.value());
        // Started from within a completion, this job must also be covered by the running
        // `finishAll`.
        workers.run(
            scope, []() -> int { throw std::runtime_error("broken"); },
            [&](const Result<int>& second) { hear(second.value ? "a value" : second.error); });
    });
    EXPECT_TRUE(heard.empty());

    workers.finishAll();
    EXPECT_THAT(heard, ElementsAre("half", "whole", "broken"));
    EXPECT_FALSE(workers.busy());
}

TEST_P(WorkersTest, AnErrorInOneCompletionLeavesTheOthers) {
    const auto work = [] { return 1; };
    // The exception ends up in the log and must not stop the delivery of the next result.
    workers.run(scope, work, [](const auto&) { throw std::runtime_error("careless"); });
    workers.run(scope, work, [&](const auto&) { heard.emplace_back("second"); });
    workers.finishAll();
    EXPECT_THAT(heard, ElementsAre("second"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("careless")));
}

TEST_F(PlatformTest, ARunningJobLearnsThatItsOwnerEndedAndIsHeardNoMore) {
    // The job blocks on a latch that the test releases, so it needs a thread besides the test's.
    Workers workers(inbox, 1);
    std::latch running(1);
    std::latch ownerEnded(1);
    bool sawCancellation = false;
    core::Scope owner;
    const auto work = [&](IJob& job) {
        // Posted while the owner still lives, but not yet delivered when it ends, so it must be
        // dropped.
        job.report([] { ADD_FAILURE() << "reported"; });
        running.count_down();
        ownerEnded.wait();
        return sawCancellation = job.cancelled();
    };
    workers.runJob(owner, work, [](const auto&) { ADD_FAILURE() << "completed"; });

    running.wait();
    owner.clear();
    ownerEnded.count_down();
    workers.finishAll();
    EXPECT_TRUE(sawCancellation);
}

} // namespace
} // namespace korvane::test
