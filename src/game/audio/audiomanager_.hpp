// The scene's audio player: music and effect sources at the save record's volume levels,
// and short effect clips played by id.
#pragma once

#include <vector>

#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"
#include "game/audio/sound_effect.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

class audiomanager_ : public Behaviour {
  public:
    static constexpr float kReplaySeconds = 0.2f;  // game time before canplay is set again

    ObjRef<AudioSource> ass;     // effects: the source on this object, taken in start()
    ObjRef<AudioSource> bgmass;  // music, set by the scene
    ClipRef mainpage_bgm;
    ClipRef battlepage_bgm;
    std::vector<ClipRef> sfxclip;  // by effect id
    ObjRef<player_savedata> pdata;
    bool canplay = true;

    void start() override;
    // Levels 0-10 of the record become volumes 0.0-1.0 on both sources.
    void setvolume();
    // Plays effect `id` once, overlapping what still sounds; an unknown id plays nothing.
    void playclip(int id);
    void play(SoundEffect effect) { playclip(sound_id(effect)); }
    Sequence playclip_(int id);

  private:
    bool has_clip(int id) const { return id >= 0 && id < static_cast<int>(sfxclip.size()); }
};

}  // namespace dawn::game
