#include "engine/sequence.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dawn {

namespace {
// A frame's game time accumulates float frame times; allow for their rounding so that
// wait(0.3) at 0.1 s frames ends on the third frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

bool Sequence::await_suspend(Handle awaiting) {
    Handle child = release();
    child.promise().runner = awaiting.promise().runner;
    child.promise().parent = awaiting;
    awaiting.promise().child = child;
    child.resume();
    if (child.done()) {
        // Finished without waiting: go on at once.
        awaiting.promise().child = {};
        auto error = child.promise().error;
        child.destroy();
        if (error) std::rethrow_exception(error);
        return false;
    }
    return true;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.resume_at = (p.runner ? p.runner->now() : 0.0) + static_cast<double>(seconds);
    p.resume_frame = (p.runner ? p.runner->frame() : 0) + 1;  // never the same frame
}

void WaitFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.resume_at = 0;
    p.resume_frame = (p.runner ? p.runner->frame() : 0) + 1;
}

SequenceRunner::~SequenceRunner() { stop_all(); }

Sequence::Handle SequenceRunner::innermost(Sequence::Handle root) {
    while (root.promise().child) root = root.promise().child;
    return root;
}

void SequenceRunner::destroy_chain(Sequence::Handle root) {
    // Destroy from the innermost outward so no frame outlives its awaiting parent.
    std::vector<Sequence::Handle> chain;
    for (auto h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

void SequenceRunner::start(Component* owner, Sequence sequence) {
    if (!sequence.valid()) return;
    auto h = sequence.release();
    h.promise().runner = this;
    entries_.push_back({owner, h});
    run(h, true);
}

SequenceRunner::Entry* SequenceRunner::entry_of(Sequence::Handle root) {
    for (auto& e : entries_)
        if (e.root == root) return &e;
    return nullptr;
}

void SequenceRunner::compact() {
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

void SequenceRunner::run(Sequence::Handle root, bool first) {
    entry_of(root)->running = true;
    ++depth_;
    bool finished = false;
    std::string error;
    try {
        if (first) {
            root.resume();
            finished = root.done();
            if (finished && root.promise().error) std::rethrow_exception(root.promise().error);
        } else {
            finished = step(root);
        }
    } catch (const std::exception& e) {
        finished = true;
        error = e.what();
    } catch (...) {
        finished = true;
        error = "unknown error";
    }
    --depth_;
    // The vector may have grown during the step: look the entry up again.
    Entry* e = entry_of(root);
    e->running = false;
    if (!error.empty() && report_error) report_error(report_context, error.c_str());
    if (finished || e->cancelled) {
        destroy_chain(root);
        e->root = {};
    }
    compact();
}

bool SequenceRunner::due(Sequence::Handle h) const {
    const auto& p = h.promise();
    if (frame() < p.resume_frame) return false;
    return now() + kTimeSlack >= p.resume_at;
}

bool SequenceRunner::step(Sequence::Handle root) {
    auto h = innermost(root);
    if (!due(h)) return false;
    h.resume();
    // Unwind finished sub-sequences: each parent goes on where it awaited.
    while (h.done()) {
        auto error = h.promise().error;
        auto parent = h.promise().parent;
        if (!parent) {
            if (error) std::rethrow_exception(error);
            return true;
        }
        parent.promise().child = {};
        h.destroy();
        if (error) std::rethrow_exception(error);
        h = parent;
        h.resume();
    }
    return false;
}

void SequenceRunner::resume_due() {
    // Only the sequences present now; those started during the pass wait for the next frame.
    due_now_.clear();  // kept between frames, so a steady frame allocates nothing
    for (const auto& e : entries_)
        if (e.root && !e.cancelled) due_now_.push_back(e.root);
    for (size_t i = 0; i < due_now_.size(); ++i) {
        Sequence::Handle root = due_now_[i];
        Entry* e = entry_of(root);
        if (!e || e->cancelled) continue;  // stopped by an earlier one in this pass
        run(root, false);
    }
    compact();
}

template <class Pred>
void SequenceRunner::stop_if(Pred pred) {
    for (auto& e : entries_) {
        if (!e.root || !pred(e)) continue;
        if (e.running) {
            e.cancelled = true;  // ends when it next suspends
        } else {
            destroy_chain(e.root);
            e.root = {};
        }
    }
    compact();
}

void SequenceRunner::stop_for(const Component* owner) {
    stop_if([owner](const Entry& e) { return e.owner == owner; });
}

void SequenceRunner::stop_all() {
    stop_if([](const Entry&) { return true; });
}

size_t SequenceRunner::running() const {
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.root && !e.cancelled) ++n;
    return n;
}

}  // namespace dawn
