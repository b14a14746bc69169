// Work done beside the frames: on a thread of its own where the build has threads, or, where it
// has none (the web build), in slices on the main thread at the start of each frame. Either way
// jobs run one at a time, in due order (first given first among equals).
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace dawn {

class TaskRunner {
  public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    virtual ~TaskRunner() = default;

    // Runs job once now() has reached due. Jobs still waiting when the runner goes are dropped.
    virtual void at(Clock::time_point due, std::function<void()> job) = 0;
    // Returns once every job due by now() has run: after a manual clock moved, or before what
    // the jobs work on goes.
    virtual void settle() = 0;
    // Whether the jobs run on a thread of the runner's own.
    virtual bool threaded() const = 0;
};

// Whether this build runs tasks on threads.
bool build_has_threads();

// A runner on a thread when the build has threads, else in slices. A manual clock moves only
// by hand: the thread then waits for settle() instead of for the time.
std::unique_ptr<TaskRunner> make_task_runner(TaskRunner::Now now, bool manual_clock);
std::unique_ptr<TaskRunner> make_thread_runner(TaskRunner::Now now, bool manual_clock);
std::unique_ptr<TaskRunner> make_sliced_runner(TaskRunner::Now now);

// Main thread, once a frame (Engine::frame calls it first): every sliced runner runs the jobs
// due by its clock, for about `budget` in all, and at least one job each when one is due.
void run_task_slices(std::chrono::microseconds budget = std::chrono::milliseconds(4));

}  // namespace dawn
