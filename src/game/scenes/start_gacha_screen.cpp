#include "game/scenes/start_parts.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/skills/Gatcha_skill_slot.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/flexibleGrid.hpp"
#include "game/ui/text_table.hpp"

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
    holder.set_position({960, 680});
    flexibleGrid& grid = holder.add<flexibleGrid>();
    grid.size = {1800, 300};
    grid.fitType = flexibleGrid::FitType::FixedColumns;
    grid.columns = 5;
    grid.fitX = grid.fitY = true;
    grid.spacing = {14, 14};
    std::vector<GameObject*> slots;
    for (int k = 0; k < 10; ++k) {
        GameObject& o = e.create("gatchaslot[" + std::to_string(k) + "]", &holder);
        Image& back = o.add<Image>();
        back.color = kStartBox;
        back.corner = 16;
        Label& text = o.add<Label>();
        text.font_size = 30;
        auto& slot = o.add<Gatcha_skill_slot>();
        slot.textUI.reset(&text);
        c.gatchaslot.emplace_back(&slot);
        slots.push_back(&o);
    }
    grid.layout();
    for (GameObject* o : slots) o->set_active(false);

    // Back from the results to the choice of a draw.
    Button& back = make_captioned(s, panel, "back_button", {960, 910}, {420, 90}, "backUGUI", 38);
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
