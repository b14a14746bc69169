#include "game/audio/sound_effect.hpp"
#include "game/battle/game_manager.hpp"
#include "game/battle/label_top.hpp"
#include "game/flow/functionbattlescene.hpp"
#include "game/flow/quit_confirm.hpp"
#include "game/flow/scenemanager.hpp"
#include "game/player/player_data_.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/scenes/scenes.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/animation_destroyme.hpp"
#include "game/ui/buttonPointerSf.hpp"
#include "game/ui/localized_label.hpp"
#include "game/ui/sheet_figures.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr Color kShade{0, 0, 0, 150};
constexpr Color kPanel{22, 28, 48, 255};  // opaque: the zone banner and the map never show through
constexpr Color kButton{200, 120, 40, 255};
constexpr float kTipArtPixel = 3;  // screen pixels per art pixel of the level-up's light
// The battle's and the run's result boxes start below the map's counters at the top right
// (the alert meter and the explorations left), which stay readable beside a result.
constexpr Vec2 kResultBoxCentre{960, 600};
constexpr Vec2 kResultBoxSize{1100, 780};

// A closable panel: a shade over the screen, a framed box, and a close control that hides it.
GameObject& make_panel(Engine& e, GameObject& canvas, const std::string& name, Vec2 size,
                       Vec2 box_centre = {960, 540}) {
    GameObject& panel = e.create(name, &canvas);
    panel.set_position({960, 540});
    panel.add<animation_closeme>();
    // Shade and box take every tap on them: nothing beneath the panel reacts.
    make_image(e, panel, name + "_shade", {960, 540}, {1920, 1080}, kShade).catch_input = true;
    Image& box = make_image(e, panel, name + "_box", box_centre, size, kPanel);
    box.corner = 24;
    box.catch_input = true;
    return panel;
}

Button& make_text_button(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                         const TextTable& texts, const std::string& key) {
    Button& b = make_button(e, parent, name, at, size, "");
    b.color = kButton;
    texts.localize(caption_of(b), key);
    b.object().add<buttonPointerSf>().id = sound_id(SoundEffect::click);
    return b;
}

Label& column(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Align align) {
    Label& l = make_label(e, parent, name, at, size, 34, "");
    l.align = align;
    l.wrap = false;
    return l;
}
}  // namespace

void build_stats_panel(Engine& e, player_data_& pd, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "stats_canvas", 10);
    GameObject& panel = make_panel(e, canvas, "stats_panel", {900, 760});
    Label& title = make_label(e, panel, "stats_panel_title", {960, 200}, {820, 60}, 40, "");
    title.color = {255, 200, 87, 255};
    texts.localize(title.object(), "stats_button");
    pd.player_UGUI_L.reset(&column(e, panel, "player_UGUI_L", {800, 520}, {440, 560}, Align::left));
    pd.player_UGUI_R.reset(&column(e, panel, "player_UGUI_R", {1120, 520}, {300, 560}, Align::right));
    Button& close = make_text_button(e, panel, "stats_close", {960, 860}, {260, 80}, texts, "close");
    close.cancel = true;
    close.first_focus = true;  // the panel's one button
    close.bind(*panel.get<animation_closeme>(), "closeMe");
    panel.set_active(false);

    // The stats button of the map opens the panel and refreshes both columns.
    if (GameObject* open = e.find_object("stats_button")) {
        Button& b = *open->get<Button>();
        show_on_tap(b, panel);
        b.bind(pd, "open_Player_data");
        open->add<buttonPointerSf>().id = sound_id(SoundEffect::click);
    }
}

