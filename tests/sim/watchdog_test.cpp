/*
 * Checks that simulated runs end with a named error instead of hanging. A Watchdog told of each
 * finished frame throws StalledRun when game time stands still too long or passes its limit, and
 * run_until gives up in the same way. run_jobs turns an exception from a job into a JobFailed that
 * says which job it was.
 */
#include "sim/watchdog.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.hpp"
#include "sim/sim_engine.hpp"
#include "sim/workers.hpp"

namespace dawn::sim {
namespace {

TEST(SimWatchdog, AStillGameTimeEndsTheWaitInsteadOfLoopingForEver) {
    Engine e;
    e.set_time_scale(0);  // nothing the predicate waits for can ever happen
    try {
        run_until(
            e, [] { return false; }, 5);
        FAIL() << "run_until returned";
    } catch (const StalledRun& stalled) {
        EXPECT_NE(std::string(stalled.what()).find("stood still for 36000 frames"), std::string::npos)
            << stalled.what();
    }
    // The wait gives up on exactly this frame; the text matched above spells the same count as
    // 36000, so a change to the constant touches both.
    EXPECT_EQ(e.time().frame, kStallFrames);
}

TEST(SimWatchdog, GameTimePastTheLimitEndsTheRunButMovingTimeWithinItDoesNot) {
    Time time;
    Watchdog watchdog(time, 10);
    // At 36000 stall frames the loop adds 72000 steps of 0.0001, or 7.2 in all, which stays under
    // the limit of 10.
    for (int f = 0; f < 2 * kStallFrames; ++f) {  // moving, however slowly, is progress
        time.game_time += 1e-4;
        watchdog.frame_done();
    }
    // Time has moved again, so only the limit can cause this throw.
    time.game_time = 10.5;
    EXPECT_THROW(watchdog.frame_done(), StalledRun);
}

TEST(SimWorkers, AFailedJobComesBackNamedAndNoJobIsTakenAfterIt) {
    for (int workers : {1, 4}) {
        // Atomic because with four workers the jobs count from several threads at once.
        std::atomic<int> ran{0};
        try {
            run_jobs<int>(200, workers, "runs", [&](size_t i) -> int {
                ++ran;
                // Index 2 is reported as job 3, since the message counts from one.
                if (i == 2) throw StalledRun("the game time stood still");
                return int(i);
            });
            FAIL() << "run_jobs returned";
        } catch (const JobFailed& failed) {
            EXPECT_STREQ(failed.what(), "runs job 3 of 200: the game time stood still");
        }
        // With four workers others may already have taken jobs when this one fails, so only a
        // single worker gives a fixed count: indexes 0, 1 and 2.
        if (workers == 1) {
            EXPECT_EQ(ran.load(), 3) << "no job is taken after a failure";
        }
    }
}

}  // namespace
}  // namespace dawn::sim
