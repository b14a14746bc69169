#include "app/mixer_audio.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "app/sdl_subsystems.hpp"

namespace dawn::app {

namespace {

// Standard error goes to /dev/null while it lives.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// Our own mixer on SDL's audio device. It runs in the clips' own format (16-bit mono at
// 44.1 kHz: every clip is synthesized so and none is panned), so a channel plays the clip's
// samples where they are; SDL converts the mix for the device. A clip of another rate is
// converted once and the copy kept. Voices are numbered apart from channels, so a stale voice
// never touches a sound that later took its channel. (SDL2_mixer did this before, and brought
// fourteen libraries with it, its decoders' and a synthesizer's, loaded at every start.)
class DeviceAudioOutput : public dawn::AudioOutput {
  public:
    static std::unique_ptr<DeviceAudioOutput> open() {
        // The sound libraries below SDL write their own lines while they look for a device
        // (ALSA a screenful when there is none): the caller says in one line what came of it.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        auto out = std::unique_ptr<DeviceAudioOutput>(new DeviceAudioOutput());
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = &DeviceAudioOutput::mix;
        want.userdata = out.get();
        // No change allowed: the mix stays in this format whatever the device takes.
        out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (out->device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        SDL_PauseAudioDevice(out->device_, 0);
        return out;
    }

    ~DeviceAudioOutput() override {
        SDL_CloseAudioDevice(device_);
        quit_subsystem(SDL_INIT_AUDIO);
    }

    int play(const dawn::ClipRef& clip, float volume, bool loop) override {
        const std::vector<std::int16_t>* samples = samples_for(clip);
        if (!samples) return -1;
        Lock lock(device_);
        for (Channel& c : channels_) {
            if (c.samples) continue;
            // Started while paused, it keeps its place with the rest until the mixer resumes.
            c = {clip, samples, 0, mixer_volume(volume), loop, next_voice_};
            return next_voice_++;
        }
        return -1;  // every channel busy: the sound is dropped
    }

    void set_volume(int voice, float volume) override {
        Lock lock(device_);
        if (Channel* c = channel_of(voice)) c->volume = mixer_volume(volume);
    }
    void stop(int voice) override {
        Lock lock(device_);
        if (Channel* c = channel_of(voice)) *c = {};
    }
    bool playing(int voice) const override {
        Lock lock(device_);
        return const_cast<DeviceAudioOutput*>(this)->channel_of(voice) != nullptr;
    }
    void set_paused(bool paused) override {
        Lock lock(device_);
        paused_ = paused;
    }

  private:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 44100;
    static constexpr int kMaxVolume = 128;

    struct Channel {
        dawn::ClipRef clip;                                  // held while it plays
        const std::vector<std::int16_t>* samples = nullptr;  // none: the channel is free
        size_t at = 0;
        int volume = kMaxVolume;
        bool loop = false;
        int voice = -1;
    };
    // The callback's lock, held while the channels change.
    class Lock {
      public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        SDL_AudioDeviceID device_;
    };

    DeviceAudioOutput() = default;

    static int mixer_volume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * kMaxVolume)); }

    Channel* channel_of(int voice) {
        if (voice < 0) return nullptr;
        for (Channel& c : channels_)
            if (c.samples && c.voice == voice) return &c;
        return nullptr;
    }

    // On SDL's audio thread: every playing channel summed at its volume; a one-shot that ends
    // frees its channel, a loop starts over. Paused, silence, and no channel moves on.
    static void SDLCALL mix(void* self, Uint8* stream, int len) {
        auto& out = *static_cast<DeviceAudioOutput*>(self);
        auto* to = reinterpret_cast<std::int16_t*>(stream);
        const size_t n = size_t(len) / sizeof(std::int16_t);
        out.sum_.assign(n, 0);
        if (!out.paused_)
            for (Channel& c : out.channels_)
                if (c.samples) out.add(c);
        for (size_t i = 0; i < n; ++i) to[i] = std::int16_t(std::clamp(out.sum_[i], -32768, 32767));
    }

    void add(Channel& c) {
        const std::vector<std::int16_t>& s = *c.samples;
        for (size_t i = 0; i < sum_.size(); ++i) {
            if (c.at >= s.size()) {
                if (!c.loop) {
                    c = {};
                    return;
                }
                c.at = 0;
            }
            sum_[i] += s[c.at++] * c.volume / kMaxVolume;
        }
    }

    // The clip's samples at the mixer's rate: its own, or a converted copy made once.
    const std::vector<std::int16_t>* samples_for(const dawn::ClipRef& clip) {
        if (!clip || !clip->ready() || clip->samples.empty() || clip->sample_rate <= 0) return nullptr;
        if (clip->sample_rate == kRate) return &clip->samples;
        if (auto it = converted_.find(clip.get()); it != converted_.end()) return &it->second.samples;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sample_rate, AUDIO_S16SYS, 1, kRate) < 0)
            return nullptr;
        const int bytes = int(clip->samples.size() * sizeof(std::int16_t));
        std::vector<Uint8> pcm(size_t(bytes) * size_t(std::max(cvt.len_mult, 1)));
        std::memcpy(pcm.data(), clip->samples.data(), size_t(bytes));
        cvt.buf = pcm.data();
        cvt.len = bytes;
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
        Converted c{clip, std::vector<std::int16_t>(size_t(cvt.needed ? cvt.len_cvt : bytes) / 2)};
        std::memcpy(c.samples.data(), pcm.data(), c.samples.size() * sizeof(std::int16_t));
        return &converted_.emplace(clip.get(), std::move(c)).first->second.samples;
    }

    struct Converted {
        dawn::ClipRef clip;  // held, so its address is never reused for another clip
        std::vector<std::int16_t> samples;
    };

    SDL_AudioDeviceID device_ = 0;
    std::array<Channel, kChannels> channels_;
    std::vector<int> sum_;  // the callback's mix
    int next_voice_ = 0;
    bool paused_ = false;
    std::unordered_map<const dawn::AudioClip*, Converted> converted_;
};

}  // namespace

std::unique_ptr<dawn::AudioOutput> open_mixer_audio() { return DeviceAudioOutput::open(); }

}  // namespace dawn::app
