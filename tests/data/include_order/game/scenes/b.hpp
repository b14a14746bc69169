#include "game/ui/a.hpp"
#include "engine/engine.hpp"
