#include "game/ui/animation_destroyme.hpp"

namespace dawn::game {

void animation_destroyme::start() {
    if (isLevelup_Item) start_sequence(destroyme_());
}

void animation_destroyme::destroyme() { engine().destroy(object()); }

void animation_destroyme::destroyall() { engine().destroy(allset.get()); }

Sequence animation_destroyme::destroyme_() {
    co_await wait(kLevelupSeconds);
    destroyme();
}

}  // namespace dawn::game
