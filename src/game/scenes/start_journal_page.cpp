// The journal page of the home menu: the bosses (beaten first by whom, or still standing), the
// regions reached, the classes owned, the best run and the points earned in all, with the next
// goal. Filled each time it opens, in the player's language.
#include "engine/format.hpp"
#include "game/journal/journal.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/journal_parts.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/goal_line.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/three_texts.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr Color kHeading{255, 214, 90, 255};
// The list's top edge and the height of one line. The box behind it ends at y 870, so twelve
// bosses fit: 285 + 12 * 46 = 837.
constexpr float kBossListTop = 285, kBossLine = 46;

// Everything the page writes, in three languages.
struct PageTexts {
    // `beaten` takes four arguments in the order name, level, class, player level; `standing`
    // takes the first two.
    ThreeTexts beaten, standing, best, best_none, none;
    // Indexed by class number, with as many entries as there are prices.
    std::vector<ThreeTexts> classes;
    // Keyed by the region's name in the map data, the same key the journal's record keeps; the
    // size is the total shown on the page.
    std::map<std::string, ThreeTexts> regions;
};

struct PageLabels {
    ObjRef<Label> bosses, regions, classes, best, total;
};

// Writes one line a boss, in the order of goals.bosses. The record is looked up by level alone, so
// bosses of equal level would share one entry.
std::string boss_lines(const goal_line& goals, const JournalRecord& j, const PageTexts& t, int language) {
    std::string out;
    for (const goal_line::Boss& b : goals.bosses) {
        const std::string name = b.name.in(language), level = int_text(b.level);
        if (const JournalRecord::Boss* first = j.boss(b.level)) {
            // The cast turns a negative class into a huge number, so a single comparison rejects
            // both ends; the line is then written with an empty class name.
            const size_t c = static_cast<size_t>(first->player_class);
            const std::string who = c < t.classes.size() ? t.classes[c].in(language) : std::string();
            out += fill_args(t.beaten.in(language), name, level, who, int_text(first->player_level));
        } else {
            // The label has one colour for its whole text, so a standing boss is greyed by a tag
            // around its own line.
            out += "<color=#9AA0B4>" + fill_args(t.standing.in(language), name, level) + "</color>";
        }
        out += "\n";
    }
    return out;
}

// Names joined with the language's list mark.
std::string joined(const std::vector<std::string>& names, int language, const std::string& none) {
    if (names.empty()) return none;
    // Language 1 and unknown languages get a comma and a space, the other known ones "、": two
    // names read "A, B" or "A、B".
    const std::string mark = language == 1 || !known_language(language) ? ", " : "、";
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : mark) + n;
    return out;
}

// Rewrites the whole page from the journal's present record and language. Without a journal it
// returns early and the labels keep their text.
void fill_page(Engine& e, const goal_line& goals, const PageTexts& t, const PageLabels& l) {
    const int language = shown_language(e);
    journal* j = e.find<journal>();
    if (!j) return;
    // Has to come before the lists are made, so that classes owned in the save are already in the
    // record when it is read.
    if (const player_savedata* save = e.find<player_savedata>()) j->take_owned_classes(*save);
    const JournalRecord& r = j->record;
    std::vector<std::string> regions, classes;
    // A region the map does not name is shown by its raw key, so it still appears in the list.
    for (const std::string& k : r.regions) {
        auto it = t.regions.find(k);
        regions.push_back(it == t.regions.end() ? k : it->second.in(language));
    }
    // A class number without a name is left out, unlike an unnamed region.
    for (int c : r.classes)
        if (c >= 0 && c < static_cast<int>(t.classes.size()))
            classes.push_back(t.classes[static_cast<size_t>(c)].in(language));
    const std::string none = t.none.in(language);
    if (Label* x = l.bosses.get()) {
        // The list hangs from under its heading, one line a boss.
        x->set_text(boss_lines(goals, r, t, language));
        // The position below is the label's centre, so the height must be set first. Three bosses
        // give 3 * 46 = 138, and the centre goes to 285 + 69 = 354, which keeps the top edge at
        // 285.
        x->size.y = kBossLine * static_cast<float>(goals.bosses.size());
        x->object().set_position({x->object().position().x, kBossListTop + x->size.y / 2});
    }
    // Two regions reached out of five end in "(2 / 5)".
    if (Label* x = l.regions.get())
        x->set_text(joined(regions, language, none) + "  (" +
                    int_text(static_cast<long long>(r.regions.size())) + " / " +
                    int_text(static_cast<long long>(t.regions.size())) + ")");
    if (Label* x = l.classes.get()) x->set_text(joined(classes, language, none));
    // Before the first run there is no best level or points to show, so a sentence of its own is
    // used.
    if (Label* x = l.best.get())
        x->set_text(r.runs > 0
                        ? fill_args(t.best.in(language), int_text(r.best_level), int_text(r.best_points))
                        : t.best_none.in(language));
    if (Label* x = l.total.get()) x->set_text(int_text(r.total_points));
}

