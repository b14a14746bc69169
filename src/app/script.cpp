/*
 * Turns the text of a script into a list of timed commands and a list of error messages.
 * parse_script cuts the text into lines and hands each non-blank one to parse_line, which reads
 * the time and the verb and leaves the arguments to the parser for that verb. The pieces travel as
 * views into the caller's text: each step takes words off the front of the same `rest`, so the
 * order of reading is the order on the line. A parser that refuses a line reports it through
 * LineErrors, and reading goes on with the next line.
 */
#include "app/script.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/key_input.hpp"
#include "engine/format.hpp"

namespace dawn::app {

namespace {

// Returns a view into the same characters, empty when there are only blanks. The '\r' is there for
// files with CRLF line ends, since the lines are split at '\n' alone.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the next blank-separated word.
std::string_view next_word(std::string_view& rest) {
    rest = trim(rest);
    // With no blank left `end` is npos: the word is all of `rest`, and `rest` becomes empty.
    // Otherwise `rest` comes back trimmed, so callers can test rest.empty() for "nothing more on
    // the line". "tap  10 20" gives "tap" and leaves "10 20".
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    return word;
}

// The match is exact, case included, and `out` is untouched when nothing matches. A new verb needs
// an entry here, a case in parse_arguments and a place in parse_line's message.
bool parse_verb(std::string_view w, Verb& out) {
    static const std::pair<std::string_view, Verb> verbs[] = {{"call", Verb::call},
                                                              {"click", Verb::click},
                                                              {"tap", Verb::tap},
                                                              {"drag", Verb::drag},
                                                              {"joystick", Verb::joystick},
                                                              {"key", Verb::key},
                                                              {"screenshot", Verb::screenshot},
                                                              {"texts", Verb::texts},
                                                              {"controls", Verb::controls},
                                                              {"boxes", Verb::boxes},
                                                              {"quit", Verb::quit}};
    for (auto& [name, verb] : verbs)
        if (name == w) {
            out = verb;
            return true;
        }
    return false;
}

// Where a bad line is reported: "script F line N: " and what is wrong.
class LineErrors {
  public:
    LineErrors(std::vector<std::string>& errors, std::string_view file_name, int line_no)
        : errors_(errors),
          prefix_("script " + std::string(file_name) + " line " + std::to_string(line_no) + ": ") {}
    void fail(const std::string& what) const { errors_.push_back(prefix_ + what); }

