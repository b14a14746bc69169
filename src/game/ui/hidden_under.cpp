#include "game/ui/hidden_under.hpp"

#include "engine/engine.hpp"

namespace dawn::game {

namespace {
bool any_shown(const std::vector<ObjRef<GameObject>>& objects) {
    for (const auto& o : objects)
        if (const GameObject* g = o.get(); g && g->active_in_hierarchy()) return true;
    return false;
}
}  // namespace

void hidden_under::update() {
    GameObject* b = body.get();
    if (!b) return;
    const bool waiting = any_shown(waits_for);
    const bool over = seconds > 0 && shown_for_ >= seconds;
    const bool show = !any_shown(dialogs) && !waiting && !over;
    // The few seconds count while the body is up, so a card or a dialog does not use them up.
    if (show) shown_for_ += engine().frame_time();
    if (b->active_self() != show) b->set_active(show);
}

}  // namespace dawn::game
