/*
 * Runs jobs on a fixed set of threads and brings them back through the inbox, where their
 * completions run. A job is adopted by its owner's scope, queued, taken by a thread, worked and
 * posted; without threads the inbox runs the work too. The mutex guards the queue, the unfinished
 * count and the closing flag. The undelivered count has no lock, as it belongs to the thread that
 * submits and delivers.
 */
#include "platform/Workers.hpp"

#include "core/Scope.hpp"
#include "platform/Inbox.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace korvane::platform {

/// A job goes to a worker and back through the inbox, so that what it captured is freed on the main thread.
class Workers::Job final : public IJob, public core::Cancellable, public std::enable_shared_from_this<Job> {
public:
    Job(Inbox& inbox, std::function<void(IJob&)> work, std::function<void()> done)
        : _inbox(inbox), _work(std::move(work)), _done(std::move(done)) {}

    bool cancelled() const override { return _cancelled; }

    void report(std::function<void()> report) override {
        _inbox.post([self = shared_from_this(), report = std::move(report)] {
            // Asked at delivery, not at posting, so an owner that ended in between hears nothing.
            if (self->active()) {
                report();
            }
        });
    }

    void work() {
        if (!_cancelled) {
            _work(*this);
        }
    }

    void finish() {
        if (active()) {
            _done();
        }
    }

private:
    void onCancel() override { _cancelled = true; }

    Inbox& _inbox;
    std::function<void(IJob&)> _work;
    std::function<void()> _done;
    std::atomic<bool> _cancelled = false;
};

class Workers::Pool {
public:
    Pool(Inbox& inbox, unsigned threadCount) : inbox(inbox) {
        while (_threads.size() < threadCount) {
            _threads.emplace_back([this] { serve(); });
        }
    }

    ~Pool() {
        {
            // With the lock, no thread can miss the notice between testing the flag and falling
            // asleep.
            const std::scoped_lock lock(_mutex);
            _closing = true;
        }
        _jobQueued.notify_all();
    }

    void start(std::shared_ptr<Job> job) {
        ++undelivered;
        if (_threads.empty()) {
            return inbox.post([this, job] { perform(job); });
        }
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(job));
        ++_unfinished;
        _jobQueued.notify_one();
    }

    void waitForThreads() {
        std::unique_lock lock(_mutex);
        _jobFinished.wait(lock, [this] { return _unfinished == 0; });
    }

    Inbox& inbox;
    std::size_t undelivered = 0;

private:
    void serve() {
        while (auto job = take()) {
            perform(std::move(job));
            const std::scoped_lock lock(_mutex);
            // Lowered only after `perform` has posted, so once `waitForThreads` returns, the
            // completions are in the inbox.
            --_unfinished;
            _jobFinished.notify_all();
        }
    }

    std::shared_ptr<Job> take() {
        std::unique_lock lock(_mutex);
        _jobQueued.wait(lock, [this] { return _closing || !_queue.empty(); });
        // Tested before the queue, so jobs still waiting at the end are dropped.
        if (_closing) {
            return nullptr;
        }
        auto job = std::move(_queue.front());
        _queue.pop_front();
        return job;
    }

    void perform(std::shared_ptr<Job> job) {
        job->work();
        inbox.post([this, job = std::move(job)] {
            // Lowered first, so the count stays right even if the completion throws.
            --undelivered;
            job->finish();
        });
    }

    std::mutex _mutex;
    std::condition_variable _jobQueued;
    std::condition_variable _jobFinished;
    std::deque<std::shared_ptr<Job>> _queue;
    std::size_t _unfinished = 0;
    bool _closing = false;
    // Declared last and so destroyed first: the threads join while the mutex, conditions and queue
    // they use still exist.
    std::vector<std::jthread> _threads;
};

Workers::Workers(Inbox& inbox, unsigned threadCount) : _pool(std::make_unique<Pool>(inbox, threadCount)) {}

Workers::~Workers() = default;

bool Workers::busy() const {
    return _pool->undelivered > 0;
}

void Workers::finishAll() {
    // Without threads a job takes two rounds: the first delivery works it and posts its
    // completion, the second runs that. A completion that submits a job adds further rounds.
    while (busy()) {
        _pool->waitForThreads();
        _pool->inbox.deliver();
    }
}

void Workers::submit(core::Scope& owner, std::function<void(IJob&)> work, std::function<void()> done) {
    auto job = std::make_shared<Job>(_pool->inbox, std::move(work), std::move(done));
    owner.adopt(job);
    _pool->start(std::move(job));
}

} // namespace korvane::platform
