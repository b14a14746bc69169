#include "game/ui/buttonPointerSf.hpp"

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/audio/audiomanager_.hpp"

namespace dawn::game {

void buttonPointerSf::awake() {
    // The button and this behaviour live and go with the same object.
    if (auto* button = object().get<Button>()) button->listeners.push_back([this] { on_tap(); });
}

void buttonPointerSf::on_tap() {
    if (auto* player = engine().find<audiomanager_>()) player->playclip(id);
}

}  // namespace dawn::game
