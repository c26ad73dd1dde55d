#pragma once

#include "platform/Result.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace korvane::core {
class Scope;
}

namespace korvane::platform {

class Inbox;

/// What long work can ask and tell while it runs.
class IJob {
public:
    virtual ~IJob() = default;

    /// The owner has ended, so nobody waits for the result any more.
    virtual bool cancelled() const = 0;
    /// Runs `report` on the main thread before the job's completion, unless the owner has ended by then.
    virtual void report(std::function<void()> report) = 0;
};

/// Runs work off the main thread and hands its result back on it, through the inbox.
class Workers {
public:
    /// With no threads, each job runs inside a later `Inbox::deliver`, which makes a run repeatable.
    Workers(Inbox& inbox, unsigned threadCount);
    /// Waits for the running jobs and drops the others. The inbox must not be delivered afterwards.
    ~Workers();

    /// Calls `work()` elsewhere and later `done(Result<T>)` here, unless `owner` has ended by then. Both must be
    /// copyable. `work` can outlive its owner, so it captures only values and the device.
    template <typename Work, typename Done>
    void run(core::Scope& owner, Work work, Done done) {
        runJob(
            owner, [work = std::move(work)](IJob&) mutable { return work(); }, std::move(done));
    }

    /// As `run`, for a `work(IJob&)` that reports progress or can stop early.
    template <typename Work, typename Done>
    void runJob(core::Scope& owner, Work work, Done done) {
        auto result = std::make_shared<Result<std::invoke_result_t<Work&, IJob&>>>();
        auto attempt = [result, work = std::move(work)](IJob& job) mutable {
            try {
                result->value = work(job);
            } catch (const std::system_error& error) {
                result->error = error.what();
                result->cause = error.code();
            } catch (const std::exception& error) {
                result->error = error.what();
            }
        };
        submit(owner, std::move(attempt), [result, done = std::move(done)]() mutable { done(std::move(*result)); });
    }

    /// Whether a job has yet to be run or delivered.
    bool busy() const;

    /// Waits for every job and delivers the inbox, until the completions start no further job.
    void finishAll();

private:
    class Job;
    class Pool;

    void submit(core::Scope& owner, std::function<void(IJob&)> work, std::function<void()> done);

    std::unique_ptr<Pool> _pool;
};

} // namespace korvane::platform
