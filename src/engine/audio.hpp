// Audio clips and the output device interface; the front end plays them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dawn {

// Mono 16-bit PCM. Clips are shared, never copied per play.
//
// A clip may be handed out while another thread still makes it: until ready() is true nothing
// else of it may be read. Players drop a one-shot of a clip that is not ready and start a
// loop once it is (AudioSource); outputs play nothing that is not ready.
struct AudioClip {
    std::string name;
    int sample_rate = 44100;
    std::vector<std::int16_t> samples;
    float seconds() const { return sample_rate > 0 ? float(samples.size()) / float(sample_rate) : 0.f; }

    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // The maker's side: false before handing the clip out, true once every field is written.
    void set_ready(bool ready) { ready_.store(ready, std::memory_order_release); }

  private:
    std::atomic<bool> ready_{true};
};
using ClipRef = std::shared_ptr<const AudioClip>;

// Voices are numbered by the device; -1 means none.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual int play(const ClipRef& clip, float volume, bool loop) = 0;
    virtual void set_volume(int voice, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    // Paused, every voice keeps its place and stays silent, the ones started while paused
    // included (a one-shot, music of a scene loaded meanwhile); unpaused, all sound on together.
    virtual void set_paused(bool paused) = 0;
};

// No device: keeps a record of the latest plays, so tests and headless runs can see what
// sounded, and a count of all. The record is bounded, so a long session stays flat.
class SilentAudioOutput : public AudioOutput {
  public:
    static constexpr std::size_t kKeptPlays = 256;  // the record keeps at least the last this many
    struct Play {
        std::string clip;
        float volume;
        bool loop;
        long long frame;  // engine frame in which it started, set through `now_frame`
        int voice;
    };
    int play(const ClipRef& clip, float volume, bool loop) override;
    void set_volume(int voice, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void set_paused(bool p) override { paused = p; }

    bool paused = false;
    std::vector<Play> plays;  // oldest first; never more than 2 * kKeptPlays
    long long total_plays = 0;
    const long long* now_frame = nullptr;

  private:
    std::vector<int> looping_;  // looped voices not stopped, at most kKeptPlays (oldest dropped)
    int next_voice_ = 0;
};

}  // namespace dawn