// `key` serves both as the object's name and as the key of its text.
Label& heading(Engine& e, GameObject& panel, const TextTable& texts, const std::string& key, Vec2 at,
               Vec2 size) {
    Label& h = make_label(e, panel, key, at, size, 34, "");
    h.align = Align::left;
    h.color = kHeading;
    texts.localize(h.object(), key);
    return h;
}

ObjRef<Label> value(Engine& e, GameObject& panel, const std::string& name, Vec2 at, Vec2 size, int font) {
    Label& v = make_label(e, panel, name, at, size, font, "");
    v.align = Align::left;
    return ObjRef<Label>(&v);
}
}  // namespace

// Needs s.front.cost filled and the `menu_journal` button already made. `map` may be null and is
// read only during the build: names and levels are copied out of it.
void build_journal_page(StartScene& s, GameObject& panel, const MapData* map) {
    Engine& e = s.e;
    const TextTable texts = TextTable::load(e, "journal");
    const TextTable battle = TextTable::load(e, "battle");
    Label& title = make_label(e, panel, "journal_title", {960, 90}, {1200, 90}, 60, "");
    texts.localize(title.object(), "journal_title");

    make_box(e, panel, "journal_bosses_box", {520, 530}, {880, 680});
    heading(e, panel, texts, "journal_bosses", {520, 235}, {800, 50});
    PageLabels labels;
    // This height and position last only until the page is first filled, when both are worked out
    // from the number of bosses.
    labels.bosses = value(e, panel, "journal_bosses_list", {520, 560}, {800, 560}, 28);
    // A wrapped name would take two lines and break the height, which counts one line a boss.
    labels.bosses->wrap = false;

    make_box(e, panel, "journal_records_box", {1420, 530}, {840, 680});
    heading(e, panel, texts, "journal_regions", {1420, 235}, {760, 50});
    labels.regions = value(e, panel, "journal_regions_list", {1420, 320}, {760, 110}, 28);
    heading(e, panel, texts, "journal_classes", {1420, 420}, {760, 50});
    labels.classes = value(e, panel, "journal_classes_list", {1420, 485}, {760, 70}, 28);
    heading(e, panel, texts, "journal_best", {1420, 580}, {760, 50});
    labels.best = value(e, panel, "journal_best_run", {1420, 640}, {760, 56}, 32);
    heading(e, panel, texts, "journal_total", {1420, 740}, {760, 50});
    labels.total = value(e, panel, "journal_total_points", {1420, 800}, {760, 56}, 32);
    labels.total->color = {255, 200, 87, 255};

    // Besides showing the next goal, this object holds the bosses that the list on the left is
    // written from.
    goal_line& goals =
        make_goal_line(e, panel, "journal_goal", {960, 920}, {1700, 56}, 34, s.front.cost, map);
    Button& close = make_closer(s, panel, "journal_close", {960, 1010}, {320, 80}, "journal_close_text", 36);
    texts.localize(caption_of(close), "journal_close");

    PageTexts t;
    t.beaten = three_texts(texts, "journal_boss_beaten");
    t.standing = three_texts(texts, "journal_boss_standing");
    t.best = three_texts(texts, "journal_best_value");
    t.best_none = three_texts(texts, "journal_best_none");
    t.none = three_texts(texts, "journal_none");
    const TextTable& start = s.texts;
    for (size_t c = 0; c < s.front.cost.size(); ++c)
        t.classes.push_back(three_texts(start, "Classname" + std::to_string(c)));
    if (map)
        for (const MapRegion& r : map->regions) t.regions[r.name] = three_texts(battle, r.name);
    // The page is filled as it opens: the journal may have grown since the scene was built.
    GameObject* opener = e.find_object("menu_journal");
    // Without the button nothing would trigger the filling, so the value labels stay empty.
    if (!opener) return;
    ObjRef<goal_line> goal_ref(&goals);
    // The texts and label references are copied into the listener because the locals end with this
    // function. The engine is held by reference and must outlive the button. If the goal line is
    // gone, the tap fills nothing.
    opener->get<Button>()->listeners.push_back([&e, goal_ref, t, labels] {
        if (const goal_line* g = goal_ref.get()) fill_page(e, *g, t, labels);
    });
}

}  // namespace dawn::game
