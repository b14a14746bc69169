/*
 * Assembles the whole start scene and holds the small widget helpers that its other builders
 * share. build_start_scene first creates the components that hold data, then the home canvas and
 * the hidden pages, and bundles references to them in a StartScene that is passed from builder to
 * builder. The home menu's buttons show the pages, and closers hide them again. Order matters
 * throughout: later steps look up objects by name or read references that earlier steps filled.
 * The last step tells the home picture's motion which pages can cover it.
 */
#include "engine/engine.hpp"
#include "game/audio/audio_setup.hpp"
#include "game/flow/scenemanager.hpp"
#include "game/journal/journal.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/journal_parts.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/settings/settings.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/skills/skills_.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/home_motion.hpp"
#include "game/ui/localized_label.hpp"
#include "game/ui/save_notice.hpp"
#include "game/ui/sheet_figures.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

// The page goes under the shared panels canvas, which is how build_start_scene later finds the
// pages to register with home_motion.
GameObject& make_panel(StartScene& s, const std::string& name) {
    GameObject& panel = s.e.create(name, &s.panels);
    panel.set_position({960, 540});
    // Every page stands on the same framed ground, drawn opaque, so it copies without blending.
    Image& ground = make_image(s.e, panel, name + "_shade", {960, 540}, {1920, 1080}, kStartPanel);
    ground.sheet = kPageGround;
    // White replaces the kStartPanel colour given at creation, so the sheet shows in its own
    // colours.
    ground.color = colors::white;
    // The ground fills the screen and takes the input, so taps beside a page's controls do not
    // reach the home menu underneath.
    ground.catch_input = true;
    panel.set_active(false);
    return panel;
}

Button& make_captioned(StartScene& s, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                       const std::string& caption, int font) {
    Button& b = make_button(s.e, parent, name, centre, size, "");
    b.color = kStartButton;
    GameObject& label = caption_of(b);
    // The name is a lookup key as well: build_home finds its menu captions again with find_object,
    // so changing a caption name means changing that lookup too.
    label.set_name(caption);
    // With the default font of 0 the label keeps the size that make_button gave it.
    if (font > 0) label.get<Label>()->font_size = font;
    return b;
}

Button& make_closer(StartScene& s, GameObject& panel, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& caption, int font) {
    Button& b = make_captioned(s, panel, name, centre, size, caption, font);
    b.cancel = true;
    // Closing is a listener, so a caller can still bind an operation to the same button, as the
    // language panel's keep button does; it runs with the panel already hidden.
    on_tap_show(b, panel, false);
    return b;
}

Label& make_localized(StartScene& s, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                      int font, const std::string& key) {
    Label& l = make_label(s.e, parent, name, centre, size, font, "");
    s.texts.localize(l.object(), key);
    return l;
}

// The labels are created empty and returned through left and right, so whoever owns those
// references can write the rows later, one text per column.
void make_columns(StartScene& s, GameObject& parent, const Columns& c, ObjRef<Label>& left,
                  ObjRef<Label>& right) {
    Label& l = make_label(s.e, parent, c.left_name, c.left_at, c.left_size, c.font, "");
    l.align = Align::right;
    left.reset(&l);
    Label& r = make_label(s.e, parent, c.right_name, c.right_at, c.right_size, c.font, "");
    r.align = Align::left;
    r.color = {255, 225, 83, 255};
    right.reset(&r);
}

void on_tap_show(Button& button, GameObject& target, bool show) {
    // The listener keeps an ObjRef instead of the bare reference, so a tap after the target is
    // gone does nothing.
    ObjRef<GameObject> ref(&target);
    button.listeners.push_back([ref, show] {
        if (GameObject* o = ref.get()) o->set_active(show);
    });
}

