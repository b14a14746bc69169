/*
 * Shows a tip on the player's entry and hides it on exit; other objects are ignored, and a missing
 * tip does nothing.
 */
#include "game/map/roadobject.hpp"

namespace dawn::game {

void roadobject::start() { thiscol.reset(object().get<Collider2D>()); }

void roadobject::on_trigger_enter(GameObject& other) {
    if (other.tag() != "Player") return;
    if (GameObject* t = tips.get()) t->set_active(true);
}

void roadobject::on_trigger_exit(GameObject& other) {
    if (other.tag() != "Player") return;
    if (GameObject* t = tips.get()) t->set_active(false);
}

}  // namespace dawn::game
