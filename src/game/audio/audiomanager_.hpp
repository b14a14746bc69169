// The scene's audio player: music and effect sources at the save record's volume levels,
// short effect clips played by id, and the music's changes with a crossfade
// (audiomanager_music.cpp): the loop of the place (home, a set of regions) and a fight's loop
// that holds over it until the fight ends.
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
    static constexpr float kReplaySeconds = 0.2f;     // game time before canplay is set again
    static constexpr float kCrossfadeSeconds = 1.5f;  // real seconds a change of music takes

    ObjRef<AudioSource> ass;     // effects: the source on this object, taken in start()
    ObjRef<AudioSource> bgmass;  // music, set by the scene
    ClipRef mainpage_bgm;
    ClipRef battlepage_bgm;
    std::vector<ClipRef> sfxclip;  // by effect id
    ObjRef<player_savedata> pdata;
    bool canplay = true;
    ObjRef<AudioSource> bgm_out;  // the music fading out while bgmass fades in, set by the scene
    int place_music = -1;         // the track bgmass starts with, set by the scene

    void start() override;
    // Levels 0-10 of the record become volumes 0.0-1.0 on both sources.
    void setvolume();
    // Plays effect `id` once, overlapping what still sounds; an unknown id plays nothing.
    void playclip(int id);
    void play(SoundEffect effect) { playclip(sound_id(effect)); }
    Sequence playclip_(int id);

    // The place's loop (a music track): crossfades to it unless a fight's music holds.
    void play_music(int track);
    // A fight's loop over the place's, until end_fight_music.
    void fight_music(int track);
    // The fight is over: a won one hears the victory sting first; then the place's loop comes
    // back. Nothing when no fight's music holds.
    void end_fight_music(bool won);
    // The track bgmass plays or fades in, -1 for none.
    int music_track() const { return now_track_; }
    // Moves a crossfade on, and brings the place's loop back after the sting.
    void update() override;

  private:
    bool has_clip(int id) const { return id >= 0 && id < static_cast<int>(sfxclip.size()); }
    void crossfade_to(int track, bool loop);
    void apply_music_volume();

    float music_level_ = 1;  // the record's music volume, 0 to 1
    int now_track_ = -1;
    int fight_track_ = -1;  // the fight's loop while it holds, else -1
    bool sting_ = false;    // the victory sting plays, the place's loop follows
    float fade_ = 1;        // how far the crossfade has come, 1 when none runs
    float out_from_ = 0;    // the fading loop's share when its fade began
};

}  // namespace dawn::game
