// The map HUD's overview control, the overview panel it opens, and the pointer at the screen's
// edge that shows the way to the next boss or gate. Everything they mark comes from the map's
// data and the scene's map objects, never from positions written here.
#include "game/battle/enemy_onmap.hpp"
#include "game/map/map_overview.hpp"
#include "game/map/overview_plan.hpp"
#include "game/map/tppoint.hpp"
#include "game/map/way_pointer.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/scenes/journal_parts.hpp"
#include "game/ui/refusal_note.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
// The map control stands over the battle view, so that a tap during a battle meets it and says
// why it cannot open; the panels of the battle's end and the stats cover it. The overview, only
// ever open off battle, goes over it, and the refusal note over both.
constexpr int kControlOrder = 7, kOverviewOrder = 8, kNoteOrder = 9;
constexpr Color kButton{58, 84, 140, 255};

// `key` does triple duty: text key, name of the label and, with "_mark" added, name of the
// picture. A corner of 11 on the 22 wide mark makes a disc; 3 or 4 gives a square with softened
// corners.
void legend_row(Engine& e, GameObject& panel, const TextTable& texts, const std::string& key, float y,
                Color mark, float corner) {
    Image& m = make_image(e, panel, key + "_mark", {1680, y}, {22, 22}, mark);
    m.corner = corner;
    m.outline = {20, 16, 24, 255};
    Label& l = make_label(e, panel, key, {1800, y}, {200, 40}, 26, "");
    l.align = Align::left;
    texts.localize(l.object(), key);
}

// The panel sits on a canvas of its own, while `view` lives on the control's canvas. Hiding the
// panel therefore leaves the component that must reopen it active.
void build_panel(Engine& e, map_overview& view, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "overview_canvas", kOverviewOrder);
    GameObject& panel = e.create("map_overview_panel", &canvas);
    Image& shade = make_image(e, panel, "map_overview_shade", {960, 540}, {1920, 1080}, {8, 10, 18, 235});
    // Stops taps on the open overview from reaching the map's controls beneath it.
    shade.catch_input = true;
    Label& title = make_label(e, panel, "map_overview_title", {1760, 300}, {300, 60}, 40, "");
    title.color = {255, 214, 90, 255};
    texts.localize(title.object(), "overview_title");
    view.marks.reset(&e.create("map_overview_marks", &panel));
    // Dot and word are laid out around {0, 0}, so moving this one object carries both to the
    // player's place on the plan.
    GameObject& here = e.create("overview_here", &panel);
    Image& dot = make_image(e, here, "overview_here_mark", {0, 0}, {30, 30}, colors::white);
    dot.corner = 15;
    dot.outline = {255, 80, 200, 255};
    Label& here_word = make_label(e, here, "overview_here", {0, -kHereWordLift}, {220, 36}, 26, "");
    here_word.rim = {10, 12, 20, 255};
    texts.localize(here_word.object(), "overview_here");
    view.here.reset(&here);
    view.here_word.reset(&here_word);
    legend_row(e, panel, texts, "overview_boss", 380, kBossStanding, 4);
    legend_row(e, panel, texts, "overview_beaten", 430, kBossBeaten, 4);
    legend_row(e, panel, texts, "overview_teleport", 480, kTeleport, 11);
    legend_row(e, panel, texts, "overview_gate", 530, kGate, 3);
    Button& close = make_button(e, panel, "map_overview_close", {1780, 1010}, {220, 80}, "");
    close.color = kButton;
    // Lets the cancel key close the panel as well as a tap.
    close.cancel = true;
    close.bind(view, "close");
    texts.localize(caption_of(close), "overview_close");
    view.panel.reset(&panel);
    // Switched off last, once its parts are built and `view` holds its references.
    panel.set_active(false);
}

