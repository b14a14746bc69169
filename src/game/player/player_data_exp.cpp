/*
 * Turns an experience gain into an animated count that fills the bar and raises the level on the
 * way. get_Exp_ starts get_EXP, which snapshots the stats into the old_ fields and then calls
 * count_in once per frame; count_in runs LevelUp and UpdateMaxExp when cur_exp reaches max_exp.
 * Sequences running together share cur_exp, max_exp and the snapshot. The curve must be set before
 * any count, because the bar is cur_exp / max_exp and needs a max_exp above 0.
 */
#include <cmath>

#include "engine/format.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/common/language.hpp"
#include "game/player/battle_handback.hpp"
#include "game/player/player_data_.hpp"

namespace dawn::game {

namespace {
constexpr float kExpPerLevel = 40;    // max_exp = 40 x level
constexpr float kCountSeconds = 1;    // the bar counts in over about this much game time
constexpr float kTickSeconds = 0.1f;  // game time between the count's ticks, heard as it runs
}  // namespace

// The caption's language: Chinese for 0, Japanese for 2, English for any other.
int player_data_::caption_language() const { return language_column(language(), Language::english); }

void player_data_::get_Exp_(float exp) { start_sequence(get_EXP(exp)); }

void player_data_::UpdateMaxExp() {
    // Reads curlevel as it stands, so the level has to be set first: level 1 needs 40, level 5
    // needs 200.
    max_exp = kExpPerLevel * static_cast<float>(curlevel);
    if (auto* l = next_Exp_UGUI.get()) l->set_text(nextlevel[caption_language()] + float_text(max_exp));
}

void player_data_::UpdateExpText() {
    if (auto* bar = expbar.get()) bar->value = cur_exp / max_exp;
    if (auto* l = next_Exp_UGUI.get()) l->set_text(nextlevelexp[caption_language()] + float_text(max_exp));
}

void player_data_::open_Player_data() {
    playerUGUI_L();
    playerUGUI_R();
}

void player_data_::showup_Joystick() {
    if (auto* gm = engine().find_implementing<battle_handback>()) start_sequence(gm->hand_back_to_map());
}

std::string player_data_::snapshot_with_arrows() const {
    return int_text(old_level) + " →\n" + int_text(old_hp) + " →\n" + int_text(old_atk) + " →\n" +
           int_text(old_def) + " →\n" + int_text(old_spd) + " →\n" + int_text(old_luk) + " →";
}

// Seven rows, level to experience, that line up with the rows of kResultLayout in the left column.
std::string player_data_::level_and_stats_with_exp() const {
    return int_text(curlevel) + "\n" + float_text(playerMaxhp) + "\n" + float_text(playerAttack) + "\n" +
           float_text(playerDef) + "\n" + float_text(playerSpeed) + "\n" + float_text(playerLuk) + "\n" +
           float_text(cur_exp) + "/" + float_text(max_exp);
}

// Leaves max_exp alone; count_in raises it right afterwards.
void player_data_::LevelUp() {
    curlevel += 1;
    cur_exp = 0;
    if (uplevelTips) {
        GameObject& tip = engine().instantiate(uplevelTips, object().position(), uplevelTips_parent.get());
        tip.set_local_position({0, 0});
        tip.set_local_scale({1, 1});
    }
    // Has to run before the texts below, which print the recomputed stats. It also refills
    // playerCurHp to the new maximum.
    comfirmNewState();
    if (auto* l = beforeTMP.get()) l->set_text(snapshot_with_arrows());
    if (auto* l = afterTMP.get()) {
        // Measured from the snapshot get_EXP took, not from the previous level: going from level 1
        // to 3 in one count ends with +2 and the stat gains of both levels.
        auto gain = [](float now, int before) { return float_text(now - static_cast<float>(before)); };
        l->set_text(
            int_text(curlevel) + "(+<color=#79FF79>" + int_text(curlevel - old_level) + "</color>)\n" +
            float_text(playerMaxhp) + "(+<color=#79FF79>" + gain(playerMaxhp, old_hp) + "</color>)\n" +
            float_text(playerAttack) + "(+<color=#79FF79>" + gain(playerAttack, old_atk) + "</color>)\n" +
            float_text(playerDef) + "(+<color=#79FF79>" + gain(playerDef, old_def) + "</color>)\n" +
            float_text(playerSpeed) + "(+<color=#79FF79>" + gain(playerSpeed, old_spd) + "</color>)\n" +
            float_text(playerLuk) + "(+<color=#79FF79>" + gain(playerLuk, old_luk) + "</color>)");
    }
    if (auto* l = player_UGUI_R.get()) l->set_text(level_and_stats_with_exp());
    if (auto* audio = engine().find<audiomanager_>()) audio->play(SoundEffect::level_up);
}

bool player_data_::count_in(int step, int& remaining) {
    cur_exp += static_cast<float>(step);
    remaining -= step;
    bool levelled = false;
    // Callers cap the step at what the level still needs, so resetting cur_exp loses nothing. With
    // 30 of 40 and 25 remaining, the step of 10 levels up and the other 15 count towards the next
    // 80.
    if (cur_exp >= max_exp) {
        LevelUp();
        UpdateMaxExp();
        levelled = true;
        cur_exp = 0;
    }
    if (auto* bar = expbar.get()) bar->value = cur_exp / max_exp;
    if (auto* l = get_Exp_UGUI.get()) l->set_text(int_text(remaining));
    return levelled;
}

// Each sequence keeps its own count: a second gain while one is counting counts into the same
// bar alongside it.
Sequence player_data_::get_EXP(float exp) {
    // The result cannot be confirmed while any experience is still being counted in. The
    // count is held by the sequence's frame, so a sequence that is stopped lets go of it too.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
        // A copy would lower the count in its destructor without ever having raised it.
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(exp_counts_running_);
    if (auto* ok = okbutton.get()) ok->set_active(false);
    const float totalDuration = kCountSeconds;
    playerUGUI_L_battleresult();
    // Three percentages added, not multiplied: 15 + 5 + 100 gives 120, so 50 experience becomes
    // 60. The rate is fixed here, and a level-up during the count does not change the gain.
    const float rate = (Exp_rate + expMultiplier) + EXP_getRate;
    const float exp_ = static_cast<float>(cut_to_int(exp * rate / 100));
    int remainingExp = cut_to_int(exp_);
    if (auto* l = get_Exp_UGUI.get()) l->set_text(int_text(remainingExp));
    bool leveling = false;

    old_level = curlevel;
    old_hp = cut_to_int(playerMaxhp);
    old_atk = cut_to_int(playerAttack);
    old_def = cut_to_int(playerDef);
    old_spd = cut_to_int(playerSpeed);
    old_luk = cut_to_int(playerLuk);
    if (auto* l = beforeTMP.get()) l->set_text(snapshot_with_arrows());
    if (auto* l = afterTMP.get()) l->set_text("");
    co_await wait(0.25f);

    if (auto* gm = engine().find_implementing<battle_handback>())
        if (Animator* anim = gm->experience_display()) anim->play("getext_animation");
    co_await wait(0.1f);

    float elapsed = 0;
    float next_tick = 0;
    while (remainingExp > 0 && elapsed < totalDuration) {
        if (elapsed >= next_tick) {
            if (auto* audio = engine().find<audiomanager_>()) audio->play(SoundEffect::count_tick);
            next_tick += kTickSeconds;
        }
        // Rounded up so that a small gain still moves by at least 1 in a frame: 60 experience at
        // 0.02 s a frame is 1.2, counted as 2.
        int spread = cut_to_int(std::ceil(exp_ * frame_time() / totalDuration));
        // Read again for each step, with no suspension before count_in, so another sequence cannot
        // make it stale.
        int to_next = cut_to_int(max_exp - cur_exp);
        leveling |= count_in(std::min({spread, remainingExp, to_next}), remainingExp);
        elapsed += frame_time();
        co_await next_frame();
    }
    // Steps cut short at a level boundary can leave experience over when the time is up; the rest
    // goes in at up to one level per frame.
    while (remainingExp > 0) {
        leveling |= count_in(std::min(remainingExp, cut_to_int(max_exp - cur_exp)), remainingExp);
        co_await next_frame();
    }

    if (!leveling)
        if (auto* l = afterTMP.get())
            l->set_text(int_text(old_level) + "\n" + int_text(old_hp) + "\n" + int_text(old_atk) + "\n" +
                        int_text(old_def) + "\n" + int_text(old_spd) + "\n" + int_text(old_luk));
    if (auto* l = player_UGUI_R.get()) l->set_text(level_and_stats_with_exp());
    co_await wait(0.2f);
    // This sequence still counts itself, so 1 means it is the last. Of two, the first to finish
    // sees 2 and leaves the button hidden.
    if (exp_counts_running_ == 1)
        if (auto* ok = okbutton.get()) ok->set_active(true);
}

}  // namespace dawn::game
