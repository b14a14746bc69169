#include "game/audio/audio_setup.hpp"

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/animation_destroyme.hpp"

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
    manager.mainpage_bgm = music_clip(0);
    manager.battlepage_bgm = music_clip(1);
    manager.sfxclip = effect_clips();
    return manager;
}

void register_audio_and_effect_operations(Registry& registry) {
    registry.registrar<audiomanager_>("audiomanager_")
        .add("playclip", &audiomanager_::playclip)
        .add("setvolume", &audiomanager_::setvolume);
    registry.registrar<animation_destroyme>("animation_destroyme")
        .add("destroyme", &animation_destroyme::destroyme)
        .add("destroyall", &animation_destroyme::destroyall);
    registry.registrar<animation_closeme>("animation_closeme").add("closeMe", &animation_closeme::closeMe);
}

}  // namespace dawn::game
