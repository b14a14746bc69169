/*
 * Fills in the texts of a battle's cards and header in the language shown at that moment, so a
 * later change of language shows at the next call. The defeat card and the boss plate set their
 * content first and show their moment_card last. Unset references are skipped one by one, so a
 * missing label does not stop the rest.
 */
#include "game/battle/battle_moments.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/sound_effect.hpp"
#include "game/battle/game_manager.hpp"

namespace dawn::game {

void defeat_card::show(int explorations_left) {
    const int language = shown_language(engine());
    if (Label* l = left_line.get())
        l->set_text(explorations_left > 0 ? fill_args(left.in(language), int_text(explorations_left))
                                          : none_left.in(language));
    if (moment_card* c = card.get()) c->show();
}

namespace {
// A part of the plate spanning [from, to) across the screen.
void span(Image& part, float from, float to) {
    // Stops at 0 when the boss reaches past the screen's edge; the part is then hidden, and a
    // later call with room for it turns it on again.
    const float width = std::max(0.0f, to - from);
    part.size.x = width;
    part.object().set_position({from + width / 2, part.object().position().y});
    part.object().set_active(width > 0);
}
}  // namespace

void boss_intro::open_around_boss(int level) {
    constexpr float kScreenWidth = 1920;
    float left = kScreenWidth, right = kScreenWidth;  // no figure: the left part spans it all
    if (auto* gm = engine().find<game_manager>())
        if (auto* figure = gm->boss_figure(level))
            if (GameObject* o = figure->get())
                if (const Image* picture = o->get<Image>()) {
                    // A picture at x 1200, 300 wide, opens the plate from 1176 to 1524: the left
                    // part is 1176 wide around x 588, the right one 396 wide around x 1722.
                    const Rect r = picture->rect();
                    left = r.x - kBossClearance;
                    right = r.x + r.w + kBossClearance;
                }
    for (auto& p : left_parts)
        if (Image* i = p.get()) span(*i, 0, left);
    for (auto& p : right_parts)
        if (Image* i = p.get()) span(*i, right, kScreenWidth);
}

void boss_intro::show(int level) {
    open_around_boss(level);
    // A level without an entry blanks the name, and the plate still appears with its level.
    auto it = names.find(level);
    if (Label* l = name_line.get())
        l->set_text(it != names.end() ? it->second.in(shown_language(engine())) : "");
    if (Label* l = level_line.get()) l->set_text("LV " + int_text(level));
    if (auto* audio = engine().find<audiomanager_>()) audio->playclip(sound_id(SoundEffect::boss_intro));
    if (moment_card* c = card.get()) c->show();
}

void enemy_header::show(int level, bool boss) {
    Label* l = line.get();
    if (!l) return;
    const auto& names = boss ? bosses : common;
    auto it = names.find(level);
    const std::string name = it != names.end() ? it->second.in(shown_language(engine())) : "";
    l->set_text(boss && !name.empty() ? "<color=#FFD060>" + name + "</color>" : name);
}

}  // namespace dawn::game
