// A steady frame must not allocate: a frame hitch on a phone is a garbage-free frame missed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/engine.hpp"
#include "engine/physics.hpp"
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
        dawn::GameObject& zone = e.create("zone");
        zone.add<dawn::Collider2D>().is_trigger = true;
    });
    engine.load_scene_now(0);
    engine.ui().set_key_axes({1, 0});
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60);  // warm-up: capacities settle
    engine.find_object("body")->get<dawn::RigidBody2D>()->set_velocity({0, 0});
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(engine.sequences().running(), 50u);
}

}  // namespace
