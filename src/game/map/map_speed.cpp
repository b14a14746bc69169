/*
 * Steps the game's time scale from a map button and keeps that button's caption current. update()
 * compares the scale and language with those last written, which start at -1 so that the first
 * caption is always set.
 */
#include "game/map/map_speed.hpp"

#include <cmath>

#include "engine/format.hpp"
#include "game/battle/game_manager.hpp"

namespace dawn::game {

namespace {
constexpr int kSpeeds[] = {1, 2, 4};  // the battle's speed buttons' scales
}  // namespace

int map_speed::next_speed(float scale) {
    const int n = static_cast<int>(std::size(kSpeeds));
    // Exact comparison works because 1, 2 and 4 have exact float values: 4 is found at index 2,
    // and (2 + 1) % 3 leads back to 1.
    for (int i = 0; i < n; ++i)
        if (static_cast<float>(kSpeeds[i]) == scale) return kSpeeds[(i + 1) % n];
    return kSpeeds[0];
}

bool map_speed::battle_holds() const {
    const auto* gm = engine().find<game_manager>();
    // A missing controller counts as a hold, so cycle() can use gm without a test of its own.
    return !gm || gm->battle_locked();
}

void map_speed::cycle() {
    if (battle_holds()) return;
    auto* gm = engine().find<game_manager>();
    const int next = next_speed(engine().time_scale());
    // As a battle speed button does: the time scale and the gauges' multiplier together.
    gm->setTimeScale(next);
    gm->setDefaultTimeScale(next);
}

void map_speed::update() {
    if (Button* b = button.get()) b->interactable = !battle_holds();
    const float scale = engine().time_scale();
    const int language = shown_language(engine());
    Label* l = caption.get();
    if (!l || (scale == shown_scale_ && language == shown_language_)) return;
    shown_scale_ = scale;
    shown_language_ = language;
    l->set_text(fill_args(pattern.in(language), float_text(scale)));
}

void register_map_speed_operations(Registry& r) {
    r.registrar<map_speed>("map_speed").add("cycle", &map_speed::cycle);
}

}  // namespace dawn::game
