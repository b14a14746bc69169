#include "engine/engine.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/skills/Gatcha_skill_slot.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skill_icons.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/flexibleGrid.hpp"
#include "game/ui/sheet_figures.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
// A picture of one language: a framed card with its text.
GameObject& make_picture(StartScene& s, GameObject& parent, const std::string& name, Vec2 centre, Color frame,
                         const std::string& key, const char* suffix) {
    Image& card = make_image(s.e, parent, name, centre, {760, 150}, {40, 34, 70, 255});
    card.corner = 24;
    card.outline = frame;
    make_label(s.e, card.object(), name + "_text", centre, {720, 130}, 34, s.texts.get(key + suffix));
    return card.object();
}

// A child of a card at an offset from its centre (the grid places the card after).
GameObject& card_part(Engine& e, GameObject& card, const std::string& name, Vec2 offset) {
    GameObject& o = e.create(name, &card);
    o.set_local_position(offset);
    return o;
}

// A result card: its glow, ground and frame; a back with an emblem while the symbols shuffle;
// a face with the icon, the line and the "New" mark; the name at the bottom; the flourish.
GameObject& make_card(StartScene& s, GameObject& holder, skill_controller_startscene& c, int k) {
    Engine& e = s.e;
    // The name label carries the slot's name, "gatchaslot[k]"; the card around it is its parent.
    const std::string slot_name = "gatchaslot[" + std::to_string(k) + "]";
    GameObject& o = e.create("gatchaslot_card[" + std::to_string(k) + "]", &holder);
    auto& slot = o.add<Gatcha_skill_slot>();
    Image& glow = card_part(e, o, slot_name + "_glow", {0, 0}).add<Image>();
    glow.size = {370, 250};
    glow.corner = 26;
    glow.color = colors::clear;
    slot.glow.reset(&glow);
    Image& ground = card_part(e, o, slot_name + "_ground", {0, 0}).add<Image>();
    ground.size = {340, 224};
    ground.corner = 18;
    ground.color = {30, 26, 56, 255};
    slot.frame.reset(&ground);

    GameObject& back = card_part(e, o, slot_name + "_back", {0, -52});
    Image& emblem = back.add<Image>();
    emblem.size = {96, 96};
    emblem.sheet = kSkillIconSheet;
    emblem.state = "card_back";
    slot.back.reset(&back);

    GameObject& face = card_part(e, o, slot_name + "_face", {0, 0});
    GameObject& icon = card_part(e, face, slot_name + "_icon", {0, -52});
    Image& picture = icon.add<Image>();
    picture.size = {96, 96};
    slot.icon.reset(&picture);
    // The line stands clear of the frame on both sides and below: a long one wraps or shrinks
    // inside that margin instead of running onto the frame.
    GameObject& line = card_part(e, face, slot_name + "_line", {0, 74});
    Label& what = line.add<Label>();
    what.size = {300, 48};
    what.font_size = 22;
    what.color = {214, 220, 240, 255};
    slot.line.reset(&what);
    GameObject& mark = card_part(e, face, slot_name + "_new", {118, -88});
    Image& ribbon = mark.add<Image>();
    ribbon.size = {92, 38};
    ribbon.corner = 10;
    ribbon.color = {220, 50, 60, 255};
    ribbon.outline = {255, 230, 150, 255};
    Label& fresh = make_label(e, mark, slot_name + "_new_text", {0, 0}, {84, 34}, 24, "");
    fresh.object().set_local_position({0, 0});
    s.texts.localize(fresh.object(), "gacha_new");
    slot.new_mark.reset(&mark);
    face.set_active(false);
    slot.face.reset(&face);

    GameObject& name = card_part(e, o, slot_name, {0, 24});
    Label& text = name.add<Label>();
    text.size = {320, 48};
    text.font_size = 28;
    text.wrap = false;
    slot.textUI.reset(&text);

    GameObject& burst = card_part(e, o, slot_name + "_flourish", {0, -30});
    Image& flash = burst.add<Image>();
    burst.add<animation_closeme>();
    Animator& a = burst.add<Animator>();
    a.states.push_back({"play", 0.64f, false, "animation_closeme.closeMe", ""});
    a.default_state = "play";
    if (const SpriteSheet* drawn = wear_sheet(e, flash, "fx_levelup", 6)) match_state_lengths(a, *drawn);
    burst.set_active(false);
    slot.flourish.reset(&burst);
    c.gatchaslot.emplace_back(&slot);
    return o;
}

}  // namespace