namespace {

// The texts of the options' table and the class pages, from assets/texts/start.json.
void set_front_texts(classselection& front, const TextTable& t) {
    // The suffix order must match the order of f.texts: a field named "x" takes x_TC, x_EN and
    // x_JP into texts[0], [1] and [2].
    const char* suffix[3] = {"_TC", "_EN", "_JP"};
    for (const classselection::FixedText& f : front.fixed_texts())
        for (int i = 0; i < 3; ++i) *f.texts[i] = t.get(f.name + std::string(suffix[i]));
    front.Lcharacterdata_TC = t.get("Lcharacterdata_TC");
    front.Lcharacterdata_EN = t.get("Lcharacterdata_EN");
    front.Lcharacterdata_JP = t.get("Lcharacterdata_JP");
    front.top_TC = t.get("top_TC");
    front.top_EN = t.get("top_EN");
    front.top_JP = t.get("top_JP");
}

// The feedback form's address from the game's settings; empty when it has none (the shipped
// settings have none).
std::string feedback_address(Engine& e) {
    // The error text is not used further: a setting that cannot be read ends as an empty address,
    // just like one that is absent, and build_options then decides whether to show the form.
    std::string error;
    auto url = Settings::load(e).text("feedback_url", error);
    return url.value_or("");
}

// The home menu's world at dawn, opaque so it copies without blending; clouds drifting over
// it and the wanderer crossing the hills; the logo and its line.
void build_living_picture(StartScene& s, GameObject& canvas) {
    Image& world = make_image(s.e, canvas, "start_background", {960, 540}, {1920, 1080}, colors::white);
    world.sheet = "home_scene";
    home_motion& motion = canvas.add<home_motion>();
    const struct { float y, speed, offset; } clouds[3] = {{150, 9, 300}, {300, 6, 1300}, {80, 12, 2000}};
    for (int k = 0; k < 3; ++k) {
        Image& cloud = make_image(s.e, canvas, "start_cloud" + std::to_string(k), {0, clouds[k].y},
                                  {336, 112}, colors::white);
        cloud.sheet = "home_clouds";
        cloud.state = "cloud_" + std::to_string(k);
        // The limits -200 and 2120 lie beyond the screen: a cloud 336 wide ends at x -32 at one
        // and starts at 1952 at the other, so it is out of view at both ends.
        motion.movers.push_back({ObjRef<GameObject>(&cloud.object()), clouds[k].speed, -200, 2120,
                                 clouds[k].y, clouds[k].offset, 0.5f});
    }
    Image& wanderer = make_image(s.e, canvas, "start_wanderer", {0, 985}, {120, 120}, colors::white);
    wear_sheet(s.e, wanderer, "class_soldier_map", 3);
    wanderer.object().add<Animator>().set_bool("Run", true);
    // The negative speed sends the wanderer the opposite way to the clouds. At -100 and 2020 its
    // 120 pixel picture is wholly off the screen too.
    motion.movers.push_back({ObjRef<GameObject>(&wanderer.object()), -45, -100, 2020, 985, 400, 0.1f});

    Image& logo = make_image(s.e, canvas, "start_logo", {960, 160}, {480, 288}, colors::white);
    logo.sheet = "logo";
    Label& line = make_localized(s, canvas, "start_title", {960, 330}, {1200, 52}, 36, "start_tagline");
    line.rim = {24, 16, 32, 255};
}

// Needs the pages only as objects to show, so it can run while they are still empty; their
// builders fill them afterwards.
void build_home(StartScene& s, GameObject& canvas, GameObject& classes, GameObject& skills, GameObject& gacha,
                GameObject& stats, GameObject& journal_page, GameObject& options) {
    build_living_picture(s, canvas);
    // The next goal, under the menu, on a band of its own so it reads over the hills.
    make_image(s.e, canvas, "home_goal_box", {960, 1022}, {1380, 62}, {16, 20, 34, 200}).corner = 14;
    struct Entry {
        const char* name;
        const char* caption;
        GameObject* panel;
    } entries[] = {{"menu_classes", "startgameUGUI", &classes},
                   {"menu_skills", "skillUGUI", &skills},
                   {"menu_gacha", "gachaentry", &gacha},
                   {"menu_stats", "psetupUGUI", &stats},
                   {"menu_journal", "menu_journal_text", &journal_page},
                   {"menu_options", "optionUGUI", &options}};
    // Six entries 104 apart run from y 400 to 920. The last button ends at 964, clear of the goal
    // band that starts at 991.
    float y = 400;
    for (const Entry& m : entries) {
        Button& b = make_captioned(s, canvas, m.name, {960, y}, {560, 88}, m.caption, 42);
        on_tap_show(b, *m.panel);
        y += 104;
    }
    // This caption's text lives in the journal's own table, not in the start table behind s.texts.
    TextTable::load(s.e, "journal").localize(*s.e.find_object("menu_journal_text"), "menu_journal");
    // The gacha entry's caption is not one of the options' labels.
    GameObject& gacha_caption = *s.e.find_object("gachaentry");
    s.texts.localize(gacha_caption, "gachaentry");
    // These four captions belong to the options' table, so classselection needs their labels. The
    // lookups are dereferenced directly and rely on the loop above having created captions with
    // exactly these names.
    s.front.startgameUGUI.reset(s.e.find_object("startgameUGUI")->get<Label>());
    s.front.skillUGUI.reset(s.e.find_object("skillUGUI")->get<Label>());
    s.front.psetupUGUI.reset(s.e.find_object("psetupUGUI")->get<Label>());
    s.front.optionUGUI.reset(s.e.find_object("optionUGUI")->get<Label>());
}

// The balance, over every panel, top right.
void build_balance(StartScene& s) {
    // Order 2 keeps the balance visible over an open page (1) while the language panel (3) still
    // covers it.
    GameObject& top = make_canvas(s.e, "balance_canvas", 2);
    make_box(s.e, top, "balance_box", {1690, 45}, {440, 70});
    Label& caption = make_label(s.e, top, "skillpointUGUI_title", {1580, 45}, {260, 60}, 30, "");
    caption.align = Align::right;
    // Two fields share the name skillpointUGUI: the one in classselection holds this title, the
    // one in pdata_startscene holds the number beside it.
    s.front.skillpointUGUI.reset(&caption);
    Label& value = make_label(s.e, top, "skillpointUGUI", {1820, 45}, {170, 60}, 34, "");
    value.align = Align::left;
    value.color = {255, 200, 87, 255};
    s.stats.skillpointUGUI.reset(&value);
    Label& gain = make_label(s.e, top, "gainUGUI", {1820, 105}, {170, 44}, 32, "");
    gain.align = Align::left;
    gain.color = {121, 255, 121, 255};
    gain.rim = {0, 0, 0, 200};
    // Hidden at first; it sits just below the balance box, under the number.
    gain.object().set_active(false);
    s.stats.gainUGUI.reset(&gain);
}

}  // namespace

