// Game time: the global time scale, the scaled frame time and the fixed physics step.
#pragma once

namespace dawn {

struct Time {
    static constexpr float kFixedStep = 0.02f;     // physics step, in game seconds
    static constexpr int kMaxStepsPerFrame = 16;   // a slow frame slows the game, never locks it
    static constexpr float kMaxFrameTime = 0.25f;  // real seconds one frame may count at most
    // The game's frame rate: the window's frames (paced to the display), the headless default
    // and the balance simulator's frames all count this many a second.
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameTime = 1.0f / kFramesPerSecond;

    float time_scale = 1.0f;  // global; survives scene loads
    // Stops game time (the window lost its focus) without touching the game's own time scale,
    // so resuming brings back exactly the scale the game had set.
    bool paused = false;
    float frame_time = 0.0f;        // scaled time of the current frame
    float unscaled_frame_time = 0;  // real time of the current frame
    double game_time = 0;           // sum of scaled frame times
    double real_time = 0;           // sum of real frame times
    long long frame = 0;            // frames begun since the engine started
    float physics_accumulator = 0;  // scaled time not yet simulated
};

}  // namespace dawn
