// Must not compile: the game knows nothing of SDL's libraries either.
#include <SDL2/SDL_mixer.h>
