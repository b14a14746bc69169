// Jobs spread over worker threads, each job with its own engine. Results land in the slot of
// their job, so the report reads them in job order whatever thread ran them.
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace dawn::sim {

// A progress bar on standard error, redrawn at most ten times a second; none when standard
// error is no terminal (a log file would fill with redraws).
class Progress {
  public:
    Progress(std::string label, size_t total)
        : label_(std::move(label)), total_(total), shown_(isatty(STDERR_FILENO)) {}
    void done_one() {
        size_t n = ++done_;
        if (!shown_) return;
        auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(mutex_);
        if (n < total_ && now - drawn_ < std::chrono::milliseconds(100)) return;
        drawn_ = now;
        const int width = 30, filled = int(width * n / (total_ ? total_ : 1));
        std::fprintf(stderr, "\r%s [%s%s] %zu/%zu", label_.c_str(), std::string(size_t(filled), '#').c_str(),
                     std::string(size_t(width - filled), '.').c_str(), n, total_);
        if (n == total_) std::fprintf(stderr, "\n");
    }

  private:
    std::string label_;
    size_t total_;
    bool shown_;
    std::atomic<size_t> done_{0};
    std::mutex mutex_;
    std::chrono::steady_clock::time_point drawn_{};
};

// A job that failed, named by its label and number ("runs job 3 of 8: ...").
struct JobFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs job(i) for every i below `count` on `workers` threads and returns the results in order.
// The first job to throw stops the others taking new jobs, and its error comes back as
// JobFailed naming that job (its seed follows from its number).
template <class Result>
std::vector<Result> run_jobs(size_t count, int workers, const std::string& label,
                             const std::function<Result(size_t)>& job) {
    std::vector<Result> results(count);
    std::atomic<size_t> next{0};
    Progress progress(label, count);
    std::mutex failure_mutex;
    std::string failure;
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                results[i] = job(i);
            } catch (const std::exception& error) {
                std::lock_guard lock(failure_mutex);
                if (failure.empty())
                    failure = label + " job " + std::to_string(i + 1) + " of " + std::to_string(count) +
                              ": " + error.what();
                next = count;
                return;
            }
            progress.done_one();
        }
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers && size_t(w) < count; ++w) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    if (!failure.empty()) throw JobFailed(failure);
    return results;
}

}  // namespace dawn::sim
