#include "app/mixer_audio.hpp"

#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

// SDL2_mixer behind the engine's audio interface. The mixer runs in the clips' own format
// (16-bit mono at 44.1 kHz: every clip is synthesized so and none is panned), so a chunk plays
// the clip's samples where they are; SDL spreads the mix over the device's channels. A clip of
// another format is converted once and the copy kept. Voices are numbered apart from mixer
// channels, so a stale voice never touches a sound that later took its channel.
class MixerAudioOutput : public dawn::AudioOutput {
  public:
    static std::unique_ptr<MixerAudioOutput> open() {
        // The sound libraries below SDL write their own lines while they look for a device
        // (ALSA a screenful when there is none): the caller says in one line what came of it.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        // No change allowed: the mix stays in this format whatever the device takes.
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        auto out = std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput());
        Mix_QuerySpec(&out->frequency_, &out->format_, &out->channels_);
        out->channel_voice_.assign(size_t(Mix_AllocateChannels(kChannels)), -1);
        out->channel_volume_.assign(out->channel_voice_.size(), MIX_MAX_VOLUME);
        return out;
    }

    ~MixerAudioOutput() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted.chunk);
        Mix_CloseAudio();
        quit_subsystem(SDL_INIT_AUDIO);
    }

    int play(const dawn::ClipRef& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = chunk_for(clip);
        if (!chunk) return -1;
        // A free channel chosen here can take its volume before it starts sounding.
        for (size_t ch = 0; ch < channel_voice_.size(); ++ch) {
            if (Mix_Playing(int(ch))) continue;
            // Started while paused, it is paused at once and held at no volume: the device may
            // mix a buffer of it in between (about 23 ms), silently, so what is left of it plays
            // on resume.
            channel_volume_[ch] = mixer_volume(volume);
            Mix_Volume(int(ch), paused_ ? 0 : channel_volume_[ch]);
            if (Mix_PlayChannel(int(ch), chunk, loop ? -1 : 0) < 0) return -1;
            if (paused_) Mix_Pause(int(ch));
            channel_voice_[ch] = next_voice_;
            return next_voice_++;
        }
        return -1;  // every channel busy: the sound is dropped
    }

    void set_volume(int voice, float volume) override {
        int ch = channel_of(voice);
        if (ch < 0) return;
        channel_volume_[size_t(ch)] = mixer_volume(volume);
        if (!paused_) Mix_Volume(ch, channel_volume_[size_t(ch)]);
    }
    void stop(int voice) override {
        if (int ch = channel_of(voice); ch >= 0) Mix_HaltChannel(ch);
    }
    bool playing(int voice) const override {
        int ch = channel_of(voice);
        return ch >= 0 && Mix_Playing(ch);
    }
    // Paused channels are also held at no volume: SDL_mixer marks a channel paused with the
    // tick count, which is still 0 in the first millisecond after SDL starts, and a pause
    // marked 0 is no pause.
    void set_paused(bool paused) override {
        paused_ = paused;
        if (paused) Mix_Pause(-1);
        for (size_t ch = 0; ch < channel_volume_.size(); ++ch)
            Mix_Volume(int(ch), paused ? 0 : channel_volume_[ch]);
        if (!paused) Mix_Resume(-1);
    }

  private:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 44100;
    struct Converted {
        dawn::ClipRef clip;      // held, so its address is never reused for another clip
        std::vector<Uint8> pcm;  // empty when the chunk plays the clip's own samples
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioOutput() = default;

    static int mixer_volume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

    int channel_of(int voice) const {
        if (voice < 0) return -1;
        for (size_t ch = 0; ch < channel_voice_.size(); ++ch)
            if (channel_voice_[ch] == voice) return int(ch);
        return -1;
    }

    Mix_Chunk* chunk_for(const dawn::ClipRef& clip) {
        if (!clip || !clip->ready() || clip->samples.empty() || clip->sample_rate <= 0) return nullptr;
        if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
        Converted c;
        c.clip = clip;
        int bytes = int(clip->samples.size() * sizeof(std::int16_t));
        if (format_ == AUDIO_S16SYS && channels_ == 1 && frequency_ == clip->sample_rate) {
            // Read only: the mixer never writes to a chunk's samples.
            auto* samples = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data()));
            c.chunk = Mix_QuickLoad_RAW(samples, Uint32(bytes));
            if (!c.chunk) return nullptr;
            return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sample_rate, format_, Uint8(channels_),
                              frequency_) < 0)
            return nullptr;
        c.pcm.resize(size_t(bytes) * size_t(std::max(cvt.len_mult, 1)));
        std::memcpy(c.pcm.data(), clip->samples.data(), size_t(bytes));
        cvt.buf = c.pcm.data();
        cvt.len = bytes;
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.pcm.resize(size_t(cvt.needed ? cvt.len_cvt : bytes));
        c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
        if (!c.chunk) return nullptr;
        return chunks_.emplace(clip.get(), std::move(c)).first->second.chunk;
    }

    int frequency_ = kRate;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 1;
    std::vector<int> channel_voice_;   // the voice each channel last played
    std::vector<int> channel_volume_;  // each channel's own volume, kept while paused
    int next_voice_ = 0;
    bool paused_ = false;
    std::unordered_map<const dawn::AudioClip*, Converted> chunks_;
};

}  // namespace

std::unique_ptr<dawn::AudioOutput> open_mixer_audio() { return MixerAudioOutput::open(); }

}  // namespace dawn::app