void build_gacha_screen(StartScene& s, GameObject& panel, GameObject& skill_panel) {
    Engine& e = s.e;
    classselection& f = s.front;
    auto& c = *skill_panel.get<skill_controller_startscene>();
    gatcha_system& system = panel.add<gatcha_system>();
    system.controller.reset(&c);
    c.reveal_host.reset(&system);

    f.gachatitleUGUI.reset(&make_label(e, panel, "gachatitleUGUI", {960, 70}, {1000, 80}, 56, ""));
    const char* suffix[3] = {"_TC", "_EN", "_JP"};
    ObjRef<GameObject>* first[3] = {&f.gacha1_TC, &f.gacha1_EN, &f.gacha1_JP};
    ObjRef<GameObject>* second[3] = {&f.gacha2_TC, &f.gacha2_EN, &f.gacha2_JP};
    for (int l = 0; l < 3; ++l) {
        first[l]->reset(&make_picture(s, panel, std::string("gacha1") + suffix[l], {500, 230},
                                      {255, 225, 151, 255}, "gacha1", suffix[l]));
        second[l]->reset(&make_picture(s, panel, std::string("gacha2") + suffix[l], {1420, 230},
                                       {255, 53, 154, 255}, "gacha2", suffix[l]));
    }
    Button& one = make_captioned(s, panel, "onegatcha_button", {500, 390}, {520, 110}, "onegatchaUGUI", 44);
    one.color = kStartAccent;
    one.bind(c, "oneGatcha");
    f.onegatchaUGUI.reset(caption_of(one).get<Label>());
    c.onegatcha_button.reset(&one);
    Button& ten = make_captioned(s, panel, "tengatcha_button", {1420, 390}, {520, 110}, "tengatchaUGUI", 44);
    ten.color = {190, 50, 120, 255};
    ten.bind(c, "tenGatcha");
    f.tengatchaUGUI.reset(caption_of(ten).get<Label>());
    c.tengatcha_button.reset(&ten);

    GameObject& holder = e.create("gatchaslot_grid", &panel);
    holder.set_position({960, 700});
    flexibleGrid& grid = holder.add<flexibleGrid>();
    grid.size = {1800, 480};
    grid.fitType = flexibleGrid::FitType::FixedColumns;
    grid.columns = 5;
    grid.fitX = grid.fitY = true;
    grid.spacing = {14, 14};
    std::vector<GameObject*> slots;
    slots.reserve(10);
    for (int k = 0; k < 10; ++k) slots.push_back(&make_card(s, holder, c, k));
    grid.layout();
    // The grid's places, centred on the holder, are where a ten-draw deals its cards from the
    // pile in the middle.
    Vec2 mean;
    for (GameObject* o : slots) mean = mean + o->local_position() * (1.0f / static_cast<float>(slots.size()));
    for (GameObject* o : slots) {
        o->get<Gatcha_skill_slot>()->home = o->local_position() - mean;
        o->set_local_position(o->local_position() - mean);
        o->set_active(false);
    }
    // One line per active family of the catalogue.
    const skill_manager* sm = c.catalogue();
    const int families =
        sm ? (static_cast<int>(sm->myactiveskilllist.activeskill.size()) - 1) / kActiveTiers : 0;
    for (int family = 0; family < families; ++family) {
        const std::string key = "card_active_" + std::to_string(family);
        c.active_card_lines.push_back(
            {s.texts.get(key + "_TC"), s.texts.get(key + "_EN"), s.texts.get(key + "_JP")});
    }

    // Back from the results to the choice of a draw.
    Button& back = make_captioned(s, panel, "back_button", {960, 1010}, {420, 84}, "backUGUI", 38);
    back.cancel = true;
    for (GameObject* o : slots) on_tap_show(back, *o, false);
    back.bind(c, "checkgatcha_page");
    f.backUGUI.reset(caption_of(back).get<Label>());
    c.back_button.reset(&back.object());
    back.object().set_active(false);
    Button& leave = make_closer(s, panel, "gacha_close", {1700, 1010}, {300, 80}, "gachaclose", 34);
    s.texts.localize(caption_of(leave), "gachaclose");
}

}  // namespace dawn::game
