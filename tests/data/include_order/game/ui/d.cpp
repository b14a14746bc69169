#include "d.hpp"
