/*
 * Copies the values set on the panel over the matching fields of the save record the engine finds,
 * then saves it; without a record it does nothing.
 */
#include "game/flow/functionbattlescene.hpp"

#include "engine/engine.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

void functionbattlescene::saveSetting() {
    auto* save = engine().find<player_savedata>();
    if (!save) return;
    save->giftpoint = point;
    // Stops at the shorter of the two lists, so a slot without an entry keeps its skill.
    for (size_t i = 0; i < 4 && i < skillID.size() && i < save->equit_skill.size(); ++i)
        save->equit_skill[i] = skillID[i];
    save->language = language;
    save->akuma = akuma;
    save->knight = knight;
    save->mace = mace;
    save->wolf = wolf;
    save->goblin = goblin;
    save->Save();
}

}  // namespace dawn::game
