// The battle view: the figure layer (background, the six class figures, the enemies of every
// level table and the bosses, hit effects) and the display layer (HP texts and bars, the log
// rows, the time-scale controls, the floating numbers).
#include <algorithm>
#include <string>

#include "game/battle/battle_backdrop.hpp"
#include "game/battle/battle_moments.hpp"
#include "game/battle/figure_pose.hpp"
#include "game/battle/game_manager.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/animation_destroyme.hpp"
#include "game/ui/bar_fill.hpp"
#include "game/ui/eased_follow.hpp"
#include "game/ui/localized_label.hpp"
#include "game/ui/sheet_figures.hpp"
#include "game/ui/speed_marks.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/three_texts.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr Color kSky{30, 34, 62, 255};
constexpr Color kChosenSpeed{255, 214, 90, 255};  // the caption of the battle speed in use
constexpr float kPlayerX = 560, kEnemyX = 1360;   // where the two sides stand
constexpr float kNumberScale = 90;                // logical pixels per unit of the floating numbers' offsets
constexpr Color kNumberRim{20, 14, 30, 255};
constexpr float kArtPixel =
    7;  // screen pixels per art pixel of every figure and effect: a boss clears the HP texts
constexpr float kGround = 720;  // where the figures' feet stand, above the log

// The levels of the sixteen tables of common enemies, and of the eight bosses.
constexpr int kEnemyLevels[] = {1, 5, 10, 20, 30, 40, 80, 100, 125, 150, 175, 200, 600, 700, 800, 900};
constexpr int kBossLevels[] = {25, 40, 50, 150, 180, 200, 499, 999};

std::string indexed(const std::string& name, size_t i) { return name + "[" + std::to_string(i) + "]"; }

// The states every figure has; bosses add their own attack and death states.
Animator& add_animator(GameObject& o, std::initializer_list<Animator::State> extra) {
    Animator& a = o.add<Animator>();
    a.states.push_back({"idle", 1.0f, true, "", ""});
    for (const auto& s : extra) a.states.push_back(s);
    a.default_state = "idle";
    return a;
}

// A figure drawn from its sheet, its feet on the ground: the root carries the animator and the
// sheet's image, so the frame follows the state played; the pose lunges, shakes and sinks it.
GameObject& make_sheet_figure(Engine& e, GameObject& parent, const std::string& name, float x,
                              const std::string& sheet, float facing,
                              std::initializer_list<Animator::State> states) {
    GameObject& root = e.create(name, &parent);
    Animator& a = add_animator(root, states);
    Image& picture = root.add<Image>();
    if (const SpriteSheet* drawn = wear_sheet(e, picture, sheet, kArtPixel)) match_state_lengths(a, *drawn);
    root.set_position({x, kGround - picture.size.y / 2});
    auto& pose = root.add<figure_pose>();
    pose.body.reset(&root);
    pose.facing = facing;
    root.set_active(false);
    return root;
}

const Animator::State kAttack{"2_Attack_Normal", 0.3f, false, "", "idle"};
const Animator::State kStun{"3_Debuff_Stun", 0.3f, false, "", "idle"};

// The six classes' battle figures, facing right, in the order of `characterclass`.
struct ClassFigure {
    const char* field;
    const char* sheet;
};
const ClassFigure kClasses[6] = {
    {"bpsoldier_", "class_soldier_battle"}, {"bphero_", "class_akuma_battle"},
    {"bpknight_", "class_knight_battle"},   {"bpmace_", "class_mace_battle"},
    {"bpwolf_", "class_wolf_battle"},       {"bpgoblin", "class_goblin_battle"},
};

void build_class_figures(Engine& e, GameObject& layer, game_manager& gm) {
    ObjRef<GameObject>* fields[6] = {&gm.bpsoldier_, &gm.bphero_, &gm.bpknight_,
                                     &gm.bpmace_,    &gm.bpwolf_, &gm.bpgoblin};
    for (int i = 0; i < 6; ++i)
        fields[i]->reset(&make_sheet_figure(e, layer, kClasses[i].field, kPlayerX, kClasses[i].sheet, 1,
                                            {kAttack, kStun}));
}

