// Timed input scripts: one command per line, "AT VERB ARGS", AT in seconds of the driver's
// clock; '#' starts a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/registry.hpp"

namespace dawn::app {

enum class Verb { call, click, tap, drag, joystick, key, screenshot, texts, controls, boxes, quit };

struct Command {
    double at = 0;
    int line = 0;
    Verb verb = Verb::quit;
    std::string type, operation;  // call
    OpArg arg;                    // call, parsed to the operation's kind
    std::string name;             // click, key, and the file of screenshot, texts, controls, boxes
    float h = 0, v = 0;           // joystick
    Vec2 from, to;                // tap (from), drag (from, to) in logical pixels
    double seconds = 0;           // drag
};

struct Script {
    std::vector<Command> commands;    // in time order (stable for equal times)
    std::vector<std::string> errors;  // "script F line N: ...", one per bad line
};

// Reads and checks a script against the registered operations. Bad lines are reported and
// left out; the rest still runs.
Script parse_script(std::string_view text, std::string_view file_name, const Registry& registry);

}  // namespace dawn::app
