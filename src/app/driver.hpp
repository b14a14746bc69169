// Runs the game: builds the engine and the front end, then loops frames, feeding the timed
// script and the window's input, until the window closes, `quit`, or --run-for.
#pragma once

#include "app/options.hpp"

namespace dawn::app {

// Returns the process exit code: 0, or 1 when the script or the start-up had errors.
int run_game(const Options& options);

}  // namespace dawn::app
