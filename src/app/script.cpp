#include "app/script.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/key_input.hpp"
#include "engine/format.hpp"

namespace dawn::app {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the next blank-separated word.
std::string_view next_word(std::string_view& rest) {
    rest = trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    return word;
}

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
                                                              {"quit", Verb::quit}};
    for (auto& [name, verb] : verbs)
        if (name == w) {
            out = verb;
            return true;
        }
    return false;
}

}  // namespace

Script parse_script(std::string_view text, std::string_view file_name, const Registry& registry) {
    Script script;
    int line_no = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++line_no;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view rest = trim(line);
        if (rest.empty()) continue;

        auto fail = [&](const std::string& what) {
            script.errors.push_back("script " + std::string(file_name) + " line " + std::to_string(line_no) +
                                    ": " + what);
        };
        Command c;
        c.line = line_no;
        std::string_view at = next_word(rest);
        double t;
        if (!parse_decimal(at, t) || t < 0 || !std::isfinite(t)) {
            fail("expected a time in seconds first, got \"" + std::string(at) + "\"");
            continue;
        }
        c.at = t;
        std::string_view verb = next_word(rest);
        if (verb.empty()) {
            fail("expected a verb after the time");
            continue;
        }
        if (!parse_verb(verb, c.verb)) {
            fail("unknown verb \"" + std::string(verb) +
                 "\" (expected call, click, tap, drag, joystick, key, screenshot, texts, controls or quit)");
            continue;
        }
        bool ok = true;
        switch (c.verb) {
            case Verb::call: {
                c.type = std::string(next_word(rest));
                c.operation = std::string(next_word(rest));
                if (c.type.empty() || c.operation.empty()) {
                    fail("call expects TYPE OPERATION [ARG]");
                    ok = false;
                    break;
                }
                if (!registry.has_type(c.type)) {
                    fail("unknown type \"" + c.type + "\"");
                    ok = false;
                    break;
                }
                const Operation* op = registry.find(c.type, c.operation);
                if (!op) {
                    fail("unknown operation \"" + c.operation + "\" of " + c.type);
                    ok = false;
                    break;
                }
                std::string error;
                if (op->kind != ArgKind::none && rest.empty()) {
                    fail(c.type + "." + c.operation + " expects " + arg_kind_name(op->kind));
                    ok = false;
                } else if (!parse_arg(op->kind, rest, c.arg, error)) {
                    fail(c.type + "." + c.operation + " " + error);
                    ok = false;
                }
                break;
            }
            case Verb::click:
            case Verb::key:
            case Verb::screenshot:
            case Verb::texts:
            case Verb::controls:
                c.name = std::string(rest);
                if (c.name.empty()) {
                    fail(std::string(verb) + (c.verb == Verb::click ? " expects NAME"
                                              : c.verb == Verb::key ? " expects a key name"
                                                                    : " expects FILE"));
                    ok = false;
                } else if (c.verb == Verb::key && !is_known_key(c.name)) {
                    fail("unknown key \"" + c.name + "\"");
                    ok = false;
                }
                break;
            case Verb::tap:
            case Verb::drag: {
                // Points of the 1920 x 1080 logical screen; a drag also takes its seconds.
                const int count = c.verb == Verb::tap ? 2 : 5;
                double n[5] = {};
                for (int i = 0; i < count && ok; ++i)
                    ok = parse_decimal(next_word(rest), n[i]) && std::fabs(n[i]) <= FLT_MAX;
                if (!ok || !rest.empty() || (c.verb == Verb::drag && !(n[4] >= 0))) {
                    fail(c.verb == Verb::tap ? "tap expects two numbers X Y"
                                             : "drag expects X0 Y0 X1 Y1 and a number of seconds");
                    ok = false;
                }
                c.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
                c.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
                c.seconds = n[4];
                break;
            }
            case Verb::joystick: {
                std::string_view h = next_word(rest), v = next_word(rest);
                double hv = 0, vv = 0;
                if (!parse_decimal(h, hv) || !parse_decimal(v, vv) || !rest.empty()) {
                    fail("joystick expects two numbers H V");
                    ok = false;
                } else if (!std::isfinite(hv) || !std::isfinite(vv)) {
                    fail("joystick expects finite numbers, got \"" + std::string(h) + " " + std::string(v) +
                         "\"");
                    ok = false;
                }
                // Within the float range; the stick makes a unit vector of anything longer.
                c.h = static_cast<float>(std::clamp(hv, -double(FLT_MAX), double(FLT_MAX)));
                c.v = static_cast<float>(std::clamp(vv, -double(FLT_MAX), double(FLT_MAX)));
                break;
            }
            case Verb::quit:
                if (!rest.empty()) {
                    fail("quit takes no argument");
                    ok = false;
                }
                break;
        }
        if (ok) script.commands.push_back(std::move(c));
    }
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const Command& a, const Command& b) { return a.at < b.at; });
    return script;
}

}  // namespace dawn::app
