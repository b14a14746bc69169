// Must compile: the game's own view, through the same include root the failing probes use,
// reaches the engine and the game, so each failure above is the fence and nothing else.
#include "engine/engine.hpp"
#include "game/game.hpp"

int game_sees_engine() { return 0; }
