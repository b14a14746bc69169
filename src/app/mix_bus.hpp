// The mixer's arithmetic, apart from the device: channels summed at their volumes, each clip
// read at its own rate, and a limiter that keeps the sum inside full scale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio.hpp"

namespace dawn::app {

class MixBus {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 44100;  // the output's rate: a clip of another is read at its own pace
    // The loudest the mix may reach, as a fraction of full scale (about -1 dB). Below it the
    // sum passes as it is: one clip at full volume is its own samples.
    static constexpr float kCeiling = 0.89f;
    // How fast the limiter lets go after a peak, in seconds to come back most of the way.
    static constexpr float kReleaseSeconds = 0.08f;
    // The limiter's window (1.5 ms): it sees a peak coming this far ahead and turns down over
    // that time instead of flattening the peak's top. The mix leaves kDelay samples late.
    static constexpr int kWindow = 64;
    static constexpr int kDelay = kWindow - 1;

    MixBus() {
        needs_.fill(1);
        lows_.fill(1);
    }

    // Starts `clip` on a free channel; the voice, or -1 when every channel is busy or the
    // clip has nothing to play.
    int play(const dawn::ClipRef& clip, float volume, bool loop);
    void set_volume(int voice, float volume);
    void stop(int voice);
    bool playing(int voice) const;
    // Writes the next `n` samples of the mix; paused, silence, and no channel moves on.
    void mix(std::int16_t* out, std::size_t n, bool paused);

  private:
    struct Channel {
        dawn::ClipRef clip;      // held while it plays; none: the channel is free
        std::uint64_t at = 0;    // place in the clip's samples, 32 bits of fraction
        std::uint64_t step = 0;  // how far one output sample moves it
        float volume = 1;
        bool loop = false;
        int voice = -1;
    };
    const Channel* channel_of(int voice) const;
    Channel* channel_of(int voice) { return const_cast<Channel*>(std::as_const(*this).channel_of(voice)); }
    void add(Channel& c);
    // Takes the next sum in and gives the one kDelay samples older, at the limiter's gain.
    float limit(float sum);

    std::array<Channel, kChannels> channels_;
    std::vector<float> sum_;
    // The limiter, over the last kWindow sums: the sums themselves, the gain each may have
    // at most, and for each the least of those over the window that ends at it.
    std::array<float, kWindow> late_{}, needs_{}, lows_{};
    int head_ = 0;  // the oldest of them
    float lows_sum_ = kWindow;
    int since_low_ = kWindow * 2;  // samples since a sum last passed the ceiling
    float gain_ = 1;               // the gain last sent, 1 when the mix is below the ceiling
    int next_voice_ = 0;
};

}  // namespace dawn::app
