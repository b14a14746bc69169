#include "engine/audio.hpp"

namespace dawn {

int SilentAudioOutput::play(const ClipRef& clip, float volume, bool loop) {
    plays.push_back({clip ? clip->name : std::string(), volume, loop, now_frame ? *now_frame : 0});
    looping_.push_back(loop);
    return static_cast<int>(plays.size()) - 1;
}

void SilentAudioOutput::set_volume(int voice, float volume) {
    if (voice >= 0 && voice < static_cast<int>(plays.size())) plays[voice].volume = volume;
}

void SilentAudioOutput::stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(looping_.size())) looping_[voice] = false;
}

bool SilentAudioOutput::playing(int voice) const {
    // One-shots end at once without a device; looped ones play until stopped.
    return voice >= 0 && voice < static_cast<int>(looping_.size()) && looping_[voice];
}

}  // namespace dawn
