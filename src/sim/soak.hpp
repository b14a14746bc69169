// dawnrpg-sim soak: many seeded runs played from the start scene through a run to its result
// and back, on engines that live for many runs, checking after every run what must always hold.
#pragma once

#include "sim/options.hpp"

namespace dawn::sim {

int soak_main(const Options& o);

}  // namespace dawn::sim