void build_result_panel(Engine& e, player_data_& pd, game_manager& gm, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "result_canvas", 20);
    GameObject& panel = make_panel(e, canvas, "battleresult_panel", kResultBoxSize, kResultBoxCentre);
    Label& title = make_label(e, panel, "battleresult_title", {960, 250}, {900, 80}, 56, "");
    texts.localize(title.object(), "victory");

    pd.stateTMP.reset(&column(e, panel, "stateTMP", {690, 520}, {340, 380}, Align::left));
    pd.beforeTMP.reset(&column(e, panel, "beforeTMP", {920, 520}, {200, 380}, Align::right));
    pd.afterTMP.reset(&column(e, panel, "afterTMP", {1220, 520}, {320, 380}, Align::left));

    // The experience display, animated when experience starts to count in.
    GameObject& exp = e.create("getexp_display", &panel);
    exp.set_position({960, 760});
    Animator& anim = exp.add<Animator>();
    anim.states.push_back({"idle", 0.1f, true, "", ""});
    anim.states.push_back({"getext_animation", 0.4f, false, "", "idle"});
    anim.default_state = "idle";
    gm.getexp_anim.reset(&anim);
    GameObject& bar = e.create("expbar", &exp);
    bar.set_position({960, 760});
    Slider& slider = bar.add<Slider>();
    slider.size = {800, 34};
    slider.back_sheet = "ui_bar_back";
    slider.fill_sheet = "ui_bar_exp";
    pd.expbar.reset(&slider);
    // The experience still to count, after its caption: the caption ends and the number
    // starts at the panel's middle, so neither moves as the number shrinks.
    Label& count_caption = column(e, exp, "get_Exp_caption", {710, 710}, {500, 50}, Align::right);
    texts.localize(count_caption.object(), "exp_to_count");
    Label& count = column(e, exp, "get_Exp_UGUI", {1135, 710}, {330, 50}, Align::left);
    pd.get_Exp_UGUI.reset(&count);
    pd.next_Exp_UGUI.reset(&make_label(e, exp, "next_Exp_UGUI", {960, 820}, {600, 50}, 30, ""));

    gm.BattleResult.reset(&panel);
    Button& ok = make_text_button(e, panel, "okbutton", {960, 910}, {300, 90}, texts, "ok");
    ok.first_focus = true;  // Enter closes the victory at once
    ok.bind(pd, "showup_Joystick");
    ok.bind(*panel.get<animation_closeme>(), "closeMe");
    pd.okbutton.reset(&ok.object());

    // Level-up tips float up from the panel's title and remove themselves.
    GameObject& tips_parent = e.create("uplevelTips_parent", &panel);
    tips_parent.set_position({960, 330});
    pd.uplevelTips_parent.reset(&tips_parent);
    pd.uplevelTips.build = [texts](Engine& engine, GameObject* parent) -> GameObject& {
        GameObject& tip = engine.create("uplevelTips", parent);
        Label& label = tip.add<Label>();
        label.size = {600, 70};
        label.font_size = 48;
        texts.localize(tip, "levelup").refresh();  // worded from its first frame, not from its start
        // Columns of light rise on both sides of the words.
        for (float side : {-1.0f, 1.0f})
            if (Image* light = add_burst(engine, tip, "uplevelTips_light", "fx_levelup", {}, kTipArtPixel))
                light->object().set_local_position({side * 340, -30});
        auto& life = tip.add<animation_destroyme>();
        life.isLevelup_Item = true;
        life.tA.reset(&label);
        return tip;
    };
    panel.set_active(false);
}

namespace {
// The run result's columns: the rows' names, the counts, our captions of what each count is
// multiplied by, the points, and the clear bonus's 0 when the result writes no clear line.
void build_result_columns(Engine& e, GameObject& result, game_manager& gm, const TextTable& texts) {
    Label& rows = column(e, result, "End_text_L", {700, 520}, {360, 330}, Align::left);
    texts.localize(rows.object(), "end_rows");
    gm.End_text_L.reset(&rows);
    gm.End_text_M.reset(&column(e, result, "End_text_M", {930, 520}, {160, 330}, Align::right));
    gm.End_text_C.reset(&column(e, result, "End_text_C", {1090, 520}, {120, 330}, Align::left));
    gm.End_text_C->color = {170, 180, 200, 255};
    gm.End_text_R.reset(&column(e, result, "End_text_R", {1260, 520}, {260, 330}, Align::right));
    // No clear line: its row shows 0, in the figures' own column and line.
    gm.End_clear_zero.reset(&column(e, result, "End_clear_zero", {1260, 520}, {260, 330}, Align::right));
    gm.End_clear_zero->set_text("\n\n\n\n0");
    gm.End_clear_zero->object().set_active(false);
    // The columns start on the same line whatever their lengths.
    for (Label* l :
         {&rows, gm.End_text_M.get(), gm.End_text_C.get(), gm.End_text_R.get(), gm.End_clear_zero.get()})
        l->object().add<label_top>().top = 380;
}
}  // namespace

