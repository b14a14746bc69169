// An engine frame with 1,000 behaviours and 100 pending timed sequences.
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/sequence.hpp"

namespace {

struct Worker : dawn::Behaviour {
    float acc = 0;
    void update() override { acc += frame_time(); }
};

struct Waiter : dawn::Behaviour {
    dawn::Sequence loop() {
        // The loop has no end, so each Waiter's sequence stays pending for the whole run and the
        // load does not thin out.
        for (;;) co_await dawn::wait(0.5f);
    }
    void start() override { start_sequence(loop()); }
};

void BM_EngineFrame1000Behaviours100Sequences(benchmark::State& state) {
    dawn::Services services;
    dawn::Engine engine(std::move(services));
    engine.log().set_stderr(false);
    engine.register_scene(0, "bench", [](dawn::Engine& e) {
        for (int i = 0; i < 1000; ++i) {
            dawn::GameObject& o = e.create(std::string("w").append(std::to_string(i)));
            o.add<Worker>();
            // i = 0, 10, ... 990 take a Waiter too, so 100 of the 1,000 objects run a sequence.
            if (i % 10 == 0) o.add<Waiter>();
        }
    });
    engine.load_scene_now(0);
    // The first frame runs the starts, which launch the sequences; it stays outside the timing, so
    // the loop measures steady frames.
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    state.counters["sequences"] = static_cast<double>(engine.sequences().running());
}
BENCHMARK(BM_EngineFrame1000Behaviours100Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