// The level under an enemy's feet.
void level_under(Engine& e, GameObject& figure, const std::string& text) {
    make_label(e, figure, figure.name() + "_lv", {figure.position().x, kGround + 22}, {360, 44}, 32, text)
        .rim = kNumberRim;
}

// Sixteen level tables of two figures each, drawn from the table's sheet: the second of a
// table stands a step further back.
void build_enemy_tables(Engine& e, GameObject& layer, game_manager& gm) {
    for (int lv : kEnemyLevels) {
        auto* table = gm.level_table(lv);
        for (size_t k = 0; k < 2; ++k) {
            const std::string name = indexed("enemies_LV" + std::to_string(lv), k);
            GameObject& f = make_sheet_figure(e, layer, name, kEnemyX + 60 * static_cast<float>(k),
                                              enemy_sheet_name(lv, false), -1, {kAttack});
            level_under(e, f, "LV " + std::to_string(lv));
            table->push_back(ObjRef<GameObject>(&f));
        }
    }
}

void build_bosses(Engine& e, GameObject& layer, game_manager& gm) {
    for (int lv : kBossLevels) {
        GameObject& f = make_sheet_figure(e, layer, "boss_LV" + std::to_string(lv), kEnemyX,
                                          enemy_sheet_name(lv, true), -1,
                                          {{game_manager::boss_attack_state(lv), 0.3f, false, "", "idle"},
                                           {game_manager::boss_death_state(lv), 0.6f, false, "", ""}});
        level_under(e, f, "<color=#FFD060>BOSS</color> LV " + std::to_string(lv));
        gm.boss_figure(lv)->reset(&f);
    }
}

// A short effect: shown, it plays once and hides itself.
GameObject& make_effect(Engine& e, GameObject& parent, const std::string& name, Vec2 at,
                        const std::string& sheet) {
    Image& img = make_image(e, parent, name, at, {0, 0}, colors::white);
    GameObject& o = img.object();
    o.add<animation_closeme>();
    Animator& a = o.add<Animator>();
    a.states.push_back({"play", 0.3f, false, "animation_closeme.closeMe", ""});
    a.default_state = "play";
    if (const SpriteSheet* drawn = wear_sheet(e, img, sheet, kArtPixel)) match_state_lengths(a, *drawn);
    o.set_active(false);
    return o;
}

// A floating text: rises, fades and removes itself at the end of its animation; a burst (an
// effect sheet) may flash once where it appears, behind it.
// A word over the number (a critical hit's, a reflection's) comes from the texts by `mark`.
struct NumberLook {
    Color color;
    int font;
    std::string fixed_text, burst, mark;
};

Template floating_text(NumberLook look, const TextTable& texts) {
    Template t;
    t.build = [look = std::move(look), texts](Engine& e, GameObject* parent) -> GameObject& {
        const auto& [color, font, fixed_text, burst, mark] = look;
        GameObject& root = e.create("floating_number", parent);
        Animator& a = root.add<Animator>();
        a.states.push_back({"float", 0.7f, false, "animation_destroyme.destroyme", ""});
        a.default_state = "float";
        if (Image* flash = burst.empty() ? nullptr : add_burst(e, root, "burst", burst, {}, kArtPixel)) {
            flash->object().set_local_position({0, 0});
            flash->object().set_local_scale({1 / kNumberScale, -1 / kNumberScale});
        }
        GameObject& text = e.create("tA", &root);
        text.set_local_scale({1 / kNumberScale, -1 / kNumberScale});
        Label& l = text.add<Label>();
        l.size = {460, std::max(90.0f, static_cast<float>(font) * 1.2f)};
        l.font_size = font;
        l.color = color;
        l.rim = kNumberRim;  // readable over the burst and the figures behind it
        l.set_text(fixed_text);
        auto& life = root.add<animation_destroyme>();
        life.tA.reset(&l);
        auto& pose = root.add<figure_pose>();
        pose.style = figure_pose::Style::number;
        pose.body.reset(&text);
        pose.tint = color;
        if (!mark.empty()) {
            // In the text's own pixels: just above the figures, riding and fading with them.
            GameObject& word = e.create("mark", &text);
            word.set_local_position({0, -static_cast<float>(font) * 0.5f - 26});
            Label& w = word.add<Label>();
            w.size = {420, 50};
            w.font_size = 36;
            w.color = color;
            w.rim = kNumberRim;
            texts.localize(word, mark).refresh();  // worded from its first frame
            pose.mark.reset(&w);
        }
        pose.unit = {1 / kNumberScale, -1 / kNumberScale};
        return root;
    };
    return t;
}

