// The pieces of the start scene, built by build_start_scene: the home menu, the class pages,
// the skill bag and upgrade screens, the gacha, the stats panel, the options and the
// first-launch language panel. Every full-screen panel begins with a shade image.
#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

class classselection;
class pdata_startscene;
class skills_;
class TextTable;

struct StartScene {
    Engine& e;
    const TextTable& texts;
    classselection& front;
    pdata_startscene& stats;
    skills_& groups;
    GameObject& panels;  // canvas of the full-screen panels
};

// A hidden full-screen panel with its shade.
GameObject& make_panel(StartScene& s, const std::string& name);
// A button whose caption label is a child named `caption` (a field's name, so the language
// options can relabel it); the caption's text comes from `key` when given.
Button& make_captioned(StartScene& s, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                       const std::string& caption, int font = 0);
// A captioned button that closes `panel` (Escape and the pad's B press it too).
Button& make_closer(StartScene& s, GameObject& panel, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& caption, int font = 0);
// A label that shows the text `key` in the record's language (texts outside the options' table).
Label& make_localized(StartScene& s, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                      int font, const std::string& key);
// Two facing columns: row labels aligned right, their values aligned left in yellow.
struct Columns {
    const char* left_name;
    const char* right_name;
    Vec2 left_at, right_at, left_size, right_size;
    int font;
};
void make_columns(StartScene& s, GameObject& parent, const Columns& c, ObjRef<Label>& left,
                  ObjRef<Label>& right);
// Shows (or hides) the object when the button is tapped, before the button's bindings run.
void on_tap_show(Button& button, GameObject& target, bool show = true);

void build_class_pages(StartScene& s, GameObject& panel);
// The canvases drawn over the panels, lowest first: a refusal note said about a control of a
// page goes under the unlock question's shade, as that page does, and the quit question, which
// closing the window may ask at any moment, goes over everything.
constexpr int kRefusalCanvasOrder = 5;
constexpr int kUnlockCanvasOrder = 6;
constexpr int kQuitCanvasOrder = 7;

// The question the buy control asks before it spends, over the class page.
void build_unlock_question(StartScene& s);
// The note that says why a control cannot be used, and the controls that say it.
void build_refusals(StartScene& s);
void build_skill_screens(StartScene& s, GameObject& skill_panel, GameObject& upgrade_panel);
class skill_controller_startscene;
// The skill screens' icons, filter, page number, empty-page hint, highlights and upgrade result.
void build_skill_view(StartScene& s, GameObject& panel, GameObject& upgrade_panel,
                      skill_controller_startscene& c, const std::vector<ObjRef<Button>>& slot_buttons);
void build_gacha_screen(StartScene& s, GameObject& panel, GameObject& skill_panel);
void build_stats_panel(StartScene& s, GameObject& panel);
void build_options(StartScene& s, GameObject& panel);
void build_language_panel(StartScene& s);
// "Quit the game?" with Yes and No, over every panel; Escape on the menu asks it.
void build_quit_panel(StartScene& s);

inline constexpr Color kStartPanel{20, 26, 46, 255};
inline constexpr const char* kPageGround = "page_ground";  // the pages' framed ground (sheet)
inline constexpr Color kStartBox{34, 44, 74, 255};
inline constexpr Color kStartButton{58, 84, 140, 255};
inline constexpr Color kStartAccent{200, 120, 40, 255};

}  // namespace dawn::game
