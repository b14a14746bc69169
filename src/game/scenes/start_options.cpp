/*
 * Builds four overlays of the start scene: the statistics panel with its tappable notes, the
 * options page, the language choice and the quit question. Controls are wired in two ways:
 * listeners show or hide objects and pass on row taps, while bind names an operation on
 * classselection or quit_confirm. Labels that change later are created empty and stored in ObjRef
 * fields of classselection, pdata_startscene and bonus_notes. The first two components must
 * therefore exist before these builders run, and the feedback address must be set before the
 * options are built.
 */
#include "engine/engine.hpp"
#include "game/flow/quit_confirm.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/bonus_notes.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/three_texts.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
// The three languages, each named in itself.
const char* const kLanguageNames[3] = {"繁體中文", "English", "日本語"};

// Hands the button's caption label to a field of classselection, which supplies the text. Captions
// outside the options' table get theirs through s.texts.localize or set_text instead.
void caption(Button& b, ObjRef<Label>& field) { field.reset(caption_of(b).get<Label>()); }
}  // namespace

// A line of the bonus panel explained beside it: a row over each of its twelve lines (the
// columns' lines, 58 pixels apart at their size, centred on the box) and the note's box in the
// free space right of the box.
void build_bonus_notes(StartScene& s, GameObject& panel) {
    constexpr int kLines = 12;
    constexpr float kPitch = 58, kMiddle = 533;
    Engine& e = s.e;
    // Twelve lines 58 pixels apart are no targets for a thumb: a phone's bonus panel shows the
    // lines without their notes.
    if (e.services().touch_layout) return;
    GameObject& group = e.create("stats_rows", &panel);
    bonus_notes& notes = group.add<bonus_notes>();
    notes.stats.reset(&s.stats);
    for (int i = 0; i < kLines; ++i) {
        // Rows are counted from the middle of the list, 5.5 as a float: row 0 lands at 533 - 5.5 *
        // 58 = 214 and row 11 at 852. Integer division would give 5 and push the rows half a pitch
        // below the lines they cover.
        const float y = kMiddle + kPitch * (static_cast<float>(i) - (kLines - 1) / 2.0f);
        GameObject& o = e.create("stats_row[" + std::to_string(i) + "]", &group);
        o.set_position({960, y});
        Button& row = o.add<Button>();
        // As tall as the pitch, so neighbouring rows touch without overlapping and leave no dead
        // strip between two lines.
        row.size = {960, kPitch};
        row.color = colors::clear;
        ObjRef<bonus_notes> ref(&notes);
        row.listeners.push_back([ref, i] {
            if (bonus_notes* n = ref.get()) n->tap(i);
        });
        // Rows and patterns grow in the same pass, so index i means the same line in both lists
        // and in tap(i).
        notes.rows.emplace_back(&row);
        notes.patterns.push_back(three_texts(s.texts, "bonus_note_" + std::to_string(i)));
    }
    // The note spans x 1476 to 1876 while stats_box ends at 1460, so it hides none of the lines.
    Image& box = make_image(e, group, "stats_note", {1676, kMiddle}, {400, 220}, {40, 34, 70, 245});
    box.corner = 16;
    box.outline = {255, 225, 151, 255};
    Label& text = make_label(e, box.object(), "stats_note_text", {1676, kMiddle}, {364, 200}, 30, "");
    text.align = Align::left;
    notes.note.reset(&box.object());
    notes.note_text.reset(&text);
    box.object().set_active(false);
}