void build_run_result_and_tips(Engine& e, player_data_& pd, game_manager& gm, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "runresult_canvas", 30);
    GameObject& result = make_panel(e, canvas, "endgame_panel", kResultBoxSize, kResultBoxCentre);
    pd.resulttitleUGUI.reset(&make_label(e, result, "resulttitleUGUI", {960, 250}, {900, 90}, 60, ""));
    build_result_columns(e, result, gm, texts);
    pd.resulttextUGUI.reset(&make_label(e, result, "resulttextUGUI", {960, 720}, {900, 60}, 34, ""));
    Label& points = make_label(e, result, "End_SkillPoint", {960, 790}, {900, 70}, 52, "");
    gm.End_SkillPoint.reset(&points);
    // Shown when the count-up is done: collect, or watch an ad for the double reward.
    GameObject& done = e.create("End_ok_button", &result);
    done.set_position({960, 900});
    // Side by side across the panel, the ad's longer caption in the wider one.
    Button& collect = make_button(e, done, "getreward_button", {670, 900}, {420, 90}, "");
    collect.color = kButton;
    collect.first_focus = true;
    collect.bind(gm, "Get_result_backHome");
    collect.object().add<buttonPointerSf>().id = sound_id(SoundEffect::click);
    gm.End_collect.reset(&collect.object());
    pd.normalgetrewardUGUI.reset(caption_of(collect).get<Label>());
    caption_of(collect).set_name("normalgetrewardUGUI");
    Button& twice = make_button(e, done, "doublereward_button", {1180, 900}, {560, 90}, "");
    twice.color = {60, 150, 90, 255};
    twice.bind(gm, "Watch_AD_doubleReward");
    twice.object().add<buttonPointerSf>().id = sound_id(SoundEffect::click);
    caption_of(twice).get<Label>()->font_size = 32;
    gm.End_double_offer.reset(&twice.object());
    pd.doublegetrewardUGUI.reset(caption_of(twice).get<Label>());
    caption_of(twice).set_name("doublegetrewardUGUI");
    done.set_active(false);
    gm.End_ok_button.reset(&done);
    result.set_active(false);
    gm.End_game_panel.reset(&result);

    GameObject& settle = make_panel(e, canvas, "endgame_ask_panel", {900, 420});
    Label& question = make_label(e, settle, "endgame_ask_title", {960, 420}, {820, 70}, 42, "");
    texts.localize(question.object(), "endgame_ask");
    Button& yes = make_button(e, settle, "endgame_settle", {960, 520}, {760, 90}, "");
    yes.color = kButton;
    yes.bind(gm, "half_EndGameResult");
    yes.bind(*settle.get<animation_closeme>(), "closeMe");
    pd.endgamerewardUGUI.reset(caption_of(yes).get<Label>());
    caption_of(yes).set_name("endgamerewardUGUI");
    Button& no = make_button(e, settle, "endgame_back", {960, 640}, {760, 90}, "");
    no.cancel = true;
    no.color = {70, 90, 140, 255};
    no.bind(*settle.get<animation_closeme>(), "closeMe");
    pd.egrbackUGUI.reset(caption_of(no).get<Label>());
    caption_of(no).set_name("egrbackUGUI");
    settle.set_active(false);
    if (Button* early = gm.提早結算button.get()) {
        show_on_tap(*early, settle);
        early->object().add<buttonPointerSf>().id = sound_id(SoundEffect::click);
    }

    // One tip panel per language inside one window; the player opens it with the tips button.
    GameObject& window = make_panel(e, canvas, "tips_window", {1300, 760});
    const char* names[3] = {"tips_TC", "tips_EN", "tips_JP"};
    ObjRef<GameObject>* refs[3] = {&pd.tips_TC, &pd.tips_EN, &pd.tips_JP};
    for (int i = 0; i < 3; ++i) {
        GameObject& tip = e.create(names[i], &window);
        tip.set_position({960, 500});
        Label& l = make_label(e, tip, std::string(names[i]) + "_text", {960, 500}, {1180, 600}, 34,
                              texts.get(names[i]));
        l.align = Align::left;
        refs[i]->reset(&tip);
    }
    Button& close = make_text_button(e, window, "tips_close", {960, 860}, {260, 80}, texts, "close");
    close.cancel = true;
    close.first_focus = true;  // the panel's one button
    close.bind(*window.get<animation_closeme>(), "closeMe");
    window.set_active(false);
    if (GameObject* open = e.find_object("tips_button")) {
        show_on_tap(*open->get<Button>(), window);
        open->add<buttonPointerSf>().id = sound_id(SoundEffect::click);
    }
}

void build_developer_panel(Engine& e, functionbattlescene& presets, scenemanager& scenes, player_data_& pd) {
    GameObject& canvas = make_canvas(e, "developer_canvas", 100);
    GameObject& panel = e.create("developer_panel", &canvas);
    panel.set_active(false);
    make_image(e, panel, "developer_back", {1620, 360}, {520, 560}, {10, 10, 10, 220}).catch_input = true;
    make_label(e, panel, "developer_title", {1620, 130}, {480, 60}, 32, "<color=#FF8080>developer</color>");
    make_button(e, panel, "saveSetting", {1620, 230}, {440, 80}, "write preset save")
        .bind(presets, "saveSetting");
    Button& exp = make_button(e, panel, "developer_exp", {1620, 330}, {440, 80}, "win: +200 exp");
    if (GameObject* result = e.find_object("battleresult_panel")) show_on_tap(exp, *result);
    exp.bind(pd, "get_Exp_", 200.0f);
    make_button(e, panel, "developer_home", {1620, 430}, {440, 80}, "back to start")
        .bind(scenes, "goScene", kStartScene);
    KeyShortcut& key = canvas.add<KeyShortcut>();
    key.key = "F9";
    key.toggles.reset(&panel);
}

void build_leave_panel(Engine& e, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "leave_canvas", 40);
    quit_confirm& confirm = canvas.add<quit_confirm>();
    GameObject& panel = make_panel(e, canvas, "leave_panel", {1300, 460});
    Label& question = make_label(e, panel, "leave_question", {960, 465}, {1220, 200}, 38, "");
    texts.localize(question.object(), "leaverun");
    make_text_button(e, panel, "leave_yes", {700, 660}, {420, 100}, texts, "leaveyes").bind(confirm, "quit");
    Button& no = make_text_button(e, panel, "leave_no", {1220, 660}, {420, 100}, texts, "leaveno");
    no.cancel = true;
    no.first_focus = true;  // the safe answer: Enter keeps the run
    no.color = {70, 90, 140, 255};
    no.bind(*panel.get<animation_closeme>(), "closeMe");
    panel.set_active(false);
    confirm.panel.reset(&panel);
}

}  // namespace dawn::game
