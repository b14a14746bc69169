// How a hit reads on screen: its floating number and the blink of the struck figure tell a
// plain hit from a critical one, a reflected one and one the defence partly absorbed.
#pragma once

#include "engine/math.hpp"

namespace dawn::game {

enum class HitLook { plain, critical, reflected, absorbed };

// The colour the struck figure blinks in; the numbers of each look share it.
constexpr Color hit_colour(HitLook look) {
    switch (look) {
        case HitLook::critical: return {255, 170, 40, 255};
        case HitLook::reflected: return {83, 255, 83, 255};
        case HitLook::absorbed: return {110, 190, 255, 255};
        case HitLook::plain: break;
    }
    return {255, 96, 96, 255};
}

}  // namespace dawn::game
