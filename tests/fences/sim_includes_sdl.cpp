// Must not compile: the simulator plays the game without SDL.
#include <SDL2/SDL.h>
