#include "game/ui/c.hpp"
#include "game/scenes/b.hpp"
