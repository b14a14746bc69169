#include "game/ui/hidden_under.hpp"

namespace dawn::game {

void hidden_under::update() {
    GameObject* b = body.get();
    if (!b) return;
    bool covered = false;
    for (const auto& d : dialogs)
        if (const GameObject* dialog = d.get()) covered = covered || dialog->active_in_hierarchy();
    if (b->active_self() == covered) b->set_active(!covered);
}

}  // namespace dawn::game
