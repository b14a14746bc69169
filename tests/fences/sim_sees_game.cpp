// Must compile: the simulator's own view reaches the engine, the game and the simulator, so
// each of its failing probes is the fence and nothing else.
#include "engine/engine.hpp"
#include "game/game.hpp"
#include "sim/options.hpp"

int sim_sees_game() { return 0; }
