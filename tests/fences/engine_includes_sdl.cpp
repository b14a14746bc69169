// Must not compile: the engine knows nothing of SDL.
#include <SDL2/SDL.h>
