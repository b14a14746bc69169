// The loops that came after the start page's and the first region set's: the second and third
// region sets, a boss fight, and the sting of a boss beaten (played once).
#pragma once

#include "engine/audio.hpp"

namespace dawn::game {

dawn::ClipRef second_regions_music();
dawn::ClipRef third_regions_music();
dawn::ClipRef boss_music();
dawn::ClipRef victory_sting();

}  // namespace dawn::game
