// Ends a simulated run that gets nowhere with an error instead of holding its worker forever
// (a rule that never lets a result panel finish, a game paused for good): the run's game time
// stands still for kStallFrames frames in a row, or the run goes on past its limit of game
// time. The worker pool names the run the error came from.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/time.hpp"

namespace dawn::sim {

// Ten minutes of frames with no game time going by: far beyond any pause the game makes.
inline constexpr long long kStallFrames = 10LL * 60 * Time::kFramesPerSecond;

struct StalledRun : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Watchdog {
  public:
    // `limit_seconds` of game time from now end the run.
    Watchdog(const Time& time, double limit_seconds)
        : time_(time), end_(time.game_time + limit_seconds), limit_(limit_seconds), last_(time.game_time) {}

    // Called after every frame of the run.
    void frame_done() {
        if (time_.game_time > last_) {
            last_ = time_.game_time;
            still_frames_ = 0;
        } else if (++still_frames_ >= kStallFrames) {
            throw StalledRun("the game time stood still for " + std::to_string(kStallFrames) + " frames at " +
                             seconds(time_.game_time) + " s");
        }
        if (time_.game_time > end_)
            throw StalledRun("no end after " + seconds(limit_) + " s of game time, its limit");
    }

  private:
    static std::string seconds(double s) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", s);
        return text;
    }

    const Time& time_;
    double end_, limit_, last_;
    long long still_frames_ = 0;
};

}  // namespace dawn::sim
