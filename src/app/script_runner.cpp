/*
 * Plays a script's commands in step with the clock passed to run_due. The commands must be sorted
 * by time, because the loop stops at the first one not yet due and next_ only moves forward. A
 * call first deals with what earlier calls left open, a pressed key or a held drag, and then
 * executes what has come due. Input verbs act on the engine's Ui or the Frontend, while the output
 * verbs write files. A command that fails is reported and counted, and the run goes on.
 */
#include "app/script_runner.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/frontend.hpp"
#include "app/text_dump.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"

namespace dawn::app {

namespace {

bool write_text_file(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    out << text;
    // Closing flushes the buffered text, so a write that fails late, as on a full disk, shows in
    // the stream state tested next.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

ScriptRunner::ScriptRunner(std::string file_name, Frontend& frontend, Engine& engine, Script script)
    : file_name_(std::move(file_name)), frontend_(frontend), engine_(engine), script_(std::move(script)) {}

bool ScriptRunner::run_due(double clock) {
    // The release waits for the call after the press, so the game can see the key held in between.
    if (key_release_pending_) {
        frontend_.key(engine_, key_release_pending_name_, false);
        key_release_pending_ = false;
    }
    move_drag(clock);
    // The tolerance absorbs rounding: a clock summed from ten steps of 0.1 reads
    // 0.9999999999999999 and still runs a command at 1.0.
    while (next_ < script_.commands.size() && script_.commands[next_].at <= clock + 1e-9) {
        const Command& c = script_.commands[next_++];
        if (!execute(c, clock)) return false;
    }
    return true;
}

// A drag outlasts the command that began it, so reaching the end of the list is not enough.
bool ScriptRunner::finished() const { return next_ >= script_.commands.size() && !drag_; }

bool ScriptRunner::has_quit() const {
    return std::any_of(script_.commands.begin(), script_.commands.end(),
                       [](const Command& c) { return c.verb == Verb::quit; });
}

// Adds to errors(), unlike a bare note, which click uses when the control exists but cannot be
// pressed now.
void ScriptRunner::fail(const Command& c, const std::string& what) {
    note(c, what);
    ++errors_;
}

void ScriptRunner::note(const Command& c, const std::string& what) const {
    std::fprintf(stderr, "dawnrpg: script %s line %d: %s\n", file_name_.c_str(), c.line, what.c_str());
}

// A held press moves in a straight line, one step per frame, and lifts at its end.
void ScriptRunner::move_drag(double clock) {
    if (!drag_) return;
    // The share of the drag done: one started at 2.0 for 0.5 seconds is at 0.5 when the clock
    // reads 2.25. A duration of zero counts as complete, which also avoids the division.
    double t = drag_->seconds > 0 ? (clock - drag_->start) / drag_->seconds : 1.0;
    if (t >= 1 - 1e-9) {
        engine_.ui().pointer_move(drag_->to);
        engine_.ui().pointer_up(drag_->to);
        drag_.reset();
        return;
    }
    float f = static_cast<float>(std::max(t, 0.0));
    engine_.ui().pointer_move(drag_->from + (drag_->to - drag_->from) * f);
}

void ScriptRunner::click(const Command& c) {
    using Outcome = ClickResult::Outcome;
    ClickResult r = engine_.ui().click_named(c.name);
    switch (r.outcome) {
        case Outcome::pressed: break;
        case Outcome::no_control: {
            std::string close;
            for (const std::string& n : closest_control_names(engine_, c.name))
                close += (close.empty() ? "" : ", ") + n;
            fail(c, "no control named \"" + c.name + "\" in the current scene" +
                        (close.empty() ? std::string() : " (closest: " + close + ")"));
            break;
        }
        // As for a player: nothing happens; the run says why.
        case Outcome::hidden: note(c, "click " + c.name + ": not pressed, it is hidden"); break;
        case Outcome::not_interactable:
            note(c, "click " + c.name + ": not pressed, it is not interactable");
            break;
        case Outcome::covered:
            note(c, "click " + c.name + ": not pressed, covered by " + r.covered_by);
            break;
    }
}

bool ScriptRunner::execute(const Command& c, double clock) {
    switch (c.verb) {
        case Verb::call: {
            Component* target = engine_.find_by_type_name(c.type);
            const Operation* op = engine_.operations().find(c.type, c.operation);
            // The target is tested before the operation because invoke takes it by reference.
            if (!target) {
                fail(c, "no object of type " + c.type + " in the current scene");
            } else if (!op || !engine_.operations().invoke(*op, *target, c.arg)) {
                fail(c, "cannot call " + c.type + "." + c.operation);
            }
            return true;
        }
        case Verb::click: click(c); return true;
        case Verb::tap:
            engine_.ui().pointer_down(c.from);
            engine_.ui().pointer_up(c.from);
            return true;
        case Verb::drag:
            // Passing the old drag's end time makes its share 1, so the pointer goes to its end
            // point and lifts before the new press.
            if (drag_) move_drag(drag_->start + drag_->seconds);  // a new press ends the last
            engine_.ui().pointer_down(c.from);
            drag_ = Drag{c.from, c.to, clock, c.seconds};
            // A drag of zero seconds lifts here at once; a longer one stays at its start point
            // until a later call.
            move_drag(clock);
            return true;
        case Verb::joystick: engine_.ui().set_scripted_axes({c.h, c.v}); return true;
        case Verb::key:
            if (!frontend_.key(engine_, c.name, true)) return false;
            key_release_pending_ = true;
            key_release_pending_name_ = c.name;
            return true;
        case Verb::screenshot: {
            // Draws afresh so that the picture includes the effects of commands executed earlier
            // in this same call.
            frontend_.render(engine_);
            std::string error;
            if (!frontend_.save_png(c.name, error)) fail(c, "screenshot failed: " + error);
            return true;
        }
        case Verb::texts:
        case Verb::controls:
        case Verb::boxes: {
            std::string error;
            std::string text = c.verb == Verb::texts      ? dump_texts(engine_)
                               : c.verb == Verb::controls ? dump_controls(engine_)
                                                          : frontend_.dump_boxes(engine_);
            if (!write_text_file(c.name, text, error)) fail(c, error);
            return true;
        }
        case Verb::quit: return false;
    }
    return true;
}

}  // namespace dawn::app
