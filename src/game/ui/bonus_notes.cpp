/*
 * Finds the row the player means, fills that row's pattern with numbers read from the stats, and
 * moves the note's box beside the row. One index selects the button in `rows`, the text in
 * `patterns` and the case in line_numbers(), so all three must keep the same order. update()
 * compares before it writes, so an unchanged note touches neither the box nor the label.
 */
#include "game/ui/bonus_notes.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/ui.hpp"
#include "game/skills/pdata_startscene.hpp"

namespace dawn::game {

namespace {
// The numbers of each line, in the panel's order: a stat's flat bonus and percentage, then its
// growth, five times; the experience rate; the point rate.
std::pair<float, float> line_numbers(const pdata_startscene& s, int row) {
    switch (row) {
        case 0: return {s.Hp_rate, s.Hp_rate_percent};
        case 1: return {s.Hp_growth, 0};
        case 2: return {s.Atk_rate, s.Atk_rate_percent};
        case 3: return {s.Atk_growth, 0};
        case 4: return {s.Def_rate, s.Def_rate_percent};
        case 5: return {s.Def_growth, 0};
        case 6: return {s.Spd_rate, s.Spd_rate_percent};
        case 7: return {s.Spd_growth, 0};
        case 8: return {s.Luk_rate, s.Luk_rate_percent};
        case 9: return {s.Luk_growth, 0};
        case 10: return {s.exp_rate_shown(), 0};
        // Row 11 lands here, as does any other number without a case of its own.
        default: return {s.gold_rate_shown(), 0};
    }
}

std::string yellow_number(float v) { return "<color=#FFE153>" + float_text(v) + "</color>"; }
}  // namespace

std::string bonus_note(const pdata_startscene& stats, const ThreeTexts& pattern, int row, int language) {
    const auto [first, second] = line_numbers(stats, row);
    return fill_args(pattern.in(language), yellow_number(first), yellow_number(second));
}

// Focus wins over hover, and hover over the last tap. A focused button that is not one of the rows
// falls through to the hovered one. The result may be -1 or an unchecked tapped row, so the caller
// must test its range.
int bonus_notes::pointed_row() {
    const Ui& ui = engine().ui();
    const Button* focused = ui.focus().focused();
    const Button* hovered = ui.hovered();
    for (const Button* which : {focused, hovered})
        for (size_t i = 0; i < rows.size(); ++i)
            if (which && rows[i].get() == which) return static_cast<int>(i);
    return tapped_;
}

void bonus_notes::update() {
    GameObject* box = note.get();
    const pdata_startscene* s = stats.get();
    if (!box || !s) return;
    const int row = pointed_row();
    // A row needs both a button and a pattern, since both lists are indexed with it below.
    const bool shown =
        row >= 0 && row < static_cast<int>(rows.size()) && row < static_cast<int>(patterns.size());
    if (box->active_self() != shown) box->set_active(shown);
    if (!shown) return;
    const Button* line = rows[static_cast<size_t>(row)].get();
    const Image* back = box->get<Image>();
    if (line && back) {
        const float half = back->size.y / 2;
        // The limits apply to the box's edges, so its centre stays half a height inside them: with
        // top 150 and a box 100 high, a line at y 160 puts the centre at 200. std::clamp needs low
        // <= high, so the box may be no taller than bottom - top.
        const float y = std::clamp(line->object().position().y, top + half, bottom - half);
        if (box->position().y != y) box->set_position({box->position().x, y});
    }
    if (Label* l = note_text.get()) {
        std::string text = bonus_note(*s, patterns[static_cast<size_t>(row)], row, shown_language(engine()));
        if (l->text() != text) l->set_text(text);
    }
}

}  // namespace dawn::game
