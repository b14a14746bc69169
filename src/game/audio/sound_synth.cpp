#include "game/audio/sound_synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/task_runner.hpp"
#include "game/audio/synth_voices.hpp"

namespace dawn::game {

namespace synth {

namespace {
// The clips' names, by effect id and by music track: what a player without a device records.
constexpr std::array<const char*, kEffectCount> kEffectNames = {
    "sfx0_click",       "sfx1_tick",
    "sfx2_confirm",     "sfx3_count_start",
    "sfx4_menu_open",   "sfx5_hit",
    "sfx6_hurt",        "sfx7_defeat",
    "sfx8_level_up",    "sfx9_result",
    "sfx10_boss_intro", "sfx11_boss_fanfare",
    "sfx12_refused",    "sfx13_crit",
    "sfx14_absorbed",   "sfx15_reflected",
    "sfx16_revival",    "sfx17_gacha_I",
    "sfx18_gacha_II",   "sfx19_gacha_C",
    "sfx20_gacha_III",  "sfx21_gacha_B",
    "sfx22_teleport",   "sfx23_gate",
    "sfx24_region",     "sfx25_player_defeated",
};
constexpr std::array<const char*, kMusicTracks> kMusicNames = {
    "bgm0_start", "bgm1_regions_1_3", "bgm2_regions_4_6", "bgm3_regions_7_9", "bgm4_boss", "bgm5_victory"};
}  // namespace

const char* effect_name(SoundEffect effect) { return kEffectNames[size_t(sound_id(effect))]; }
const char* music_name(int track) { return kMusicNames[size_t(track)]; }

}  // namespace synth

using synth::sine_table;

namespace {

// How the shared clips are made: on the calling thread, on a worker thread while the first
// frames run, or as names alone for a run that has no sound device.
enum class Making { now, background, names_only };

// The clips shared by every scene. Made on the calling thread, or, once the game asks for
// it, on a worker thread while the first frames run: then the clips are handed out at once
// and become ready one by one. The effects are all made at once (they are short and must be
// there when asked for); a music track only when it is first asked for.
class SharedClips {
  public:
    explicit SharedClips(Making making) : making_(making) {
        const bool background = making == Making::background;
        sine_table();  // built before the worker may use it, so it also outlives the worker
        for (int id = 0; id < kEffectCount; ++id) effects_.push_back(make(background));
        for (auto& m : music_) m = make(making != Making::names_only);
        for (const auto& e : effects_) effect_refs_.push_back(e);
        for (size_t t = 0; t < music_.size(); ++t) music_refs_[t] = music_[t];
        if (making == Making::names_only) {
            for (int id = 0; id < kEffectCount; ++id)
                effects_[size_t(id)]->name = synth::kEffectNames[size_t(id)];
            for (int t = 0; t < kMusicTracks; ++t) music_[size_t(t)]->name = synth::kMusicNames[size_t(t)];
            return;
        }
        if (!background) {
            for (int id = 0; id < kEffectCount; ++id) make_effect(id);
            return;
        }
        // One job a clip: without threads each is one slice of a frame.
        worker_ = make_task_runner([] { return TaskRunner::Clock::now(); }, false);
        const auto now = TaskRunner::Clock::now();
        for (int id = 0; id < kEffectCount; ++id) worker_->at(now, [this, id] { make_effect(id); });
    }
    ~SharedClips() {
        if (worker_) worker_->settle();
    }
    SharedClips(const SharedClips&) = delete;
    SharedClips& operator=(const SharedClips&) = delete;

    const std::vector<ClipRef>& effects() const { return effect_refs_; }
    // The track's clip; the first call has it made (at once, or queued on the worker).
    const ClipRef& music(int track) {
        const size_t t = size_t(track);
        if (making_ != Making::names_only && !asked_[t]) {
            asked_[t] = true;
            if (worker_)
                worker_->at(TaskRunner::Clock::now(), [this, track] { make_music(track); });
            else
                make_music(track);
        }
        return music_refs_[t];
    }

  private:
    static std::shared_ptr<AudioClip> make(bool background) {
        auto clip = std::make_shared<AudioClip>();
        clip->set_ready(!background);
        return clip;
    }
    static void take(AudioClip& into, const ClipRef& made) {
        into.name = made->name;
        into.sample_rate = made->sample_rate;
        into.samples = made->samples;
        into.set_ready(true);
    }
    void make_effect(int id) { take(*effects_[size_t(id)], synth_effect(id)); }
    void make_music(int track) { take(*music_[size_t(track)], synth_music(track)); }

    std::vector<std::shared_ptr<AudioClip>> effects_;
    std::array<std::shared_ptr<AudioClip>, kMusicTracks> music_;
    std::vector<ClipRef> effect_refs_;
    std::array<ClipRef, kMusicTracks> music_refs_;
    std::array<bool, kMusicTracks> asked_{};  // read and written on the main thread only
    Making making_;
    std::unique_ptr<TaskRunner> worker_;  // last: stops first
};

SharedClips& shared_clips(Making making = Making::now) {
    static SharedClips clips(making);
    return clips;
}

}  // namespace

void synthesize_in_background() { shared_clips(Making::background); }

void name_clips_without_sound() { shared_clips(Making::names_only); }

const std::vector<ClipRef>& effect_clips() { return shared_clips().effects(); }

const ClipRef& music_clip(int track) {
    static const ClipRef none;
    return track >= 0 && track < kMusicTracks ? shared_clips().music(track) : none;
}

}  // namespace dawn::game
