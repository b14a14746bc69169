/*
 * Finds the effect source and save record, applies the saved volumes and plays effect clips.
 */
#include "game/audio/audiomanager_.hpp"

#include "engine/engine.hpp"

namespace dawn::game {

void audiomanager_::start() {
    ass.reset(object().get<AudioSource>());
    pdata.reset(engine().find<player_savedata>());
    // Needs both references above, so it comes after them.
    setvolume();
    canplay = true;
    now_track_ = place_music;
}

void audiomanager_::setvolume() {
    if (!pdata) return;
    // Level 7 gives 0.7; apply_music_volume then scales it by the crossfade's progress.
    music_level_ = static_cast<float>(pdata->bgm) / 10.0f;
    apply_music_volume();
    if (ass) ass->set_volume(static_cast<float>(pdata->sfx) / 10.0f);
}

void audiomanager_::playclip(int id) {
    if (canplay && has_clip(id)) start_sequence(playclip_(id));
}

Sequence audiomanager_::playclip_(int id) {
    if (ass && has_clip(id)) ass->play_one_shot(sfxclip[static_cast<size_t>(id)]);
    co_await wait(kReplaySeconds);
    canplay = true;
}

}  // namespace dawn::game
