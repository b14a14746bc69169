// Must not compile: the game knows nothing of the front end.
#include "app/renderer.hpp"
