// Must be refused by scripts/check-includes: a game file that reaches the front end's options
// by a path relative to its own folder, around the game's include root.
#include "../../app/options.hpp"
