// The battle view: the figure layer (background, the six class figures, the enemies of every
// level table and the bosses, hit effects) and the display layer (HP texts and bars, the log
// rows, the time-scale controls, the floating numbers).
#include <string>

#include "game/battle/figure_pose.hpp"
#include "game/battle/game_manager.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/animation_destroyme.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

namespace {
constexpr Color kSky{30, 34, 62, 255};
constexpr Color kFloor{52, 46, 74, 255};
constexpr Vec2 kPlayerSpot{560, 600}, kEnemySpot{1360, 590};
constexpr float kNumberScale = 90;  // logical pixels per unit of the floating numbers' offsets

std::string indexed(const std::string& name, size_t i) { return name + "[" + std::to_string(i) + "]"; }

// The states every figure has; bosses add their own attack and death states.
Animator& add_animator(GameObject& o, std::initializer_list<Animator::State> extra) {
    Animator& a = o.add<Animator>();
    a.states.push_back({"idle", 1.0f, true, "", ""});
    for (const auto& s : extra) a.states.push_back(s);
    a.default_state = "idle";
    return a;
}

// A figure: a root with the animator and an inner body that the pose moves and tints.
GameObject& make_figure(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                        float corner, float facing, std::initializer_list<Animator::State> states, float eye_y = 0.22f) {
    GameObject& root = e.create(name, &parent);
    root.set_position(at);
    add_animator(root, states);
    Image& body = make_image(e, root, name + "_body", at, size, color);
    body.corner = corner;
    auto& pose = root.add<figure_pose>();
    pose.body.reset(&body.object());
    pose.tint = color;
    pose.facing = facing;
    // Eyes face the opponent.
    const float ex = at.x + facing * size.x * 0.18f, ey = at.y - size.y * eye_y;
    make_image(e, body.object(), name + "_eye0", {ex - 16, ey}, {14, 18}, {20, 20, 30, 255});
    make_image(e, body.object(), name + "_eye1", {ex + 16, ey}, {14, 18}, {20, 20, 30, 255});
    root.set_active(false);
    return root;
}

const Animator::State kAttack{"2_Attack_Normal", 0.3f, false, "", "idle"};
const Animator::State kStun{"3_Debuff_Stun", 0.3f, false, "", "idle"};

struct ClassLook {
    const char* field;
    Color body, weapon;
    Vec2 weapon_size;
};
const ClassLook kClasses[6] = {
    {"bpsoldier_", {70, 120, 210, 255}, {210, 210, 220, 255}, {16, 150}},
    {"bphero_", {170, 40, 60, 255}, {40, 10, 20, 255}, {22, 170}},
    {"bpknight_", {150, 150, 165, 255}, {240, 200, 70, 255}, {90, 110}},
    {"bpmace_", {120, 70, 160, 255}, {200, 140, 60, 255}, {40, 80}},
    {"bpwolf_", {110, 90, 70, 255}, {235, 235, 235, 255}, {60, 16}},
    {"bpgoblin", {80, 160, 70, 255}, {150, 100, 50, 255}, {14, 90}},
};

void build_class_figures(Engine& e, GameObject& layer, game_manager& gm) {
    ObjRef<GameObject>* fields[6] = {&gm.bpsoldier_, &gm.bphero_, &gm.bpknight_, &gm.bpmace_, &gm.bpwolf_, &gm.bpgoblin};
    for (int i = 0; i < 6; ++i) {
        const ClassLook& look = kClasses[i];
        GameObject& f = make_figure(e, layer, look.field, kPlayerSpot, {150, 210}, look.body, 20, 1, {kAttack, kStun}, 0.7f);
        GameObject& body = *f.children().front();
        Image& head = make_image(e, body, std::string(look.field) + "_head", {kPlayerSpot.x, kPlayerSpot.y - 150},
                                 {110, 100}, {240, 205, 170, 255});
        head.corner = 40;
        // The eyes go onto the face, drawn after it.
        for (const char* eye : {"_eye0", "_eye1"})
            if (GameObject* o = e.find_object(std::string(look.field) + eye)) o->set_parent(&head.object());
        make_image(e, body, std::string(look.field) + "_weapon", {kPlayerSpot.x + 110, kPlayerSpot.y - 20},
                   look.weapon_size, look.weapon);
        fields[i]->reset(&f);
    }
}

// Sixteen level tables of two figures each: hue by table, size by level, shape by figure.
void build_enemy_tables(Engine& e, GameObject& layer, game_manager& gm) {
    const int levels[16] = {1, 5, 10, 20, 30, 40, 80, 100, 125, 150, 175, 200, 600, 700, 800, 900};
    for (int t = 0; t < 16; ++t) {
        auto* table = gm.level_table(levels[t]);
        for (size_t k = 0; k < 2; ++k) {
            const unsigned char r = static_cast<unsigned char>(60 + (t * 53) % 190);
            const unsigned char g = static_cast<unsigned char>(60 + (t * 97 + 80) % 190);
            const unsigned char b = static_cast<unsigned char>(60 + (t * 31 + 140) % 190);
            const Color c = k == 0 ? Color{r, g, b, 255} : Color{g, b, r, 255};
            const float size = 140 + static_cast<float>(t) * 6;
            const std::string name = indexed("enemies_LV" + std::to_string(levels[t]), k);
            GameObject& f = make_figure(e, layer, name, kEnemySpot, {size * (k == 0 ? 1.2f : 0.9f), size},
                                        c, k == 0 ? size / 2 : 12, -1, {kAttack});
            make_label(e, *f.children().front(), name + "_lv", {kEnemySpot.x, kEnemySpot.y + size / 2 + 30}, {300, 44},
                       30, "LV " + std::to_string(levels[t]));
            table->push_back(ObjRef<GameObject>(&f));
        }
    }
}

void build_bosses(Engine& e, GameObject& layer, game_manager& gm) {
    const int levels[8] = {25, 40, 50, 150, 180, 200, 499, 999};
    for (int i = 0; i < 8; ++i) {
        const int lv = levels[i];
        const Color c{static_cast<unsigned char>(120 + i * 15), static_cast<unsigned char>(40 + i * 10), 50, 255};
        const std::string name = "boss_LV" + std::to_string(lv);
        GameObject& f = make_figure(e, layer, name, kEnemySpot, {280, 300}, c, 30, -1,
                                    {{game_manager::boss_attack_state(lv), 0.3f, false, "", "idle"},
                                     {game_manager::boss_death_state(lv), 0.6f, false, "", ""}});
        GameObject& body = *f.children().front();
        make_image(e, body, name + "_crown", {kEnemySpot.x, kEnemySpot.y - 185}, {180, 50}, {250, 205, 60, 255});
        make_label(e, body, name + "_lv", {kEnemySpot.x, kEnemySpot.y + 190}, {340, 44}, 32,
                   "<color=#FFD060>BOSS</color> LV " + std::to_string(lv));
        gm.boss_figure(lv)->reset(&f);
    }
}

// A short effect: shown, it plays once and hides itself.
GameObject& make_effect(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                        float corner, float seconds) {
    Image& img = make_image(e, parent, name, at, size, color);
    img.corner = corner;
    GameObject& o = img.object();
    o.add<animation_closeme>();
    Animator& a = o.add<Animator>();
    a.states.push_back({"play", seconds, false, "animation_closeme.closeMe", ""});
    a.default_state = "play";
    o.set_active(false);
    return o;
}

// A floating text: rises, fades and removes itself at the end of its animation.
Template floating_text(Color color, int font, std::string fixed_text) {
    Template t;
    t.build = [color, font, fixed_text](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& root = e.create("floating_number", parent);
        Animator& a = root.add<Animator>();
        a.states.push_back({"float", 0.7f, false, "animation_destroyme.destroyme", ""});
        a.default_state = "float";
        GameObject& text = e.create("tA", &root);
        text.set_local_scale({1 / kNumberScale, -1 / kNumberScale});
        Label& l = text.add<Label>();
        l.size = {420, 90};
        l.font_size = font;
        l.color = color;
        l.set_text(fixed_text);
        auto& life = root.add<animation_destroyme>();
        life.tA.reset(&l);
        auto& pose = root.add<figure_pose>();
        pose.style = figure_pose::Style::number;
        pose.body.reset(&text);
        pose.tint = color;
        pose.unit = {1 / kNumberScale, -1 / kNumberScale};
        return root;
    };
    return t;
}

void build_hp(Engine& e, GameObject& page, const std::string& who, Vec2 at, Color fill, ObjRef<Label>& text,
              ObjRef<GameObject>& bar) {
    const float travel = game_manager::kBarTravel;
    Image& frame = make_image(e, page, who + "_Hp_frame", at, {travel, 34}, {20, 20, 28, 255});
    bar.reset(&make_image(e, frame.object(), who + "_Hp_bar", at, {travel, 34}, fill).object());
    // What slides out of the frame goes under a cover of the background's colour.
    make_image(e, page, who + "_Hp_cover", {at.x - travel, at.y}, {travel, 34}, kSky);
    make_image(e, page, who + "_Hp_edge", at, {travel + 8, 42}, colors::clear).outline = {230, 230, 240, 255};
    Label& l = make_label(e, page, who == "player" ? "p_hp" : "e_hp", {at.x, at.y + 48}, {456, 48}, 34, "");
    text.reset(&l);
}
}  // namespace