void build_stats_panel(StartScene& s, GameObject& panel) {
    Engine& e = s.e;
    pdata_startscene& p = s.stats;
    p.playeruguir_TC = s.texts.get("playeruguir_TC");
    p.playeruguir_EN = s.texts.get("playeruguir_EN");
    p.playeruguir_JP = s.texts.get("playeruguir_JP");
    make_localized(s, panel, "stats_title", {960, 80}, {1400, 80}, 48, "statstitle");
    make_box(e, panel, "stats_box", {960, 530}, {1000, 800});
    // The left column ends at x 980 and the right one starts at 1000, so a label and its value
    // face each other across 20 pixels. Both share one font size, which keeps their lines level.
    make_columns(s, panel,
                 {"player_UGUI_L", "player_UGUI_R", {760, 530}, {1180, 530}, {440, 760}, {360, 760}, 40},
                 p.player_UGUI_L, p.player_UGUI_R);
    build_bonus_notes(s, panel);
    Button& close = make_closer(s, panel, "stats_close", {960, 1010}, {360, 80}, "closeUGUI", 36);
    caption(close, s.front.closeUGUI);
}

void build_options(StartScene& s, GameObject& panel) {
    Engine& e = s.e;
    classselection& f = s.front;
    f.OptionUGUi.reset(&make_label(e, panel, "OptionUGUi", {960, 90}, {1200, 90}, 60, ""));
    // Makes an empty row title whose right edge is at x 740; the field keeps the label reachable
    // so its text can be set later.
    auto row_label = [&](const std::string& name, float y, ObjRef<Label>& field) {
        Label& l = make_label(e, panel, name, {460, y}, {560, 80}, 42, "");
        l.align = Align::right;
        field.reset(&l);
    };
    row_label("LanguageUGUI", 250, f.LanguageUGUI);
    for (int i = 0; i < 3; ++i) {
        Button& b = make_captioned(s, panel, "language_" + std::to_string(i), {960.f + 320.f * float(i), 250},
                                   {290, 90}, "language_" + std::to_string(i) + "_text", 36);
        caption_of(b).get<Label>()->set_text(kLanguageNames[i]);
        // The argument is the index into kLanguageNames, so the names must stay in the order that
        // changelanguage expects.
        b.bind(f, "changelanguage", static_cast<float>(i));
    }
    // Holds pointers to the ObjRef fields, not copies, because the loop has to fill the fields in
    // classselection itself. The name is a prefix for the objects, as in bgm_down and
    // bgm_text_UGUI.
    struct Volume {
        const char* name;
        float y;
        ObjRef<Label>* caption;
        ObjRef<Label>* value;
        const char* operation;
    } volumes[] = {{"bgm", 420, &f.bgmUGUI, &f.bgm_text_UGUI, "bgmm"},
                   {"sfx", 570, &f.sfxUGUI, &f.sfx_text_UGUI, "sfxx"}};
    for (const Volume& v : volumes) {
        row_label(std::string(v.name) + "UGUI", v.y, *v.caption);
        Button& down = make_captioned(s, panel, std::string(v.name) + "_down", {960, v.y}, {120, 90},
                                      std::string(v.name) + "_down_text", 56);
        caption_of(down).get<Label>()->set_text("-");
        // The flag is the direction: false under the minus sign, true under the plus, both sent to
        // the same operation.
        down.bind(f, v.operation, false);
        v.value->reset(
            &make_label(e, panel, std::string(v.name) + "_text_UGUI", {1120, v.y}, {160, 90}, 50, ""));
        Button& up = make_captioned(s, panel, std::string(v.name) + "_up", {1280, v.y}, {120, 90},
                                    std::string(v.name) + "_up_text", 56);
        caption_of(up).get<Label>()->set_text("+");
        up.bind(f, v.operation, true);
    }
    row_label("reportUGUI", 730, f.reportUGUI);
    Label& suggestion = make_label(e, panel, "AnysugUGUI", {1240, 730}, {900, 110}, 32, "");
    suggestion.align = Align::left;
    f.AnysugUGUI.reset(&suggestion);
    // The row is built even without an address and switched off afterwards, so the references in
    // classselection are filled either way. The check below reaches the row's title through
    // f.reportUGUI, which row_label must have set by then.
    Button& form = make_captioned(s, panel, "feedback_button", {1100, 860}, {520, 90}, "GotowebsiteUGUI", 36);
    form.bind(f, "gotofaqwebsite");
    caption(form, f.GotowebsiteUGUI);
    // Without a real address there is no form to open: the row and its control do not show.
    if (!is_web_address(f.feedback_url))
        for (GameObject* o : {&form.object(), &suggestion.object(), &f.reportUGUI->object()})
            o->set_active(false);
    Button& back = make_closer(s, panel, "options_return", {960, 1000}, {360, 84}, "return2UGUI", 36);
    caption(back, f.return2UGUI);
}

