// Hands work from other threads to the main thread, which runs it at the start of a frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace dawn {

class MainThreadQueue {
  public:
    // Safe from any thread.
    void post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Main thread only: runs what was posted before the call, in order.
    void drain() {
        {
            std::lock_guard lock(mutex_);
            running_.swap(tasks_);
        }
        for (auto& t : running_) t();
        running_.clear();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return tasks_.empty();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<std::function<void()>> running_;
};

}  // namespace dawn
