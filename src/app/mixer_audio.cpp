#include "app/mixer_audio.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "app/mix_bus.hpp"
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

// Our own mixer on SDL's audio device. It runs in 16-bit mono at 44.1 kHz (no clip is
// panned) and reads each clip at its own rate (the music is made at half of it), so nothing is
// converted or copied; SDL converts the mix for the device. The arithmetic is MixBus's.
// (SDL2_mixer did this before, and brought fourteen libraries with it, its decoders' and a
// synthesizer's, loaded at every start.)
class DeviceAudioOutput : public dawn::AudioOutput {
  public:
    static std::unique_ptr<DeviceAudioOutput> open() {
        // The sound libraries below SDL write their own lines while they look for a device
        // (ALSA a screenful when there is none): the caller says in one line what came of it.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        auto out = std::unique_ptr<DeviceAudioOutput>(new DeviceAudioOutput());
        SDL_AudioSpec want{};
        want.freq = MixBus::kRate;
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

    // Started while paused, a clip keeps its place with the rest until the mixer resumes.
    int play(const dawn::ClipRef& clip, float volume, bool loop) override {
        Lock lock(device_);
        return bus_.play(clip, volume, loop);
    }
    void set_volume(int voice, float volume) override {
        Lock lock(device_);
        bus_.set_volume(voice, volume);
    }
    void stop(int voice) override {
        Lock lock(device_);
        bus_.stop(voice);
    }
    bool playing(int voice) const override {
        Lock lock(device_);
        return bus_.playing(voice);
    }
    void set_paused(bool paused) override {
        Lock lock(device_);
        paused_ = paused;
    }

  private:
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

    // On SDL's audio thread.
    static void SDLCALL mix(void* self, Uint8* stream, int len) {
        auto& out = *static_cast<DeviceAudioOutput*>(self);
        out.bus_.mix(reinterpret_cast<std::int16_t*>(stream), size_t(len) / sizeof(std::int16_t),
                     out.paused_);
    }

    SDL_AudioDeviceID device_ = 0;
    MixBus bus_;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<dawn::AudioOutput> open_mixer_audio() { return DeviceAudioOutput::open(); }

}  // namespace dawn::app
