/*
 * Sums the bonuses of the equipped passive skills and shows them beside the skill-point balance.
 * start() points skillID at the save record's own slots, so a later checkSkill() sees a changed
 * slot without being handed anything. checkSkill() clears the sums, adds them up again and
 * redraws. The balance label also depends on still_counting_, which count_up_() lowers step by
 * step.
 */
#include "game/skills/pdata_startscene.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/sound_effect.hpp"
#include "game/common/language.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/passive_bonus.hpp"

namespace dawn::game {

player_savedata* pdata_startscene::save() {
    if (!pd) pd.reset(engine().find<player_savedata>());
    return pd.get();
}

namespace {
constexpr float kCountDelay = 0.5f, kCountStep = 0.05f;
constexpr int kCountSteps = 24;
}  // namespace

// The gain goes to the sequence by value, so clearing it in the record does not shorten the count,
// and a second start finds nothing left to count.
void pdata_startscene::start() {
    player_savedata* record = save();
    if (record && record->unseen_gain > 0) {
        start_sequence(count_up_(record->unseen_gain));
        record->unseen_gain = 0;
    }
    checkskillpoint();
    if (record) skillID = &record->equit_skill;
    checkSkill();
    set_language();
}

void pdata_startscene::resetdata() {
    for (float* f : {&Exp_rate, &Gold_rate, &Hp_rate_percent, &Atk_rate_percent, &Def_rate_percent,
                     &Spd_rate_percent, &Luk_rate_percent, &Hp_rate, &Atk_rate, &Def_rate, &Spd_rate,
                     &Luk_rate, &Hp_growth, &Atk_growth, &Def_growth, &Spd_growth, &Luk_growth})
        *f = 0;
}

// The sums are built with +=, so they have to be zeroed first, or each call would add the same
// slots again.
void pdata_startscene::checkSkill() {
    resetdata();
    if (skillID) add_passive_bonuses(*this, *skillID);
    setUGUI();
}

// Each stat fills two lines, flat value with percentage and then growth, and the two rates come
// last. A Gold_rate of 50 shows as 150.
void pdata_startscene::setUGUI() {
    const std::string lb = "\n";
    auto f = [](float v) { return float_text(v); };
    std::string text =
        fill_args("{0}({1}%) {2}{3} {4} {5}({6}%) {7}{8} {9} ", f(Hp_rate), f(Hp_rate_percent), lb,
                  f(Hp_growth), lb, f(Atk_rate), f(Atk_rate_percent), lb, f(Atk_growth), lb) +
        fill_args("{0}({1}%) {2}{3} {4} {5}({6}%) {7}{8} {9} {10}({11}){12} {13} {14}", f(Def_rate),
                  f(Def_rate_percent), lb, f(Def_growth), lb, f(Spd_rate), f(Spd_rate_percent), lb,
                  f(Spd_growth), lb, f(Luk_rate), f(Luk_rate_percent), lb, f(Luk_growth), lb) +
        fill_args("{0}% {1} {2}% ", f(exp_rate_shown()), lb, f(gold_rate_shown()));
    if (Label* l = player_UGUI_R.get()) l->set_text(text);
    checkskillpoint();
}

// Shows the balance less what is still to be counted: with 300 points and 100 uncounted it shows
// 200. The min keeps it at 0 when points are spent during the count.
void pdata_startscene::checkskillpoint() {
    player_savedata* record = save();
    if (Label* l = skillpointUGUI.get(); l && record)
        l->set_text(int_text(record->giftpoint - std::min(still_counting_, record->giftpoint)));
}

Sequence pdata_startscene::count_up_(int gain) {
    still_counting_ = gain;
    Label* plus = gainUGUI.get();
    if (plus) {
        plus->set_text(fill_args("+{0}", int_text(gain)));
        plus->object().set_active(true);
    }
    checkskillpoint();
    co_await wait(kCountDelay);
    if (auto* audio = engine().find<audiomanager_>()) audio->playclip(sound_id(SoundEffect::count_start));
    // About 24 steps for a large gain, and at least 1 point a step: a gain of 100 goes by 4 and
    // takes 25 steps, a gain of 10 goes by 1 and takes 10.
    const int step = std::max(1, gain / kCountSteps);
    while (still_counting_ > 0) {
        still_counting_ = std::max(0, still_counting_ - step);
        checkskillpoint();
        co_await wait(kCountStep);
    }
    if (auto* audio = engine().find<audiomanager_>()) audio->playclip(sound_id(SoundEffect::confirm_chime));
    co_await wait(kCountDelay * 2);
    if (plus) plus->object().set_active(false);
}

void pdata_startscene::set_language() {
    player_savedata* record = save();
    Label* l = player_UGUI_L.get();
    if (!l || !record) return;
    l->set_text(
        pick_language(record->language, playeruguir_TC, playeruguir_EN, playeruguir_JP, Language::english));
}

}  // namespace dawn::game
