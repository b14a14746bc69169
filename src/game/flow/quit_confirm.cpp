/*
 * Shows the hidden panel when asked and passes a yes on to the engine as a request to quit.
 */
#include "game/flow/quit_confirm.hpp"

#include "engine/engine.hpp"

namespace dawn::game {

bool quit_confirm::ask() {
    GameObject* p = panel.get();
    // A missing panel answers false too, just like one already showing.
    if (!p || p->active_self()) return false;
    p->set_active(true);
    return true;
}

void quit_confirm::quit() { engine().request_quit(); }

}  // namespace dawn::game
