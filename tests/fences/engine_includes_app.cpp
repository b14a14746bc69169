// Must not compile: the engine knows nothing of the front end.
#include "app/frontend.hpp"
