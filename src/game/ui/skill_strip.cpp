/*
 * Gives each slot's picture its skill icon once, at the start, then shows or hides the name labels
 * every update. A label shows while its slot is pinned or its icon is the last focused button.
 */
#include "game/ui/skill_strip.hpp"

#include "engine/engine.hpp"
#include "engine/focus.hpp"
#include "engine/ui.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_icons.hpp"

namespace dawn::game {

void skill_strip::start() {
    const player_savedata* record = engine().find<player_savedata>();
    pinned_.assign(names.size(), false);
    for (size_t i = 0; i < pictures.size(); ++i)
        if (Image* p = pictures[i].get()) {
            p->sheet = kSkillIconSheet;
            p->state =
                record && i < record->equit_skill.size() ? skill_icon_of_id(record->equit_skill[i]) : "none";
        }
}

void skill_strip::toggle(int i) {
    // A tap before start has sized pinned_, or with an index outside it, does nothing.
    if (i >= 0 && i < static_cast<int>(pinned_.size())) pinned_[i] = !pinned_[i];
}

void skill_strip::update() {
    const Button* focused = engine().ui().focus().last_focused();
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject* name = names[i].get();
        if (!name) continue;
        const bool show =
            (i < pinned_.size() && pinned_[i]) || (i < icons.size() && focused && icons[i].get() == focused);
        // Calls set_active only on a change, not every frame.
        if (name->active_self() != show) name->set_active(show);
    }
}

}  // namespace dawn::game