// Needs the player and camera to exist already, and world.data to be set: region_of dereferences
// it without a check, relying on the early return in build_map_overview.
void build_pointer(Engine& e, const WorldMap& world, const TextTable& texts) {
    // Order 3 keeps the pointer under the region and way cards, which use 4.
    GameObject& canvas = make_canvas(e, "way_pointer_canvas", 3);
    way_pointer& w = canvas.add<way_pointer>();
    w.map = world.data;
    w.pixels_per_unit = kMapPixelsPerUnit;
    GameObject& box = e.create("way_pointer", &canvas);
    Image& back = make_image(e, box, "way_pointer_box", {0, 0}, {130, 96}, {16, 20, 34, 220});
    back.corner = 14;
    back.outline = {255, 214, 90, 255};
    Label& arrow = make_label(e, box, "way_pointer_arrow", {0, -16}, {110, 50}, 44, "");
    arrow.color = {255, 214, 90, 255};
    Label& word = make_label(e, box, "way_pointer_word", {0, 28}, {120, 30}, 22, "");
    // Hides the box alone; the way_pointer component is on the canvas and stays active to show it
    // again.
    box.set_active(false);
    w.pointer.reset(&box);
    w.arrow.reset(&arrow);
    w.word.reset(&word);
    w.boss_word = three_texts(texts, "pointer_boss");
    w.way_word = three_texts(texts, "pointer_way");
    w.gate_word = three_texts(texts, "pointer_gate");
    if (GameObject* p = e.find_object("map_player")) w.player.reset(p);
    if (GameObject* c = e.find_object("map_camera")) w.camera.reset(c);
    // Gives an empty name for an object that stands in no region.
    auto region_of = [&](const GameObject& o) {
        const MapRegion* r = region_holding(*world.data, o.position());
        return r ? r->name : std::string();
    };
    // Collected apart so that the target list ends up grouped by kind. With bosses A and B, their
    // portals and one gate, it reads A, B, portal of A, portal of B, gate.
    std::vector<way_pointer::Target> portals, gates;
    for (GameObject* o : world.enemies) {
        const enemy_onmap* m = o->get<enemy_onmap>();
        // Ordinary map enemies are no targets, and neither are their portals.
        if (!m || !m->is_boss) continue;
        w.targets.push_back({ObjRef<GameObject>(o), way_pointer::Kind::boss, region_of(*o)});
        // The portal is filed under the region of its boss, not the one it stands in, so the two
        // stay together even if the portal lies across a border.
        if (GameObject* portal = m->portal.get())
            portals.push_back({ObjRef<GameObject>(portal), way_pointer::Kind::way_on, region_of(*o)});
    }
    // Of the map's points, just those in the gameclear state count as gates. The state is read
    // once, here.
    for (GameObject* o : world.points)
        if (const tppoint* p = o->get<tppoint>(); p && p->pointstate == tppointState::gameclear)
            gates.push_back({ObjRef<GameObject>(o), way_pointer::Kind::gate, region_of(*o)});
    w.targets.insert(w.targets.end(), portals.begin(), portals.end());
    w.targets.insert(w.targets.end(), gates.begin(), gates.end());
}
}  // namespace

// Call it after build_world_map, which supplies the data and creates the player. Two text tables
// are in use: region names come from the battle's, the other words from the journal's.
void build_map_overview(Engine& e, const WorldMap& world, const TextTable& battle_texts) {
    if (!world.data) return;  // the small test map has no world to draw
    const TextTable texts = TextTable::load(e, "journal");
    GameObject& canvas = make_canvas(e, "map_overview_canvas", kControlOrder);
    map_overview& view = canvas.add<map_overview>();
    view.map = world.data;
    // The smaller of the two scales lets the whole map fit 1320 by 860 without distortion. A map
    // of 100 by 50 gets min(13.2, 17.2) = 13.2 and fills the width; one of 100 by 100 gets
    // min(13.2, 8.6) = 8.6 and fills the height.
    view.frame.pixels_per_unit =
        std::min(1320 / static_cast<float>(world.data->width), 860 / static_cast<float>(world.data->height));
    // Centres the map on x 960: at a scale of 8.6, a width of 100 starts at 960 - 430 = 530. The
    // right edge lies at 1620 at most, clear of the legend's marks at 1680, and the bottom at 990
    // at most.
    view.frame.top_left = {960 - static_cast<float>(world.data->width) * view.frame.pixels_per_unit / 2, 130};
    for (const auto& [id, o] : world.by_id) view.points[id].reset(o);
    // A region's name in the map data doubles as its text key and as the key of this table.
    for (const MapRegion& r : world.data->regions)
        view.region_names[r.name] = three_texts(battle_texts, r.name);
    view.unreached = three_texts(texts, "overview_unreached");
    view.refused_reason = three_texts(texts, "overview_refused");
    view.level_text = three_texts(texts, "overview_level");
    if (GameObject* p = e.find_object("map_player")) view.player.reset(p);

    // Under the meters, clear of the battle's HP bars and the boss's plate.
    Button& open = make_button(e, canvas, "map_overview", {1790, 222}, {220, 60}, "");
    open.color = kButton;
    texts.localize(caption_of(open), "overview_button");
    open.bind(view, "open");
    view.button.reset(&open);
    build_panel(e, view, texts);
    // On a canvas above both the control and the overview, so neither can cover the reason for a
    // refusal.
    refusal_note& note = build_refusal_note(e, kNoteOrder);
    ObjRef<map_overview> ref(&view);
    // The reason is asked for when the note needs it, not fixed now. The lambda holds a reference
    // that can come up empty, and then answers with an empty text instead of touching a view that
    // is gone.
    note.explain(open, [ref] {
        const map_overview* v = ref.get();
        return v ? v->refusal() : std::string();
    });
    build_pointer(e, world, texts);
}

}  // namespace dawn::game
