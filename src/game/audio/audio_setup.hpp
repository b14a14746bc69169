// Scene data for audio: the audio player with its two sources and our synthesized clips, and
// the operations of the audio player.
#pragma once

#include "engine/engine.hpp"
#include "game/audio/audiomanager_.hpp"

namespace dawn::game {

inline constexpr int kStartMusic = 0;   // the start page's loop
inline constexpr int kBattleMusic = 1;  // the battle page's loop

// Creates "audiomanager_" (effect source and the audio player) with a child "bgm" whose
// source loops `music_track` from the first frame.
audiomanager_& build_audiomanager(dawn::Engine& engine, int music_track);

// audiomanager_.playclip / setvolume.
void register_audio_operations(dawn::Registry& registry);

}  // namespace dawn::game
