/*
 * Reads the argument list into an Options in one pass from left to right. An option with a value
 * takes the argument after it, and the numeric ones go through a read_ helper that checks form and
 * range. The first bad argument ends the pass with nullopt and a message in error, so the caller
 * gets a complete Options or none.
 */
#include "app/options.hpp"

#include <charconv>

#include "engine/format.hpp"
#include "engine/time.hpp"

namespace dawn::app {

std::string usage_text() {
    // The --run-for limit comes from the constant that read_run_for checks, so the two agree;
    // option names and the other figures are plain text, kept in step by hand.
    return "usage: dawnrpg [options]\n"
           "  --headless          no window, no audio device; frames advance as fast as the CPU allows\n"
           "  --data-dir DIR      per-user data directory (the save file lives there)\n"
           "  --seed N            seed of the random generator\n"
           "  --frame-time S      frame time in real seconds in headless mode (default 1/60)\n"
           "  --run-for S         stop after S seconds of the driver's clock and exit 0\n"
           "                      (more than 0, at most " +
           int_text(static_cast<long long>(kMaxRunFor)) +
           ")\n"
           "  --script FILE       timed input script: lines of \"AT VERB ARGS\"\n"
           "  --log FILE          append the debug log to FILE\n"
           "  --verbose           the debug log on standard error too (else only its errors)\n"
           "  --fullscreen        start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --developer         the F9 developer panel in the battle scene\n"
           "  --touch-layout      controls laid out for thumbs, as on a phone's screen\n"
           "  --help, --version\n"
           "script verbs: call TYPE OPERATION [ARG] | click NAME | tap X Y | drag X0 Y0 X1 Y1 S |\n"
           "              joystick H V | key NAME | screenshot FILE | texts FILE | controls FILE | quit\n";
}

namespace {

// A finite number above zero: parse_decimal takes no "nan" or "inf", and one too large to
// hold comes out infinite, which the callers' maximums refuse.
bool positive_seconds(const std::string& option, const std::string& text, double& out, std::string& error) {
    if (!parse_decimal(text, out) || !(out > 0)) {
        error = option + " needs a positive number of seconds, got \"" + text + "\"";
        return false;
    }
    return true;
}

bool read_seed(const std::string& text, std::uint64_t& seed, std::string& error) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops without an error at the first character it cannot use: "12x" reads as 12,
    // so the end is checked too. A minus sign, an empty text or a number past 64 bits sets ec.
    if (ec != std::errc() || p != text.data() + text.size()) {
        error = "--seed needs a whole number, got \"" + text + "\"";
        return false;
    }
    return true;
}

bool read_frame_time(const std::string& text, float& frame_time, std::string& error) {
    double v;
    if (!positive_seconds("--frame-time", text, v, error)) return false;
    // The limit is a float compared as a double, a hair under 0.0001, so a typed 0.0001 passes
    // while 0.00005 is refused.
    if (v < kMinFrameTime) {
        // The float the driver counts with: a smaller frame would barely move its clock.
        error = "--frame-time is at least " + float_text(kMinFrameTime) + " seconds, got \"" + text + "\"";
        return false;
    }
    if (v > Time::kMaxFrameTime) {
        // A longer frame would count less game time than the driver's clock.
        error =
            "--frame-time is at most " + float_text(Time::kMaxFrameTime) + " seconds, got \"" + text + "\"";
        return false;
    }
    frame_time = static_cast<float>(v);
    return true;
}

bool read_run_for(const std::string& text, double& run_for, std::string& error) {
    if (!positive_seconds("--run-for", text, run_for, error)) return false;
    // run_for already holds the number here, even one about to be refused, so a caller may use it
    // only after true. Exactly 1000000 passes.
    if (!(run_for <= kMaxRunFor)) {
        error = "--run-for is at most " + int_text(static_cast<long long>(kMaxRunFor)) + " seconds, got \"" +
                text + "\"";
        return false;
    }
    return true;
}

}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i past the value so the loop does not take it for an option. The next argument is
        // taken whatever it looks like: in "--log --verbose" the log file is named --verbose. The
        // reference a stays on the option, so the message names that.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--touch-layout") {
            o.touch_layout = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // The pass goes on, so a bad option after --help still gives an error instead of the
            // usage.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            auto* v = value("a directory");
            if (!v) return std::nullopt;
            // An empty data_dir stands for the platform's own directory, so an empty name let
            // through here would silently mean the default.
            if (v->empty()) {
                error = "--data-dir needs a directory, got an empty name";
                return std::nullopt;
            }
            o.data_dir = *v;
        } else if (a == "--seed") {
            auto* v = value("a whole number");
            std::uint64_t s = 0;
            if (!v || !read_seed(*v, s, error)) return std::nullopt;
            // Set only once the text has passed; the optional keeps a seed of 0 apart from no seed
            // given.
            o.seed = s;
        } else if (a == "--frame-time") {
            auto* v = value("seconds");
            if (!v || !read_frame_time(*v, o.frame_time, error)) return std::nullopt;
        } else if (a == "--run-for") {
            auto* v = value("seconds");
            double s;
            if (!v || !read_run_for(*v, s, error)) return std::nullopt;
            o.run_for = s;
        } else if (a == "--script") {
            auto* v = value("a file");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--log") {
            auto* v = value("a file");
            if (!v) return std::nullopt;
            o.log_file = *v;
        } else {
            // Values are separate arguments, so "--seed=5" ends up here, as does a bare word.
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace dawn::app
