// A steady frame must not allocate: a frame hitch on a phone is a garbage-free frame missed.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/engine.hpp"
#include "engine/physics.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

// The replaced operators below pair malloc with free; once GCC 12 inlines them into the
// library's new/delete pairs it takes them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer): its memory reaches the delete above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Ticker : dawn::Behaviour {
    float t = 0;
    void update() override { t += frame_time(); }
    dawn::Sequence loop() {
        for (;;) {
            co_await dawn::wait(0.05f);
            co_await dawn::next_frame();
        }
    }
    void start() override { start_sequence(loop()); }
};

// Keeps its body going back and forth, half a second each way, so it never sleeps and every
// physics step moves it.
struct Shuttle : dawn::Behaviour {
    float t = 0;
    void update() override {
        t += frame_time();
        float way = static_cast<int>(t * 2) % 2 ? -1.f : 1.f;
        object().get<dawn::RigidBody2D>()->set_velocity({3 * way, 0});
    }
};

TEST(Allocation, SteadyFramesWithBehavioursSequencesBodiesAndAStickAllocateNothing) {
    dawn::Engine engine;
    engine.register_scene(0, "steady", [](dawn::Engine& e) {
        dawn::GameObject& canvas = e.create("canvas");
        canvas.add<dawn::Canvas>();
        e.create("stick", &canvas).add<dawn::Joystick>();
        for (int i = 0; i < 50; ++i) e.create(std::string("t").append(std::to_string(i))).add<Ticker>();
        dawn::GameObject& body = e.create("body");
        body.add<dawn::RigidBody2D>();
        body.add<dawn::Collider2D>();
        body.add<Shuttle>();
        dawn::GameObject& zone = e.create("zone");
        zone.set_local_position({0, 10});  // apart from the body's path
        zone.add<dawn::Collider2D>().is_trigger = true;
    });
    engine.load_scene_now(0);
    engine.ui().set_key_axes({1, 0});
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60);  // warm-up: capacities settle
    dawn::GameObject& body = *engine.find_object("body");
    float travelled = 0, last_x = body.position().x;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 120; ++i) {
        engine.frame(1.0f / 60);
        travelled += std::abs(body.position().x - last_x);
        last_x = body.position().x;
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(engine.sequences().running(), 50u);
    EXPECT_NEAR(travelled, 3 * 2.0f, 0.5f) << "the body moved with every step counted";
}

}  // namespace
