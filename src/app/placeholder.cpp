#include "engine/format.hpp"
