#include "game/ui/moment_card.hpp"

#include <algorithm>

#include "engine/engine.hpp"
namespace dawn::game {

void moment_card::show() {
    object().set_active(true);
    stop_all_sequences();
    hold(true);
    start_sequence(hold_());
}

void moment_card::hide() { object().set_active(false); }

void moment_card::on_disable() { hold(false); }

Sequence moment_card::hold_() {
    // Game time runs at the time scale: the wait is scaled so that the card holds real seconds.
    co_await wait(seconds * std::max(engine().time_scale(), 1.0f));
    hide();
}

void moment_card::hold(bool on) {
    if (hold_player) hold_player(on);
}

}  // namespace dawn::game
