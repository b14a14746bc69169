/*
 * Binds methods to the type and operation names they are called by. Callers use these strings, so
 * a changed string must change there too, while a renamed method only needs its pointer updated
 * here.
 */
#include "game/ui/ui_operations.hpp"

#include "engine/registry.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/animation_destroyme.hpp"
#include "game/ui/moment_card.hpp"

namespace dawn::game {

void register_ui_operations(Registry& registry) {
    registry.registrar<animation_destroyme>("animation_destroyme")
        .add("destroyme", &animation_destroyme::destroyme)
        .add("destroyall", &animation_destroyme::destroyall);
    registry.registrar<animation_closeme>("animation_closeme").add("closeMe", &animation_closeme::closeMe);
    registry.registrar<moment_card>("moment_card").add("hide", &moment_card::hide);
}

}  // namespace dawn::game
