/*
 * Draws the world small on a panel and keeps the player's own marker moving on it while the panel
 * is open. open() asks refusal() first, then draw() rebuilds the regions and markers from plan(),
 * and only then is the panel shown, the marker placed and the player held still. update() moves
 * the marker without redrawing, so what the journal gains meanwhile appears at the next opening.
 * draw() and place_here() both convert through frame.screen(), which keeps the marker aligned with
 * the drawing.
 */
#include "game/map/map_overview.hpp"

#include "engine/format.hpp"
#include "game/battle/game_manager.hpp"
#include "game/journal/journal.hpp"
#include "game/map/player_movement.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr Color kReachedGround{64, 112, 70, 255};
constexpr Color kUnreachedGround{38, 42, 56, 255};
constexpr Color kRegionEdge{210, 190, 130, 255};
constexpr float kBossMark = 26, kTeleportMark = 16, kGateMark = 22;
constexpr float kRegionInset = 4;  // logical pixels between two regions drawn side by side
}  // namespace

// Callers take an empty string as permission, so the reason needs a text in every language.
// Without a battle controller nothing is refused.
std::string map_overview::refusal() const {
    const auto* gm = engine().find<game_manager>();
    return gm && gm->battle_locked() ? refused_reason.in(shown_language(engine())) : std::string();
}

bool map_overview::is_open() const {
    const GameObject* p = panel.get();
    return p && p->active_self();
}

// A point counts as shown only when its id is listed and its object exists and is active itself;
// an unlisted id is left out. Without a journal a default record is used, and without map data the
// plan stays empty.
OverviewPlan map_overview::plan() const {
    const journal* j = engine().find<journal>();
    auto shown = [this](int id) {
        auto it = points.find(id);
        const GameObject* o = it == points.end() ? nullptr : it->second.get();
        return o && o->active_self();
    };
    return map ? plan_overview(*map, j ? j->record : JournalRecord{}, shown) : OverviewPlan{};
}

void map_overview::open() {
    if (!refusal().empty()) {
        // The same note a refused tap gives, for a script's call or a key bound to it.
        if (Button* b = button.get(); b && b->refused) b->refused();
        return;
    }
    // The drawing comes before place_here(), which tests its words against the labels made here.
    draw();
    if (GameObject* p = panel.get()) p->set_active(true);
    place_here();
    if (auto* mov = engine().find<player_movement>()) mov->held = true;
}

void map_overview::close() {
    if (GameObject* p = panel.get()) p->set_active(false);
    if (auto* mov = engine().find<player_movement>()) mov->held = false;
}

void map_overview::update() {
    if (Button* b = button.get()) b->interactable = refusal().empty();
    if (is_open()) place_here();
}

void map_overview::place_here() {
    const GameObject* p = player.get();
    GameObject* h = here.get();
    if (!p || !h || !map) return;
    // The y axis is turned over: with the default frame and a world 100 high, a player at y 90
    // lands at 150 + (100 - 90) * 6 = 210.
    h->set_position(
        frame.screen(p->position(), {static_cast<float>(map->width), static_cast<float>(map->height)}));
    // The words stand over the dot, or under it where they would cover a region's name: a run
    // starts near the top of the first region, just under its name.
    Label* word = here_word.get();
    const GameObject* root = marks.get();
    if (!word || !root) return;
    // The words go back above the dot on each call, so the test below measures the upper place and
    // not the one chosen last time.
    word->object().set_local_position({0, -kHereWordLift});
    const Rect over = word->rect();
    // Any label directly under marks counts, not only region names; the first overlap decides, and
    // the lower place is not tested.
    for (const GameObject* o : root->children()) {
        const Label* name = o->get<Label>();
        if (name && over.overlaps(name->rect())) {
            word->object().set_local_position({0, kHereWordLift});
            return;
        }
    }
}

void map_overview::draw() {
    GameObject* root = marks.get();
    if (!root) return;
    Engine& e = engine();
    const std::vector<GameObject*> old = root->children();
    for (GameObject* o : old) e.destroy(*o);
    const OverviewPlan p = plan();
    const int language = shown_language(e);
    const float k = frame.pixels_per_unit;
    for (const OverviewPlan::Region& r : p.regions) {
        const Vec2 at = frame.screen(r.area.centre, p.world);
        // A region 40 by 30 units at 6 pixels per unit is drawn 240 - 4 = 236 by 180 - 4 = 176
        // around its centre, so two neighbours show a gap of 4.
        Image& ground = make_image(e, *root, "overview_region[" + r.key + "]", at,
                                   {r.area.size.x * k - kRegionInset, r.area.size.y * k - kRegionInset},
                                   r.reached ? kReachedGround : kUnreachedGround);
        ground.corner = 10;
        ground.outline = r.reached ? kRegionEdge : Color{90, 94, 110, 255};
        const Vec2 name_at{at.x, at.y - r.area.size.y * k / 2 + 30};
        auto it = region_names.find(r.key);
        const std::string name = it == region_names.end() ? r.key : it->second.in(language);
        Label& l = make_label(e, *root, "overview_region_name[" + r.key + "]", name_at,
                              {r.area.size.x * k - 20, 40}, 28, name);
        l.color = r.reached ? Color{255, 236, 170, 255} : Color{150, 154, 170, 255};
        l.rim = {10, 12, 20, 255};
        if (!r.reached) {
            Label& u =
                make_label(e, *root, "overview_region_unreached[" + r.key + "]", {name_at.x, name_at.y + 34},
                           {r.area.size.x * k - 20, 30}, 22, unreached.in(language));
            u.color = {150, 154, 170, 255};
        }
    }
    for (const OverviewPlan::Marker& m : p.markers) {
        const Vec2 at = frame.screen(m.at, p.world);
        using Kind = OverviewPlan::Marker::Kind;
        if (m.kind == Kind::boss) {
            const std::string id = std::to_string(m.level);
            Image& mark = make_image(e, *root, "overview_boss[" + id + "]", at, {kBossMark, kBossMark},
                                     m.beaten ? kBossBeaten : kBossStanding);
            mark.corner = 4;
            mark.outline = {20, 16, 24, 255};
            Label& lv =
                make_label(e, *root, "overview_boss_level[" + id + "]", {at.x, at.y + 30}, {150, 30}, 24,
                           (m.beaten ? "✓ " : "") + fill_args(level_text.in(language), int_text(m.level)));
            lv.color = m.beaten ? kBossBeaten : Color{255, 170, 160, 255};
            lv.rim = {10, 12, 20, 255};
        } else {
            const bool gate = m.kind == Kind::gate;
            const float size = gate ? kGateMark : kTeleportMark;
            Image& mark = make_image(
                e, *root, (gate ? "overview_gate[" : "overview_teleport[") + std::to_string(m.id) + "]", at,
                {size, size}, gate ? kGate : kTeleport);
            // A corner of half the size rounds the teleport to a disc; the gate stays nearly
            // square, so the two differ by more than colour.
            mark.corner = gate ? 3 : size / 2;
            mark.outline = {20, 16, 24, 255};
        }
    }
}

void register_overview_operations(Registry& r) {
    r.registrar<map_overview>("map_overview")
        .add("open", &map_overview::open)
        .add("close", &map_overview::close);
}

}  // namespace dawn::game
