// The controls of the start scene that can be refused say why when tapped or focused: a buy
// or a draw the balance does not cover tells how many points are missing, the start control
// of a locked class asks for the purchase first.
#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/journal_parts.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/refusal_note.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/three_texts.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr float kNoteSeconds = 2.2f;

// "N more points needed" while the balance lacks points, else nothing.
std::function<std::string()> points_needed(Engine& e, const ThreeTexts& needed,
                                           std::function<int()> short_by) {
    return [&e, needed, short_by = std::move(short_by)]() -> std::string {
        const int n = short_by();
        return n > 0 ? fill_args(needed.in(shown_language(e)), int_text(n)) : std::string();
    };
}

// What the balance lacks for a price.
std::function<int()> short_of(Engine& e, int price) {
    ObjRef<player_savedata> save(e.find<player_savedata>());
    return [save, price] {
        const player_savedata* record = save.get();
        return record ? price - record->giftpoint : 0;
    };
}
}  // namespace

refusal_note& build_refusal_note(Engine& e, int canvas_order) {
    GameObject& canvas = make_canvas(e, "refusal_canvas", canvas_order);
    refusal_note& note = canvas.add<refusal_note>();
    GameObject& root = e.create("refusal_note", &canvas);
    moment_card& card = root.add<moment_card>();
    card.seconds = kNoteSeconds;
    Image& box = make_image(e, root, "refusal_note_box", {960, 540}, {620, 56}, {12, 14, 26, 255});
    box.corner = 14;
    box.outline = {255, 140, 120, 255};
    Label& text = make_label(e, root, "refusal_note_text", {960, 540}, {590, 50}, 30, "");
    text.color = {255, 210, 200, 255};
    text.wrap = false;
    root.set_active(false);
    note.card.reset(&card);
    note.box.reset(&box);
    note.text.reset(&text);
    return note;
}

void build_refusals(StartScene& s) {
    Engine& e = s.e;
    refusal_note& note = build_refusal_note(e, kRefusalCanvasOrder);
    const ThreeTexts needed = three_texts(s.texts, "points_needed");
    classselection& f = s.front;
    ObjRef<classselection> front(&f);
    if (Button* buy = f.buybutton.get())
        note.explain(*buy,
                     points_needed(e, needed,
                                   [front] {
                                       classselection* c = front.get();
                                       return c ? c->points_short() : 0;
                                   }),
                     refusal_note::Place::over);  // the class's description stands just above
    if (Button* start = f.startbutton.get()) {
        const ThreeTexts buy_first = three_texts(s.texts, "buy_first");
        note.explain(
            *start,
            [&e, buy_first, front]() -> std::string {
                classselection* c = front.get();
                return c && !c->owns(c->currentcharacter) ? buy_first.in(shown_language(e)) : std::string();
            },
            refusal_note::Place::over);  // the buy control stands just above
    }
    if (GameObject* o = e.find_object("onegatcha_button"))
        note.explain(*o->get<Button>(),
                     points_needed(e, needed, short_of(e, skill_controller_startscene::kOnePrice)));
    if (GameObject* o = e.find_object("tengatcha_button"))
        note.explain(*o->get<Button>(),
                     points_needed(e, needed, short_of(e, skill_controller_startscene::kTenPrice)));
}

}  // namespace dawn::game
