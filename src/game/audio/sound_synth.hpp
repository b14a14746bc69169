// The game's sounds, made by our own synthesizer: the effects (44100 Hz) and the music
// (22050 Hz: five loops and a sting), mono 16-bit. Built from oscillators, envelopes and
// filtered noise; deterministic. The effects are made at start; a music track when it is first
// asked for, so a session holds only the music it played.
#pragma once

#include <vector>

#include "engine/audio.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/audio/sound_effect.hpp"

namespace dawn::game {

// The clip of an effect id (SoundEffect), made afresh each call; none for an id outside
// 0 to kEffectCount - 1.
dawn::ClipRef synth_effect(int id);
// A track (music_tracks.hpp): a loop that repeats without a seam, or the sting; none for a
// track outside 0 to kMusicTracks - 1.
dawn::ClipRef synth_music(int track);

// The same, built once per process and shared: at the first call, on the calling thread,
// unless synthesize_in_background() came first.
const std::vector<dawn::ClipRef>& effect_clips();
const dawn::ClipRef& music_clip(int track);
// Starts making the shared clips on a worker thread (in slices of the frames where the build has
// no threads) and returns at once, so the first frame
// does not wait for them. Until a clip is made it is not ready (AudioClip::ready): an effect
// asked for meanwhile is dropped and music starts when its loop is ready.
void synthesize_in_background();
// For a run without a sound device, which records what sounded by name: the shared clips
// carry their names and no samples (nothing is synthesized). Comes before the first
// effect_clips() or music_clip(), like synthesize_in_background().
void name_clips_without_sound();

}  // namespace dawn::game
