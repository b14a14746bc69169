/*
 * Runs jobs once their due time has come, either on a worker thread or in slices on the main
 * thread. Both runners keep their jobs in a multimap sorted by due time, so the earliest is at the
 * front and jobs due at the same time run in the order they were added. The factories pick the
 * runner by whether the build has threads. A sliced runner makes progress only when settle() or
 * run_task_slices calls into it.
 */
#include "engine/task_runner.hpp"

#include <algorithm>
#include <map>
#include <vector>

#if !defined(DAWN_NO_THREADS)
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace dawn {

namespace {

using Jobs = std::multimap<TaskRunner::Clock::time_point, std::function<void()>>;

#if !defined(DAWN_NO_THREADS)
// One thread runs the jobs one at a time. mutex_ guards jobs_, busy_ and stopping_, and is
// released while a job runs, so a job may call at().
class ThreadRunner final : public TaskRunner {
  public:
    ThreadRunner(Now now, bool manual) : now_(std::move(now)), manual_(manual), thread_([this] { run(); }) {}
    // Waits for a running job to finish; jobs not yet begun are dropped.
    ~ThreadRunner() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void at(Clock::time_point due, std::function<void()> job) override {
        {
            std::lock_guard lock(mutex_);
            jobs_.emplace(due, std::move(job));
        }
        // The new job may be due before the one the thread is sleeping for, so the thread must
        // look at the front again.
        wake_.notify_all();
    }
    // Blocks until no job is running or due. A job must not call it on its own runner: busy_ stays
    // true until that job returns, so the wait would not end.
    void settle() override {
        std::unique_lock lock(mutex_);
        auto idle = [this] {
            // now_ is called with the mutex held, here and on the worker thread, so it must not
            // call back into the runner.
            return stopping_ || (!busy_ && (jobs_.empty() || jobs_.begin()->first > now_()));
        };
        if (idle()) return;  // most frames: nothing to wake the thread for
        wake_.notify_all();
        idle_.wait(lock, idle);
    }
    bool threaded() const override { return true; }

  private:
    void run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (jobs_.empty()) {
                wake_.wait(lock);
                continue;
            }
            auto first = jobs_.begin();
            if (first->first > now_()) {
                // A manual clock does not advance with real time, so no timeout would fit. The
                // thread sleeps until at(), settle() or the destructor wakes it.
                if (manual_)
                    wake_.wait(lock);
                else
                    wake_.wait_until(lock, first->first);
                continue;
            }
            std::function<void()> job = std::move(first->second);
            jobs_.erase(first);
            // Set before unlocking; otherwise settle() could find jobs_ empty and return while the
            // job still runs.
            busy_ = true;
            lock.unlock();
            job();
            job = nullptr;  // what it holds goes outside the lock too
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
        idle_.notify_all();
    }

    const Now now_;
    const bool manual_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // a job has run
    bool busy_ = false;             // a job is running
    Jobs jobs_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest exists
};
#endif

class SlicedRunner;
// The sliced runners alive; main thread only, like the runners themselves.
std::vector<SlicedRunner*>& sliced_runners() {
    static std::vector<SlicedRunner*> runners;
    return runners;
}

class SlicedRunner final : public TaskRunner {
  public:
    explicit SlicedRunner(Now now) : now_(std::move(now)) { sliced_runners().push_back(this); }
    ~SlicedRunner() override { std::erase(sliced_runners(), this); }
    void at(Clock::time_point due, std::function<void()> job) override { jobs_.emplace(due, std::move(job)); }
    void settle() override {
        while (run_one()) {
        }
    }
    bool threaded() const override { return false; }
    // Runs the first job if it is due; false when none is.
    bool run_one() {
        if (jobs_.empty() || jobs_.begin()->first > now_()) return false;
        // Taken out of the map before the call, because the job may add others. No member is
        // touched after job(), so when run_task_slices makes the call the job may even destroy
        // this runner.
        std::function<void()> job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        job();
        return true;
    }

  private:
    const Now now_;
    Jobs jobs_;
};

}  // namespace

bool build_has_threads() {
#if defined(DAWN_NO_THREADS)
    return false;
#else
    return true;
#endif
}

std::unique_ptr<TaskRunner> make_thread_runner(TaskRunner::Now now, bool manual_clock) {
#if defined(DAWN_NO_THREADS)
    (void)manual_clock;
    return make_sliced_runner(std::move(now));
#else
    return std::make_unique<ThreadRunner>(std::move(now), manual_clock);
#endif
}

std::unique_ptr<TaskRunner> make_sliced_runner(TaskRunner::Now now) {
    return std::make_unique<SlicedRunner>(std::move(now));
}

std::unique_ptr<TaskRunner> make_task_runner(TaskRunner::Now now, bool manual_clock) {
    if (build_has_threads()) return make_thread_runner(std::move(now), manual_clock);
    return make_sliced_runner(std::move(now));
}

// The budget is checked between jobs, so a long job overruns it. Each runner still alive may run
// one due job even when the time is spent: with 2 ms and a first job of 3 ms, the second runner
// still gets one.
void run_task_slices(std::chrono::microseconds budget) {
    const auto end = TaskRunner::Clock::now() + budget;
    // A job may make or end a runner: walk a copy, and skip the ones gone meanwhile.
    const std::vector<SlicedRunner*> runners = sliced_runners();
    for (SlicedRunner* runner : runners) {
        bool first = true;
        // The lookup must come first, since the pointer may dangle after an earlier job.
        while (std::find(sliced_runners().begin(), sliced_runners().end(), runner) !=
                   sliced_runners().end() &&
               (first || TaskRunner::Clock::now() < end) && runner->run_one())
            first = false;
    }
}

}  // namespace dawn
