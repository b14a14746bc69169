/*
 * Destroys effect objects, at once or after a wait. A level-up item fixes its end time in start,
 * and on_enable begins a new wait for whatever time is left.
 */
#include "game/ui/animation_destroyme.hpp"

#include "engine/engine.hpp"

namespace dawn::game {

void animation_destroyme::start() {
    if (!isLevelup_Item) return;
    expires_at_ = engine().time().game_time + kLevelupSeconds;
    start_sequence(destroyme_());
}

void animation_destroyme::on_enable() {
    // Until start has run the end time is -1, so the first enabling begins no wait.
    if (isLevelup_Item && expires_at_ >= 0) start_sequence(destroyme_());
}

void animation_destroyme::destroyme() { engine().destroy(object()); }

void animation_destroyme::destroyall() { engine().destroy(allset.get()); }

Sequence animation_destroyme::destroyme_() {
    double left = expires_at_ - engine().time().game_time;
    co_await wait(static_cast<float>(left > 0 ? left : 0));
    destroyme();
}

}  // namespace dawn::game