void build_language_panel(StartScene& s) {
    Engine& e = s.e;
    classselection& f = s.front;
    // Order 3 puts this over the panels (1) and the balance (2), but under the refusal notes (5)
    // and the quit question (7).
    GameObject& canvas = make_canvas(e, "language_canvas", 3);
    GameObject& panel = e.create("languagepanel", &canvas);
    panel.set_position({960, 540});
    make_image(e, panel, "languagepanel_shade", {960, 540}, {1920, 1080}, {10, 12, 24, 235}).catch_input =
        true;
    make_box(e, panel, "languagepanel_box", {960, 540}, {1300, 620});
    make_localized(s, panel, "languagepanel_text", {960, 340}, {1200, 130}, 44, "languagepanel");
    for (int i = 0; i < 3; ++i) {
        Button& b =
            make_captioned(s, panel, "languagepanel_" + std::to_string(i), {560.f + 400.f * float(i), 540},
                           {340, 110}, "languagepanel_" + std::to_string(i) + "_text", 40);
        caption_of(b).get<Label>()->set_text(kLanguageNames[i]);
        b.color = kStartAccent;
        b.bind(f, "changelanguage", static_cast<float>(i));
        // Listeners run before bindings, so the panel is already hidden when changelanguage runs.
        on_tap_show(b, panel, false);
    }
    // Being a closer, it also answers Escape, so backing out runs chosenlanguae just as a tap
    // does. Its 1140 pixels match the span of the three language buttons, x 390 to 1530.
    Button& keep =
        make_closer(s, panel, "languagepanel_keep", {960, 720}, {1140, 90}, "languagepanel_keep_text", 34);
    s.texts.localize(caption_of(keep), "keeplanguage");
    keep.bind(f, "chosenlanguae");
    panel.set_active(false);
    f.languagepanel.reset(&panel);
}

void build_quit_panel(StartScene& s) {
    Engine& e = s.e;
    GameObject& canvas = make_canvas(e, "quit_canvas", kQuitCanvasOrder);
    // The component sits on the canvas rather than on the panel, because the panel is inactive
    // while no question is open.
    quit_confirm& confirm = canvas.add<quit_confirm>();
    GameObject& panel = e.create("quit_panel", &canvas);
    panel.set_position({960, 540});
    make_image(e, panel, "quit_panel_shade", {960, 540}, {1920, 1080}, {10, 12, 24, 200}).catch_input = true;
    make_box(e, panel, "quit_panel_box", {960, 540}, {900, 380});
    make_localized(s, panel, "quit_question", {960, 460}, {820, 100}, 48, "quitgame");
    Button& yes = make_captioned(s, panel, "quit_yes", {760, 620}, {300, 100}, "quit_yes_text", 40);
    s.texts.localize(caption_of(yes), "quityes");
    yes.color = kStartAccent;
    // Unlike No, this button gets no listener that hides the panel; a tap only runs quit.
    yes.bind(confirm, "quit");
    Button& no = make_closer(s, panel, "quit_no", {1160, 620}, {300, 100}, "quit_no_text", 40);
    s.texts.localize(caption_of(no), "quitno");
    no.first_focus = true;  // the safe answer: Enter stays in the game
    panel.set_active(false);
    confirm.panel.reset(&panel);
}

}  // namespace dawn::game
