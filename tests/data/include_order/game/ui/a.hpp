#include "game/scenes/b.hpp"
#include "game/ui/c.hpp"
