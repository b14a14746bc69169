// What a map point does when the player enters it.
#pragma once

namespace dawn::game {

enum class tppointState { tp = 0, gameclear = 1 };

}  // namespace dawn::game