void build_battle_view(Engine& e, game_manager& gm, const TextTable& texts) {
    GameObject& world = make_canvas(e, "world_BattlePage_", 5);
    // The battle covers the map: what lands on it goes no further.
    make_image(e, world, "battle_sky", {960, 540}, {1920, 1080}, kSky).catch_input = true;
    make_image(e, world, "battle_floor", {960, 860}, {1920, 440}, kFloor);
    build_class_figures(e, world, gm);
    build_enemy_tables(e, world, gm);
    build_bosses(e, world, gm);
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 at{kEnemySpot.x - 40 + 40 * static_cast<float>(i), kEnemySpot.y - 40 + 30 * static_cast<float>(i)};
        gm.attackEff.emplace_back(&make_effect(e, world, indexed("attackEff", i), at, {220, 26}, {255, 240, 150, 230}, 12, 0.25f));
    }
    gm.explosionEff.reset(&make_effect(e, world, "explosionEff", kEnemySpot, {360, 360}, {255, 140, 40, 200}, 180, 0.6f));
    world.set_active(false);
    gm.world_BattlePage_.reset(&world);

    GameObject& page = make_canvas(e, "battle_Page", 6);
    // Below the banner ad's strip.
    build_hp(e, page, "player", {480, 180}, {80, 200, 110, 255}, gm.p_hp, gm.player_Hp_bar);
    build_hp(e, page, "enemy", {1440, 180}, {220, 70, 70, 255}, gm.e_hp, gm.enemy_Hp_bar);

    make_image(e, page, "battle_log_box", {900, 905}, {1400, 270}, {12, 14, 26, 220}).corner = 16;
    for (size_t i = 0; i < 5; ++i) {
        GameObject& row = e.create(indexed("battlecontent_GO", i), &page);
        row.set_position({900, 805 + 50 * static_cast<float>(i)});
        Label& l = make_label(e, row, indexed("battlecontent_UGUI", i), row.position(), {1340, 48}, 30, "");
        l.align = Align::left;
        l.wrap = false;
        row.set_active(false);
        gm.battlecontent_GO.emplace_back(&row);
        gm.battlecontent_UGUI.emplace_back(&l);
    }

    // Battle speed: the time scale and the gauges' multiplier take the same value.
    const int scales[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(scales[i]);
        Button& b = make_button(e, page, "timescale_" + n + "x", {1780, 815 + 90 * static_cast<float>(i)}, {170, 76}, n + "x");
        b.bind(gm, "setTimeScale", scales[i]);
        b.bind(gm, "setDefaultTimeScale", scales[i]);
    }
    Label& speed = make_label(e, page, "timescale_title", {1780, 750}, {200, 40}, 26, "");
    texts.localize(speed.object(), "battle_speed");

    // The floating numbers' anchor: offsets are in units of kNumberScale pixels, y up.
    GameObject& numbers = e.create("dmg_layer", &page);
    numbers.set_position({960, 640});
    numbers.set_local_scale({kNumberScale, -kNumberScale});
    GameObject& anchor = e.create("dmg_parent_target", &numbers);
    anchor.set_local_position({0, 0});
    gm.dmg_parent_target.reset(&anchor);
    gm.damageTemplate = floating_text({255, 245, 230, 255}, 60, "");
    gm.critdamageTemplate = floating_text({255, 170, 40, 255}, 84, "");
    gm.combotipsTemplate = floating_text({120, 230, 255, 255}, 40, "COMBO!");
    page.set_active(false);
    gm.battle_Page.reset(&page);

    // The portals' screen transition, over everything.
    GameObject& cover = make_canvas(e, "transition_canvas", 90);
    Image& fade = make_image(e, cover, "transition", {960, 540}, {1920, 1080}, {0, 0, 0, 0});
    Animator& a = fade.object().add<Animator>();
    a.states.push_back({"none", 1, true, "", ""});
    a.states.push_back({"transition_active", 0.6f, false, "", "none"});
    a.default_state = "none";
    auto& pose = fade.object().add<figure_pose>();
    pose.style = figure_pose::Style::fade;
    pose.body.reset(&fade.object());
    pose.tint = colors::black;
    gm.transition_anim.reset(&a);
}

}  // namespace dawn::game
