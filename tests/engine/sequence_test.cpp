/*
 * Checks how coroutine sequences started on a behaviour advance with the engine's frames: when
 * steps run, how waits follow the time scale, and what ends a sequence early. Steps appends a word
 * at each step, so its list shows how far a sequence came. The fixture loads two such behaviours,
 * which lets tests separate the object a sequence is started on from the one whose member defines
 * it. Time passes only through engine.frame, mostly by way of run_until, so results do not depend
 * on the machine's speed.
 */
#include "engine/sequence.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "support/probe.hpp"

using namespace dawn;

namespace {

struct Steps : Behaviour {
    std::vector<std::string> done;
    Sequence two_steps(float seconds) {
        done.push_back("first");
        co_await wait(seconds);
        done.push_back("second");
    }
    // Has no end of its own: it adds one tick per resume until something stops it.
    Sequence forever() {
        for (;;) {
            done.push_back("tick");
            co_await next_frame();
        }
    }
    Sequence nested() {
        done.push_back("outer");
        co_await two_steps(0.1f);
        done.push_back("after");
    }
};

struct SequenceFixture : ::testing::Test {
    Engine engine;
    Steps* a = nullptr;
    Steps* b = nullptr;
    void SetUp() override {
        engine.register_scene(0, "s", [](Engine& e) {
            e.create("a").add<Steps>();
            e.create("b").add<Steps>();
        });
        engine.load_scene_now(0);
        auto all = engine.find_all<Steps>();
        a = all[0];
        b = all[1];
        engine.frame(0.01f);
    }
    // Frames of `dt` real seconds until the predicate holds; returns the real time it took.
    template <class P>
    float run_until(float dt, P done, int max_frames = 10000) {
        float t = 0;
        // The predicate is tested before each frame, so one that already holds costs no time. One
        // that returns false runs exactly max_frames frames, which tests below use to let time
        // pass.
        for (int i = 0; i < max_frames && !done(); ++i) {
            engine.frame(dt);
            t += dt;
        }
        return t;
    }
};

TEST_F(SequenceFixture, FirstStepRunsAtStart) {
    a->start_sequence(a->two_steps(0.3f));
    EXPECT_EQ(a->done, (std::vector<std::string>{"first"}));
}

TEST_F(SequenceFixture, WaitEndsAfterItsScaledTime) {
    struct Case {
        float scale, frame, wait, real_expected;
    };
    // The real time is the wait divided by the scale: at scale 2 a wait of 1.0 with 0.1 frames
    // gains 0.2 per frame and ends after 5 frames, 0.5 real seconds. One frame too many would miss
    // the tolerance.
    for (Case c : {Case{1, 0.1f, 0.3f, 0.3f}, Case{1, 1.f / 60, 0.3f, 0.3f}, Case{2, 0.1f, 1.0f, 0.5f},
                   Case{2, 0.025f, 2.5f, 1.25f}, Case{0.5f, 0.1f, 0.3f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " frame " << c.frame << " wait " << c.wait);
        a->done.clear();
        engine.set_time_scale(c.scale);
        a->start_sequence(a->two_steps(c.wait));
        float real = run_until(c.frame, [&] { return a->done.size() == 2; });
        EXPECT_NEAR(real, c.real_expected, 1e-4);
    }
}

TEST_F(SequenceFixture, StopAllEndsOnlyTheOwnersSequences) {
    a->start_sequence(a->forever());
    b->start_sequence(a->forever());  // defined by a, started on b
    engine.frame(0.01f);
    a->stop_all_sequences();
    // Counted after the stop, so the check does not depend on how many ticks came before.
    size_t ticks = a->done.size();
    engine.frame(0.01f);
    EXPECT_EQ(a->done.size(), ticks + 1) << "only the one on b goes on";
    b->stop_all_sequences();
    engine.frame(0.01f);
    EXPECT_EQ(a->done.size(), ticks + 1);
    EXPECT_EQ(engine.sequences().running(), 0u);
}

TEST_F(SequenceFixture, DeactivationAndRemovalEndSequences) {
    a->start_sequence(a->two_steps(0.05f));
    b->start_sequence(b->two_steps(0.05f));
    a->object().set_active(false);
    // b must not be used from here on; its sequence is checked through the running count instead.
    engine.destroy(b->object());
    run_until(
        0.01f, [] { return false; }, 20);
    // Twenty frames of 0.01 have outlasted the 0.05 wait. Reactivating must not revive the old
    // sequence, so "second" stays absent.
    a->object().set_active(true);
    run_until(
        0.01f, [] { return false; }, 20);
    EXPECT_EQ(a->done, (std::vector<std::string>{"first"}));
    EXPECT_EQ(engine.sequences().running(), 0u);
}

TEST_F(SequenceFixture, StopAllFromInsideASequenceEndsItAtItsNextWait) {
    struct Self : Behaviour {
        int after = 0;
        Sequence victory() {
            // The coroutine is still executing here, so it runs on to the co_await and is not
            // resumed from there.
            stop_all_sequences();
            co_await wait(0.01f);
            ++after;
        }
    };
    Self& s = engine.create("self").add<Self>();
    s.start_sequence(s.victory());
    run_until(
        0.01f, [] { return false; }, 5);
    EXPECT_EQ(s.after, 0);
}

TEST_F(SequenceFixture, AwaitedSequenceRunsInPlace) {
    a->start_sequence(a->nested());
    EXPECT_EQ(a->done, (std::vector<std::string>{"outer", "first"}));
    run_until(
        0.05f, [&] { return a->done.size() == 4; }, 10);
    EXPECT_EQ(a->done, (std::vector<std::string>{"outer", "first", "second", "after"}));
}

TEST_F(SequenceFixture, ErrorInASequenceIsLoggedAndEndsIt) {
    struct Thrower : Behaviour {
        Sequence boom() {
            // Waiting first makes the throw happen inside a later engine.frame and not inside
            // start_sequence.
            co_await next_frame();
            throw std::runtime_error("broken step");
        }
    };
    Thrower& t = engine.create("t").add<Thrower>();
    t.start_sequence(t.boom());
    engine.frame(0.01f);
    engine.frame(0.01f);
    EXPECT_EQ(engine.log().count("sequence failed: broken step"), 1);
    EXPECT_EQ(engine.sequences().running(), 0u);
}

}  // namespace