void build_hp(Engine& e, GameObject& page, const std::string& who, Vec2 at, Color fill, ObjRef<Label>& text,
              ObjRef<GameObject>& bar) {
    const float travel = game_manager::kBarTravel;
    Image& frame = make_image(e, page, who + "_Hp_frame", at, {travel, 34}, {20, 20, 28, 255});
    frame.sheet = "ui_bar_back";
    // The rules slide the bar object to the HP's place; the fill that shows eases after it.
    GameObject& target = e.create(who + "_Hp_bar", &frame.object());
    target.set_position(at);
    bar.reset(&target);
    // The shown value eases after the rules' bar; the fill shortens in place to match it.
    GameObject& eased = e.create(who + "_Hp_fill", &frame.object());
    eased.set_position(at);
    eased.add<eased_follow>().target.reset(&target);
    Image& shown = make_image(e, frame.object(), who + "_Hp_shown", at, {travel, 34}, fill);
    shown.sheet = who == "player" ? "ui_bar_hp_player" : "ui_bar_hp";  // green for us, red for them
    shown.color = colors::white;
    bar_fill& follow = shown.object().add<bar_fill>();
    follow.slider.reset(&eased);
    follow.travel = travel;
    follow.fill.reset(&shown);
    Label& l = make_label(e, page, who == "player" ? "p_hp" : "e_hp", {at.x, at.y + 48}, {456, 48}, 34, "");
    l.rim = kNumberRim;  // readable over every region's sky
    text.reset(&l);
}

// The fighters' world behind the page: sky, floor, figures, bosses and hit effects.
void build_battle_world(Engine& e, game_manager& gm) {
    GameObject& world = make_canvas(e, "world_BattlePage_", 5);
    // The battle covers the map: what lands on it goes no further.
    Image& sky = make_image(e, world, "battle_sky", {960, 540}, {1920, 1080}, colors::white);
    sky.catch_input = true;
    if (find_sheet(e, battle_backdrop::sheet_of(0))) {
        sky.sheet = battle_backdrop::sheet_of(0);  // opaque: copied without blending
        sky.object().add<battle_backdrop>().picture.reset(&sky);
    } else {
        sky.color = kSky;
    }
    build_class_figures(e, world, gm);
    build_enemy_tables(e, world, gm);
    build_bosses(e, world, gm);
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 at{kEnemyX - 60 + 60 * static_cast<float>(i), kGround - 200 + 50 * static_cast<float>(i)};
        gm.attackEff.emplace_back(&make_effect(e, world, indexed("attackEff", i), at, "fx_hit"));
    }
    gm.explosionEff.reset(&make_effect(e, world, "explosionEff", {kEnemyX, kGround - 200}, "fx_explosion"));
    world.set_active(false);
    gm.world_BattlePage_.reset(&world);
}

// The enemy's name over the right part of its HP bar, in the strip between the bar and the
// banner ad's bottom edge, and right of the banner.
void build_enemy_header(Engine& e, GameObject& page, const TextTable& texts) {
    Label& l = make_label(e, page, "enemy_name", {1519, 141}, {298, 34}, 26, "");
    l.rim = kNumberRim;
    l.wrap = false;
    enemy_header& header = l.object().add<enemy_header>();
    header.line.reset(&l);
    for (int lv : kEnemyLevels) header.common[lv] = three_texts(texts, "enemy_name_" + std::to_string(lv));
    for (int lv : kBossLevels) header.bosses[lv] = three_texts(texts, "boss_name_" + std::to_string(lv));
}

// The battle log's five rows.
void build_battle_log(Engine& e, GameObject& page, game_manager& gm) {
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
}