  private:
    // A reference to the script's own list, so a LineErrors must not outlive that Script. It is
    // also why the const fail() can append.
    std::vector<std::string>& errors_;
    std::string prefix_;
};

// call TYPE OPERATION [ARG]: the operation must be registered, its argument of its kind.
bool parse_call(Command& c, std::string_view rest, const Registry& registry, const LineErrors& e) {
    c.type = std::string(next_word(rest));
    c.operation = std::string(next_word(rest));
    if (c.type.empty() || c.operation.empty()) {
        e.fail("call expects TYPE OPERATION [ARG]");
        return false;
    }
    // The type is looked up before the operation so that a misspelt type gets its own message.
    if (!registry.has_type(c.type)) {
        e.fail("unknown type \"" + c.type + "\"");
        return false;
    }
    const Operation* op = registry.find(c.type, c.operation);
    if (!op) {
        e.fail("unknown operation \"" + c.operation + "\" of " + c.type);
        return false;
    }
    std::string error;
    // Tested before parse_arg so that a missing argument is answered with the kind expected. What
    // remains of the line goes to parse_arg whole, blanks included, and for the kind none as well.
    if (op->kind != ArgKind::none && rest.empty()) {
        e.fail(c.type + "." + c.operation + " expects " + arg_kind_name(op->kind));
        return false;
    }
    if (!parse_arg(op->kind, rest, c.arg, error)) {
        e.fail(c.type + "." + c.operation + " " + error);
        return false;
    }
    return true;
}

// click NAME, key NAME, screenshot FILE, texts FILE, controls FILE, boxes FILE: the rest of the
// line.
bool parse_named(Command& c, std::string_view verb, std::string_view rest, const LineErrors& e) {
    // The whole rest is one name, so it may hold blanks: "1 click New Game" looks for "New Game",
    // without quotes.
    c.name = std::string(rest);
    if (c.name.empty()) {
        e.fail(std::string(verb) + (c.verb == Verb::click ? " expects NAME"
                                    : c.verb == Verb::key ? " expects a key name"
                                                          : " expects FILE"));
        return false;
    }
    if (c.verb == Verb::key && !is_known_key(c.name)) {
        e.fail("unknown key \"" + c.name + "\"");
        return false;
    }
    return true;
}

// tap X Y and drag X0 Y0 X1 Y1 S: points of the 1920 x 1080 logical screen, a drag's seconds.
bool parse_points(Command& c, std::string_view rest, const LineErrors& e) {
    // The verb must already be set in `c`: it decides how many numbers are read and which message
    // is given.
    const int count = c.verb == Verb::tap ? 2 : 5;
    double n[5] = {};
    bool ok = true;
    // The bound keeps the casts to float below in range; it also refuses infinity and NaN, for
    // which the comparison is false. 1e39 is a fine double but is refused here.
    for (int i = 0; i < count && ok; ++i)
        ok = parse_decimal(next_word(rest), n[i]) && std::fabs(n[i]) <= FLT_MAX;
    if (!ok || !rest.empty() || (c.verb == Verb::drag && !(n[4] >= 0))) {
        e.fail(c.verb == Verb::tap ? "tap expects two numbers X Y"
                                   : "drag expects X0 Y0 X1 Y1 and a number of seconds");
        return false;
    }
    c.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
    // For a tap these numbers were never read and are still 0, so `to` is the origin and `seconds`
    // is 0.
    c.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
    c.seconds = n[4];
    return true;
}

// joystick H V: two finite numbers.
bool parse_joystick(Command& c, std::string_view rest, const LineErrors& e) {
    std::string_view h = next_word(rest), v = next_word(rest);
    double hv = 0, vv = 0;
    if (!parse_decimal(h, hv) || !parse_decimal(v, vv) || !rest.empty()) {
        e.fail("joystick expects two numbers H V");
        return false;
    }
    if (!std::isfinite(hv) || !std::isfinite(vv)) {
        e.fail("joystick expects finite numbers, got \"" + std::string(h) + " " + std::string(v) + "\"");
        return false;
    }
    // Within the float range; the stick makes a unit vector of anything longer.
    c.h = static_cast<float>(std::clamp(hv, -double(FLT_MAX), double(FLT_MAX)));
    // Casting a double beyond the float range is undefined, so 1e300 becomes FLT_MAX first. Unlike
    // a point, a large finite value is accepted here.
    c.v = static_cast<float>(std::clamp(vv, -double(FLT_MAX), double(FLT_MAX)));
    return true;
}

bool parse_quit(std::string_view rest, const LineErrors& e) {
    if (rest.empty()) return true;
    e.fail("quit takes no argument");
    return false;
}

// What follows the verb, by verb.
bool parse_arguments(Command& c, std::string_view verb, std::string_view rest, const Registry& registry,
                     const LineErrors& e) {
    switch (c.verb) {
        case Verb::call: return parse_call(c, rest, registry, e);
        case Verb::click:
        case Verb::key:
        case Verb::screenshot:
        case Verb::texts:
        case Verb::controls:
        case Verb::boxes: return parse_named(c, verb, rest, e);
        case Verb::tap:
        case Verb::drag: return parse_points(c, rest, e);
        case Verb::joystick: return parse_joystick(c, rest, e);
        case Verb::quit: return parse_quit(rest, e);
    }
    // Reached only by a verb without a case above; its line would be dropped with no message.
    return false;
}

// One line without its comment, not blank: "AT VERB ARGS". Nothing when it is bad (reported).
std::optional<Command> parse_line(std::string_view rest, int line_no, const Registry& registry,
                                  const LineErrors& e) {
    Command c;
    c.line = line_no;
    std::string_view at = next_word(rest);
    double t;
    // `t` has no initial value and is read only once parse_decimal has succeeded, so that test
    // must stay first.
    if (!parse_decimal(at, t) || t < 0 || !std::isfinite(t)) {
        e.fail("expected a time in seconds first, got \"" + std::string(at) + "\"");
        return std::nullopt;
    }
    c.at = t;
    std::string_view verb = next_word(rest);
    if (verb.empty()) {
        e.fail("expected a verb after the time");
        return std::nullopt;
    }
    if (!parse_verb(verb, c.verb)) {
        e.fail("unknown verb \"" + std::string(verb) +
               "\" (expected call, click, tap, drag, joystick, key, screenshot, texts, controls, boxes or "
               "quit)");
        return std::nullopt;
    }
    if (!parse_arguments(c, verb, rest, registry, e)) return std::nullopt;
    return c;
}

}  // namespace

// Good commands are kept even when other lines fail, so a caller must look at `errors` before
// trusting that `commands` is the whole script.
Script parse_script(std::string_view text, std::string_view file_name, const Registry& registry) {
    Script script;
    // Editors on some systems begin a UTF-8 file with a byte-order mark: it is no part of line 1.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int line_no = 0;
    size_t pos = 0;
    // `<=` lets the text after the last '\n' count as a line, even an empty one; moving to size()
    // + 1 ends the loop. For "a\nb", `pos` goes 0, 2, 4.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++line_no;
        // Looked for before the comment is cut off, so a NUL inside a comment is refused too. The
        // column counts bytes from 1.
        if (size_t nul = line.find('\0'); nul != std::string_view::npos) {
            // Text never holds one; what follows it would be cut off where the line is printed.
            LineErrors(script.errors, file_name, line_no)
                .fail("a NUL byte at column " + std::to_string(nul + 1) + " (a script is text)");
            continue;
        }
        // A '#' starts a comment wherever it stands, so no argument can contain one: "2 click A#1"
        // clicks "A".
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view rest = trim(line);
        if (rest.empty()) continue;
        const LineErrors errors(script.errors, file_name, line_no);
        if (std::optional<Command> c = parse_line(rest, line_no, registry, errors))
            script.commands.push_back(std::move(*c));
    }
    // Lines may be written in any order of time. The sort is stable, so commands with the same
    // time keep their order in the file.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const Command& a, const Command& b) { return a.at < b.at; });
    return script;
}

}  // namespace dawn::app
