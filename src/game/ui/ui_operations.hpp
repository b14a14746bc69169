// The operations of the short-lived effect objects and the moment cards, for the controls and
// animation events that call them.
#pragma once

namespace dawn {
class Registry;
}

namespace dawn::game {

// animation_destroyme.destroyme / destroyall, animation_closeme.closeMe, moment_card.hide.
void register_ui_operations(Registry& registry);

}  // namespace dawn::game
