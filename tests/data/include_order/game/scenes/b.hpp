#include "engine/engine.hpp"
#include "game/ui/a.hpp"
