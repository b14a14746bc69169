// The audio device: our mixer on SDL audio, or a silent output when headless or none opens.
#include <cstdio>

#include "app/frontend.hpp"
#include "app/mixer_audio.hpp"

namespace dawn::app {

std::unique_ptr<dawn::AudioOutput> Frontend::open_audio(bool headless) {
    std::unique_ptr<dawn::AudioOutput> out;
    if (!headless) {
        out = open_mixer_audio();
        if (!out) std::fprintf(stderr, "dawnrpg: no audio device: sound is off\n");
    }
    if (!out) out = std::make_unique<dawn::SilentAudioOutput>();
    out->set_paused(!focused_);  // a window already left before the device opened
    return out;
}

}  // namespace dawn::app
