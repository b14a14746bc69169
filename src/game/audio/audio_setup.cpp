/*
 * Builds the audio player's objects and sources, fills in its clips and registers its two
 * operations.
 */
#include "game/audio/audio_setup.hpp"

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/audio/sound_synth.hpp"

namespace dawn::game {

audiomanager_& build_audiomanager(Engine& engine, int music_track) {
    GameObject& player = engine.create("audiomanager_");
    player.add<AudioSource>();
    auto& manager = player.add<audiomanager_>();
    auto& music = engine.create("bgm", &player).add<AudioSource>();
    music.loop = true;
    music.play_on_awake = true;
    music.clip = music_clip(music_track);
    manager.bgmass.reset(&music);
    // Must name the same track as music.clip: start() copies it to now_track_, and crossfade_to
    // skips a track equal to that.
    manager.place_music = music_track;
    auto& fading = engine.create("bgm_out", &player).add<AudioSource>();
    // No clip and no play_on_awake: this source waits until crossfade_to swaps it with bgmass.
    fading.loop = true;
    manager.bgm_out.reset(&fading);
    manager.mainpage_bgm = music_clip(kStartMusic);
    manager.battlepage_bgm = music_clip(kBattleMusic);
    manager.sfxclip = effect_clips();
    return manager;
}

void register_audio_operations(Registry& registry) {
    registry.registrar<audiomanager_>("audiomanager_")
        .add("playclip", &audiomanager_::playclip)
        .add("setvolume", &audiomanager_::setvolume);
}

}  // namespace dawn::game
