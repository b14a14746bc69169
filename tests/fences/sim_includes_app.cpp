// Must not compile: the simulator plays the game without the front end.
#include "app/options.hpp"
