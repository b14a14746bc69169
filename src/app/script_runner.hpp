// Plays a timed script against a running game: each command when the driver's clock reaches
// its time, pointer verbs through the same hit test as the mouse, keys through the same
// handler as the keyboard.
#pragma once

#include <optional>
#include <string>

#include "app/script.hpp"
#include "engine/math.hpp"

namespace dawn {
class Engine;
}

namespace dawn::app {

class Frontend;

class ScriptRunner {
  public:
    // `file_name` names the script in reports ("script F line N: ...").
    ScriptRunner(std::string file_name, Frontend& frontend, Engine& engine, Script script);

    // Runs the commands due at `clock` and moves a drag in progress; false when `quit` ran or
    // a scripted key asked to quit.
    bool run_due(double clock);
    // Failed commands so far (each reported on standard error with its line).
    int errors() const { return errors_; }
    // Every command has run and no drag is held.
    bool finished() const;
    // Whether the script has a `quit` line (a headless run ends there).
    bool has_quit() const;

  private:
    struct Drag {
        Vec2 from, to;
        double start, seconds;
    };

    bool execute(const Command& c, double clock);
    void click(const Command& c);
    void move_drag(double clock);
    void fail(const Command& c, const std::string& what);
    void note(const Command& c, const std::string& what) const;

    std::string file_name_;
    Frontend& frontend_;
    Engine& engine_;
    Script script_;
    size_t next_ = 0;
    int errors_ = 0;
    bool key_release_pending_ = false;
    std::string key_release_pending_name_;
    std::optional<Drag> drag_;
};

}  // namespace dawn::app
