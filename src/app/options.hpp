// The command line of dawnrpg.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time.hpp"

namespace dawn::app {

// The shortest headless frame: below it the driver's clock would crawl (and a frame time
// that rounds to zero as a float would never move it).
inline constexpr float kMinFrameTime = 1e-4f;

// The longest --run-for, about eleven and a half days: any longer run is surely a typing slip.
inline constexpr double kMaxRunFor = 1e6;

struct Options {
    bool headless = false;
    std::string data_dir;  // empty: the platform's per-user directory
    std::optional<std::uint64_t> seed;
    float frame_time = Time::kFrameTime;  // headless real seconds per frame
    std::optional<double> run_for;        // driver-clock seconds, then exit 0
    std::string script;
    std::string log_file;
    bool help = false;
    bool version = false;
    bool fullscreen = false;
    bool developer = false;  // the F9 developer panel
    // The layout for thumbs, forced on (a page decides it also from the screen it is shown on).
    bool touch_layout = false;
    bool verbose = false;  // every debug line to standard error, not only the errors
};

// Parses argv; on a bad option returns nullopt and sets `error` to a line for the user.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
std::string usage_text();

}  // namespace dawn::app
