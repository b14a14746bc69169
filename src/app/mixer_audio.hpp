// The audio device through our own mixer on SDL's audio, behind the engine's audio interface.
#pragma once

#include <memory>

#include "engine/audio.hpp"

namespace dawn::app {

// None when no audio device can be opened (the caller then stays silent).
std::unique_ptr<dawn::AudioOutput> open_mixer_audio();

}  // namespace dawn::app
