// Must be refused by scripts/check-includes: an engine file that reaches the game's rules by a
// path relative to its own folder, around the engine's include root.
#include "../game/battle/hit_rules.hpp"
