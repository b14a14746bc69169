// Must not compile: the game knows nothing of SDL, under either of its include names.
#include <SDL.h>
