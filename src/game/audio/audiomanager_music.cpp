// The music's changes: two sources, one fading in while the other fades out, in real time so
// that a battle at 4x changes its music as slowly as one at 1x.
#include <algorithm>
#include <utility>

#include "engine/engine.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/audio/sound_synth.hpp"

namespace dawn::game {

void audiomanager_::play_music(int track) {
    place_music = track;
    if (fight_track_ < 0 && !sting_) crossfade_to(track, true);
}

void audiomanager_::fight_music(int track) {
    fight_track_ = track;
    sting_ = false;
    crossfade_to(track, true);
}

void audiomanager_::end_fight_music(bool won) {
    if (fight_track_ < 0) return;
    fight_track_ = -1;
    sting_ = won;
    crossfade_to(won ? kVictorySting : place_music, !won);
}

void audiomanager_::crossfade_to(int track, bool loop) {
    const ClipRef& clip = music_clip(track);
    if (!clip || !bgmass || track == now_track_) return;
    if (!bgm_out) {  // a scene with one music source changes at once
        bgmass->clip = clip;
        bgmass->loop = loop;
        bgmass->play();
        now_track_ = track;
        return;
    }
    // The loop that was fading out goes; the one sounding now fades out from where it stands.
    bgm_out->stop();
    std::swap(bgmass, bgm_out);
    out_from_ = fade_;
    fade_ = 0;
    bgmass->clip = clip;
    bgmass->loop = loop;
    apply_music_volume();
    bgmass->play();  // a clip still being made starts once it is ready; the fade waits for it
    now_track_ = track;
}

void audiomanager_::apply_music_volume() {
    if (bgmass) bgmass->set_volume(music_level_ * fade_);
    if (bgm_out) bgm_out->set_volume(music_level_ * out_from_ * (1 - fade_));
}

void audiomanager_::update() {
    if (fade_ < 1 && bgmass && bgmass->clip && bgmass->clip->ready() && !engine().time().paused) {
        fade_ = std::min(1.0f, fade_ + engine().time().unscaled_frame_time / kCrossfadeSeconds);
        apply_music_volume();
        if (fade_ >= 1 && bgm_out) bgm_out->stop();
    }
    if (sting_ && fade_ >= 1 && bgmass && !bgmass->is_playing()) {
        sting_ = false;
        crossfade_to(place_music, true);
    }
}

}  // namespace dawn::game
