#include "engine/audio.hpp"

#include <algorithm>
#include <climits>

namespace dawn {

int SilentAudioOutput::play(const ClipRef& clip, float volume, bool loop) {
    // Dropping the older half at once keeps each play cheap.
    if (plays.size() >= 2 * kKeptPlays) plays.erase(plays.begin(), plays.end() - kKeptPlays);
    int voice = next_voice_;
    next_voice_ = next_voice_ == INT_MAX ? 0 : next_voice_ + 1;
    plays.push_back({clip ? clip->name : std::string(), volume, loop, now_frame ? *now_frame : 0, voice});
    ++total_plays;
    if (loop) {
        // A device has only so many channels: the oldest loop gives way.
        if (looping_.size() >= kKeptPlays) looping_.erase(looping_.begin());
        looping_.push_back(voice);
    }
    return voice;
}

void SilentAudioOutput::set_volume(int voice, float volume) {
    auto it = std::find_if(plays.rbegin(), plays.rend(), [&](const Play& p) { return p.voice == voice; });
    if (it != plays.rend()) it->volume = volume;
}

void SilentAudioOutput::stop(int voice) { std::erase(looping_, voice); }

bool SilentAudioOutput::playing(int voice) const {
    // One-shots end at once without a device; looped ones play until stopped.
    return voice >= 0 && std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace dawn