void build_start_scene(Engine& e) {
    // The save goes first because later steps, such as the refusal notes' price checks, look up
    // player_savedata while the scene is being built.
    build_catalogue_and_save(e);
    skills_& groups = e.create("skills_").add<skills_>();
    scenemanager& scenes = e.create("scenemanager").add<scenemanager>();
    build_audiomanager(e, kStartMusic);
    TextTable texts = TextTable::load(e, "start");

    classselection& front = e.create("classselection").add<classselection>();
    set_front_texts(front, texts);
    // Must be set before build_options, which reads the address once to decide whether the
    // feedback row shows.
    front.feedback_url = feedback_address(e);
    pdata_startscene& stats = e.create("pdata_startscene").add<pdata_startscene>();

    GameObject& home = make_canvas(e, "start_canvas");
    GameObject& panels = make_canvas(e, "panels_canvas", 1);
    // StartScene holds references, one of them to the local texts, so it is valid only during this
    // call. Callbacks that outlive the build must capture an ObjRef or a copy, not s.
    StartScene s{e, texts, front, stats, groups, panels};
    GameObject& classes = make_panel(s, "class_panel");
    GameObject& skills = make_panel(s, "skill_panel");
    GameObject& upgrade = make_panel(s, "upgrade_panel");
    GameObject& gacha = make_panel(s, "gacha_panel");
    GameObject& stats_panel = make_panel(s, "stats_panel");
    GameObject& journal_page = make_panel(s, "journal_panel");
    GameObject& options = make_panel(s, "options_panel");
    build_home(s, home, classes, skills, gacha, stats_panel, journal_page, options);
    build_class_pages(s, classes);
    // The local shared_ptr keeps the map alive across both calls below that take the raw pointer.
    const std::shared_ptr<const MapData> map = read_world_map(e);
    make_goal_line(e, home, "home_goal", {960, 1022}, {1340, 56}, 32, front.cost, map.get());
    build_journal_page(s, journal_page, map.get());
    // Bound here because scenes is not part of StartScene. The start button is dereferenced
    // unchecked, so the class page has to be built first.
    front.startbutton->bind(scenes, "goScene", kBattleScene);
    build_skill_screens(s, skills, upgrade);
    build_gacha_screen(s, gacha, skills);
    build_stats_panel(s, stats_panel);
    build_options(s, options);
    build_balance(s);
    build_language_panel(s);
    // Runs after the class page and the gacha screen because it looks up their buy, start and draw
    // buttons and silently skips those it does not find; run earlier, it would leave them without
    // explanations.
    build_refusals(s);
    build_quit_panel(s);
    build_save_notice(e);
    if (journal* j = e.find<journal>(); j && e.find<player_savedata>())
        j->take_owned_classes(*e.find<player_savedata>());
    // The picture stands still behind every page and the first launch's language panel.
    home_motion& motion = *home.get<home_motion>();
    // Runs after the builders so that the canvas already has its pages as children. The list holds
    // panels whether shown or hidden.
    for (GameObject* page : panels.children()) motion.pages.emplace_back(page);
    // The language panel hangs under its own canvas, so the loop over the panels canvas does not
    // reach it.
    if (GameObject* language = e.find_object("languagepanel")) motion.pages.emplace_back(language);
}

}  // namespace dawn::game
