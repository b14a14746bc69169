// Scene data for audio: the audio player with its two sources and our synthesized clips, and
// the operations of the audio player.
#pragma once

#include "engine/registry.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/music_tracks.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

// Creates "audiomanager_" (effect source and the audio player) with a child "bgm" whose
// source loops `music_track` from the first frame, and a child "bgm_out" for the music that
// fades out when the music changes.
audiomanager_& build_audiomanager(dawn::Engine& engine, int music_track);

// audiomanager_.playclip / setvolume.
void register_audio_operations(dawn::Registry& registry);

}  // namespace dawn::game
