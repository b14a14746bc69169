#include "game/scenes/b.hpp"
