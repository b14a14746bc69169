// Timed sequences: C++20 coroutines that wait in scaled game time.
//
//   Sequence blink(Label& l) { l.set_text("a"); co_await wait(0.3f); l.set_text("b"); }
//   start_sequence(blink(label));   // runs at once up to the first wait
//
// A sequence is resumed once per frame after update. wait(s) ends on the first frame at
// which s seconds of scaled game time have passed since it began; next_frame() ends on the
// next frame. A sequence may await another sequence, which then runs in its place.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/coroutine.hpp"

namespace dawn {

class SequenceRunner;
class Component;

class Sequence {
  public:
    struct promise_type {
        double resume_at = 0;                        // game time at which a timed wait ends
        long long resume_frame = -1;                 // frame at which a frame wait ends
        std::coroutine_handle<promise_type> child;   // awaited sub-sequence, if any
        std::coroutine_handle<promise_type> parent;  // the sequence awaiting this one
        SequenceRunner* runner = nullptr;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return bool(handle_); }

    // Awaiting a sequence runs it at once up to its first wait; the awaiting sequence goes on
    // when it has finished.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitFrame next_frame() { return {}; }

// Owns the running sequences of one engine and resumes them once per frame.
class SequenceRunner {
  public:
    // The clock source: the engine's game time and frame counter.
    SequenceRunner(const double* game_time, const long long* frame) : time_(game_time), frame_(frame) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    void start(Component* owner, Sequence sequence);
    void stop_for(const Component* owner);
    void stop_all();
    // Resumes every sequence whose wait has ended. Sequences started during this pass wait
    // for the next one.
    void resume_due();
    size_t running() const;

    double now() const { return *time_; }
    long long frame() const { return *frame_; }

    // Errors thrown inside sequences are reported here (set by the engine to its log).
    void (*report_error)(void* context, const char* what) = nullptr;
    void* report_context = nullptr;

  private:
    struct Entry {
        const Component* owner;
        Sequence::Handle root;   // the started sequence; destroyed when the entry ends
        bool cancelled = false;  // stopped while running: destroyed once it suspends
        bool running = false;    // being resumed now: its frames must not be destroyed yet
    };
    // Resumes the innermost awaited sequence; true when the whole chain has finished.
    bool step(Sequence::Handle root);
    bool due(Sequence::Handle innermost) const;
    static Sequence::Handle innermost(Sequence::Handle root);
    static void destroy_chain(Sequence::Handle root);
    Entry* entry_of(Sequence::Handle root);
    // Resumes one entry (first step or a due one) and ends it when finished or cancelled.
    void run(Sequence::Handle root, bool first);
    void compact();
    template <class Pred>
    void stop_if(Pred pred);

    const double* time_;
    const long long* frame_;
    std::vector<Entry> entries_;
    std::vector<Sequence::Handle> due_now_;
    int depth_ = 0;  // nesting of run(); entries are compacted only at depth 0
};

}  // namespace dawn