// Battle speed: the time scale and the gauges' multiplier take the same value. The speed
// in force has its caption in gold, whoever set it.
void build_speed_controls(Engine& e, GameObject& page, game_manager& gm, const TextTable& texts) {
    const int scales[3] = {1, 2, 4};
    speed_marks& marks = page.add<speed_marks>();
    marks.chosen = kChosenSpeed;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(scales[i]);
        Button& b = make_button(e, page, "timescale_" + n + "x", {1780, 815 + 90 * static_cast<float>(i)},
                                {170, 76}, n + "x");
        b.bind(gm, "setTimeScale", scales[i]);
        b.bind(gm, "setDefaultTimeScale", scales[i]);
        marks.marks.push_back({static_cast<float>(scales[i]), ObjRef<Label>(caption_of(b).get<Label>())});
    }
    Label& speed = make_label(e, page, "timescale_title", {1780, 750}, {200, 40}, 26, "");
    texts.localize(speed.object(), "battle_speed");
    speed.rim = kNumberRim;
}

// The floating numbers' anchor and templates: offsets are in units of kNumberScale pixels, y up.
void build_number_anchor(Engine& e, GameObject& page, game_manager& gm, const TextTable& texts) {
    GameObject& numbers = e.create("dmg_layer", &page);
    numbers.set_position({960, 640});
    numbers.set_local_scale({kNumberScale, -kNumberScale});
    GameObject& anchor = e.create("dmg_parent_target", &numbers);
    anchor.set_local_position({0, 0});
    gm.dmg_parent_target.reset(&anchor);
    gm.damageTemplate = floating_text({{255, 245, 230, 255}, 60, "", "", ""}, texts);
    gm.critdamageTemplate =
        floating_text({hit_colour(HitLook::critical), 96, "", "fx_crit", "hit_critical"}, texts);
    gm.reflectTemplate = floating_text({hit_colour(HitLook::reflected), 64, "", "", "hit_reflected"}, texts);
    gm.absorbTemplate = floating_text({hit_colour(HitLook::absorbed), 60, "", "", "hit_absorbed"}, texts);
    gm.combotipsTemplate = floating_text({{120, 230, 255, 255}, 40, "COMBO!", "", ""}, texts);
}

// The portals' screen transition, over everything.
void build_transition(Engine& e, game_manager& gm) {
    GameObject& cover = make_canvas(e, "transition_canvas", 90);
    // Blocks that close over the screen and open again, stretched from the sheet's small frame.
    Image& fade = make_image(e, cover, "transition", {960, 540}, {1920, 1080}, colors::white);
    Animator& a = fade.object().add<Animator>();
    a.states.push_back({"none", 1, true, "", ""});
    a.states.push_back({"transition_active", 0.6f, false, "", "none"});
    a.default_state = "none";
    if (const SpriteSheet* drawn = find_sheet(e, "fx_transition")) {
        fade.sheet = "fx_transition";
        match_state_lengths(a, *drawn);
    } else {
        fade.color = colors::clear;
        auto& pose = fade.object().add<figure_pose>();
        pose.style = figure_pose::Style::fade;
        pose.body.reset(&fade.object());
        pose.tint = colors::black;
    }
    gm.transition_anim.reset(&a);
}
}  // namespace

void build_battle_view(Engine& e, game_manager& gm, const TextTable& texts) {
    build_battle_world(e, gm);
    // Over the boss plate (6): the numbers of the first blows rise over it.
    GameObject& page = make_canvas(e, "battle_Page", 7);
    // Below the banner ad's strip.
    build_hp(e, page, "player", {480, 180}, {80, 200, 110, 255}, gm.p_hp, gm.player_Hp_bar);
    build_hp(e, page, "enemy", {1440, 180}, {220, 70, 70, 255}, gm.e_hp, gm.enemy_Hp_bar);
    build_enemy_header(e, page, texts);
    build_battle_log(e, page, gm);
    build_speed_controls(e, page, gm, texts);
    build_number_anchor(e, page, gm, texts);
    page.set_active(false);
    gm.battle_Page.reset(&page);
    build_transition(e, gm);
}

}  // namespace dawn::game
