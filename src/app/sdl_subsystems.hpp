// Shutting SDL down piece by piece: the audio output may outlive the window, or the other way
// round.
#pragma once

#include <SDL.h>

namespace dawn::app {

// Once nothing of SDL is in use, SDL_Quit releases what the subsystems shared (hints, the
// D-Bus connection).
inline void quit_subsystem(Uint32 flags) {
    SDL_QuitSubSystem(flags);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace dawn::app
