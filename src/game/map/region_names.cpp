/*
 * Follows which region the player stands in and reacts when it changes: music on each entry, and a
 * card, a sound and a journal entry on the first. Portal notices arrive through portal_opened()
 * and wait for update(). current_, seen_ and way_opened_to_ point into regions, so that vector
 * must not be changed once they are in use.
 */
#include "game/map/region_names.hpp"

#include <algorithm>
#include <cmath>

#include "engine/format.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/battle/game_manager.hpp"
#include "game/journal/journal.hpp"
#include "game/map/tppoint.hpp"

namespace dawn::game {

const region_names::Region* region_names::region_at(Vec2 p) const {
    for (const Region& r : regions)
        if (r.area.holds(p)) return &r;
    return nullptr;
}

int region_names::region_set_music(const Region& r) const {
    // The index comes from the element's address, so r must be an element of regions and not a
    // copy. Index 7 gives set 7 / 3 = 2; a set past the table takes its last entry.
    const size_t set = size_t(&r - regions.data()) / kRegionsPerSet;
    return kRegionSetMusic[std::min(set, kRegionSetMusic.size() - 1)];
}

bool region_names::seen(const std::string& key) const {
    return std::any_of(seen_.begin(), seen_.end(), [&](const Region* r) { return r->key == key; });
}

void region_names::portal_opened(const GameObject& portal) {
    const tppoint* point = portal.get<tppoint>();
    const GameObject* target = point ? point->target.get() : nullptr;
    if (target) way_opened_to_ = region_at(target->position());
}

void region_names::update() {
    auto* gm = engine().find<game_manager>();
    const bool on_map = !gm || (!gm->battle_ing && !gm->run_result_started);
    // Leaving here keeps a waiting portal notice and a region change for the first update back on
    // the map.
    if (!on_map) return;
    const int language = shown_language(engine());
    if (way_opened_to_) {
        if (Label* l = way_line.get())
            l->set_text(fill_args(way_to.in(language), way_opened_to_->name.in(language)));
        if (moment_card* c = way_card.get()) c->show();
        way_opened_to_ = nullptr;
    }
    const GameObject* p = player.get();
    const Region* here = p ? region_at(p->position()) : nullptr;
    if (here == current_) return;
    current_ = here;
    auto* audio = engine().find<audiomanager_>();
    if (audio && here) audio->play_music(region_set_music(*here));
    if (!here || std::find(seen_.begin(), seen_.end(), here) != seen_.end()) return;
    seen_.push_back(here);
    if (auto* j = engine().find<journal>()) j->region_reached(here->key);
    if (Label* l = arrival_name.get()) l->set_text(here->name.in(language));
    if (moment_card* c = arrival_card.get()) c->show();
    if (audio) audio->play(SoundEffect::region_arrival);
}

}  // namespace dawn::game
