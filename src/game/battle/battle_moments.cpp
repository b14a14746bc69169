#include "game/battle/battle_moments.hpp"

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/sound_effect.hpp"

namespace dawn::game {

void defeat_card::show(int explorations_left) {
    const int language = shown_language(engine());
    if (Label* l = left_line.get())
        l->set_text(explorations_left > 0 ? fill_args(left.in(language), int_text(explorations_left))
                                          : none_left.in(language));
    if (moment_card* c = card.get()) c->show();
}

void boss_intro::show(int level) {
    auto it = names.find(level);
    if (Label* l = name_line.get())
        l->set_text(it != names.end() ? it->second.in(shown_language(engine())) : "");
    if (Label* l = level_line.get()) l->set_text("LV " + int_text(level));
    if (auto* audio = engine().find<audiomanager_>()) audio->playclip(sound_id(SoundEffect::boss_intro));
    if (moment_card* c = card.get()) c->show();
}

}  // namespace dawn::game
