// The six character classes, numbered as the save data and the class pages use them.
#pragma once

namespace dawn::game {

enum class characterclass { soldier = 0, akuma = 1, knight = 2, mace = 3, wolf = 4, goblin = 5 };

}  // namespace dawn::game
