// The end of a battle (victory, defeat, the hand-back to the map), the explorations, the run's
// result with its count-up and save, and the ad's second payment.
#include <algorithm>
#include <climits>

#include "engine/format.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/battle_moments.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/enemy_onmap.hpp"
#include "game/battle/game_manager.hpp"
#include "game/flow/scene_index.hpp"
#include "game/journal/journal.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

namespace {
constexpr float kVictorySeconds = 1.25f, kDefeatSeconds = 1, kCleanupSeconds = 0.2f;
constexpr float kRowSeconds = 0.4f, kTickSeconds = 0.05f, kDoneSeconds = 1;
constexpr int kTicks = 10;  // the reward counts up in ten ticks
constexpr int kLevelPoints = 10, kWinPoints = 5, kBossPoints = 20, kClearPoints = 200;

// Pins a wide value to the range of int, so the sum or product must already be computed in long
// long before it arrives here.
int sat(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
void show(const ObjRef<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->set_active(on);
}
void set_text(const ObjRef<Label>& l, const std::string& text) {
    if (Label* label = l.get()) label->set_text(text);
}
void show_label(const ObjRef<Label>& l, bool on) {
    if (Label* label = l.get()) label->object().set_active(on);
}
constexpr float kPanelCentreX = 960;
}  // namespace

int add_saturating(int a, int b) { return sat(static_cast<long long>(a) + b); }

// Level 3, four wins, one boss, countdown 2 and extra_point_plus 10 give 30 + 20 + 20 = 70 earned
// and 400 for clearing. The result is 70 + 400 + 7 = 477.
RunPoints run_points(int curlevel, int wintime, int bosstime, int countdown, bool halfend,
                     int extra_point_plus) {
    RunPoints p;
    // A run that ends on level 1 earns nothing for its level, while level 2 already pays for both,
    // 20 points.
    p.level = curlevel == 1 ? 0 : sat(static_cast<long long>(curlevel) * kLevelPoints);
    p.wins = sat(static_cast<long long>(wintime) * kWinPoints);
    p.bosses = sat(static_cast<long long>(bosstime) * kBossPoints);
    p.clear = halfend ? 0 : sat(static_cast<long long>(countdown) * kClearPoints);
    const long long earned = static_cast<long long>(p.level) + p.wins + p.bosses;
    // The extra percentage applies to the earned points and leaves out the clear points.
    // Multiplying before the integer division keeps small percentages from vanishing.
    p.result = sat(earned + p.clear + earned * extra_point_plus / 100);
    return p;
}

void game_manager::Enemy_dead() { start_sequence(Enemy_dead_()); }
void game_manager::Player_dead() { start_sequence(Player_dead_()); }

// Shows the victory over the battle page first, then waits, and after the wait restores the map
// and hands over the experience. The beaten map enemy is destroyed here, whereas Player_dead_
// leaves it in place to be met again.
Sequence game_manager::Enemy_dead_() {
    play_sound(SoundEffect::enemy_defeated);
    if (aum) aum->end_fight_music(true);  // a boss's loop gives way to the victory sting
    if (enemy_onmap* beaten = currentBoss.get()) engine().destroy(beaten->object());
    enemydead = true;
    wintime = add_saturating(wintime, 1);
    show(explosionEff, true);
    // For a boss this starts the death animation; the figure stays on screen during the wait until
    // closeboss hides it.
    closeallenemy();
    // A portal shown for the first time opened a way: its card follows once the map is back.
    const bool opens = portal && !portal->active_self();
    show(portal, true);
    if (auto* names = engine().find_implementing<portal_watcher>(); names && opens)
        names->portal_opened(*portal);
    // Read once before the wait, so the log line and the later get_Exp_ call work from the same
    // amount.
    const int exp = edata ? edata->exp : 0;
    if (pdata) {
        // The three rates add up as percentages: 100 + 20 + 30 with 50 exp logs 75. This scaling
        // serves the log line alone, as get_Exp_ receives the unscaled exp.
        const float rates = pdata->Exp_rate + pdata->expMultiplier + pdata->EXP_getRate;
        add_battleData(battle_line(BattleLine::victory, log_language(),
                                   cut_to_int(rates * static_cast<float>(exp) / 100)));
    }
    co_await wait(kVictorySeconds);
    if (bossfight) {
        bosstime = add_saturating(bosstime, 1);
        closeboss();
        play_sound(SoundEffect::boss_fanfare);
        if (auto* j = engine().find<journal>())
            j->boss_beaten(enemyLv, pdata ? pdata->curlevel : 1,
                           psd ? static_cast<int>(psd->playerclass) : 0);
    }
    restore_after_map_enemy();
    stop_all_sequences();  // pending log refreshes go too; this routine runs to its end
    show(battle_Page, false);
    show(world_BattlePage_, false);
    meetEnemy();
    // Comes after the sequences are stopped, so no pending refresh is left and lines that missed
    // their trimming are dropped too.
    reset_battle_word_Data();
    show(BattleResult, true);
    if (pdata) pdata->get_Exp_(static_cast<float>(exp));
    show(player, true);
    if (player_mov) player_mov->reset_anim();
    if (auto* b = 提早結算button.get()) b->interactable = true;
}

// Spends one exploration for the lost battle and may start the run's result, then finishes the
// clean-up after a second wait while the result is already on its way.
Sequence game_manager::Player_dead_() {
    add_battleData(battle_line(BattleLine::defeat, log_language()));
    play_sound(SoundEffect::player_defeated);
    if (aum) aum->end_fight_music(false);
    playerDead = true;
    co_await wait(kDefeatSeconds);
    closeallenemy();
    show(battle_Page, false);
    show(world_BattlePage_, false);
    reset_battle_word_Data();
    show(player, true);
    // Cleared after closeallenemy has run, because that method reads the flag to choose between
    // the boss's death animation and hiding an ordinary figure.
    bossfight = false;
    Battle_CountDown -= 1;
    // Must precede the defeat card, since it raises a negative countdown to 0 and the card shows
    // the value left behind.
    endgameresult();
    if (auto* card = engine().find<defeat_card>()) card->show(Battle_CountDown);
    co_await wait(kCleanupSeconds);
    closeboss();
    // The enemy remains on the map after a defeat, so its touched mark is taken back before the
    // reference is dropped.
    if (enemy_onmap* lost = currentBoss.get()) lost->istouched = false;
    currentBoss.reset();
    portal.reset();
    if (auto* b = 提早結算button.get()) b->interactable = true;
    restore_after_map_enemy();
    // Movement comes back only now, so no battle can start inside this clean-up.
    if (player_mov) player_mov->canMov = true;
    arlet_count = true;
    meetEnemy();
    start_sequence(joystickshowUP());
}

// A boss plays its death animation and stays visible until closeboss; an ordinary enemy is hidden
// at once. The index is checked against the level's table, so a stale or negative curenemy_rad
// hides nothing.
void game_manager::closeallenemy() {
    if (bossfight) {
        if (auto* boss = boss_figure(enemyLv))
            if (GameObject* o = boss->get())
                if (auto* anim = o->get<Animator>()) anim->play(boss_death_state(enemyLv));
        return;
    }
    if (auto* table = level_table(enemyLv);
        table && curenemy_rad >= 0 && curenemy_rad < static_cast<int>(table->size()))
        show((*table)[static_cast<size_t>(curenemy_rad)], false);
}

// Does not look at bossfight, so Player_dead_ can call it after clearing that flag.
void game_manager::closeboss() {
    if (auto* boss = boss_figure(enemyLv)) show(*boss, false);
}

// When the countdown runs out on this path the logo scene loads directly, without going through
// endgameresult and its payment.
void game_manager::End_battle() {
    meetingenemy = false;
    battle_ing = false;
    show(battle_Page, false);
    show(world_BattlePage_, false);
    show(player, true);
    Battle_CountDown -= 1;
    if (player_mov) player_mov->canMov = true;
    refresh_countdown();
    if (Battle_CountDown <= 0) engine().load_scene(kLogoScene);
}

void game_manager::decreasce_Explore() {
    Battle_CountDown -= 1;
    endgameresult();
}

// Once the countdown is spent, later calls just refresh its display, because EndGameResult lets a
// run's result start a single time.
void game_manager::endgameresult() {
    if (Battle_CountDown <= 0) {
        Battle_CountDown = 0;
        EndGameResult();
    }
    refresh_countdown();
}

void game_manager::EndGameResult() {
    if (run_result_started) return;  // a run pays once
    // Set before the sequence starts, so a second call that arrives while the panel is still
    // counting returns at the guard.
    run_result_started = true;
    reset_battle_word_Data();
    start_sequence(EndGameResult_());
}

// The guard comes before halfend is set, so a late call cannot change the flag under a result
// already running. With halfend set, run_points pays nothing for the remaining countdown.
void game_manager::half_EndGameResult() {
    if (run_result_started) return;
    halfend = true;
    EndGameResult();
}

// Computes and stores the whole reward first, then reveals the rows one by one and counts the
// total up. The count-up changes the local numbers alone, so leaving the panel early costs the
// player nothing already saved.
Sequence game_manager::EndGameResult_() {
    show(End_game_panel, true);
    const int level = pdata ? pdata->curlevel : 1;
    const float gold_rate = pdata ? pdata->Gold_rate : 0;
    const RunPoints pts = run_points(level, wintime, bosstime, Battle_CountDown, halfend, extra_point_plus);
    // Just the text of the bonus; the payment is worked out separately below. A gold rate of 50 on
    // a result of 250 shows +125 and pays 375.
    const int shown_bonus = cut_to_int(gold_rate / 100 * static_cast<float>(pts.result));
    const std::string bonus =
        shown_bonus >= 1 ? "(+<color=#79FF79>" + int_text(shown_bonus) + "</color>)" : "";
    const int final_points = cut_to_int((gold_rate + 100) / 100 * static_cast<float>(pts.result));
    // Kept for AfterWatch_AD_getReward, which pays this same amount a second time.
    totalgold = final_points;
    // The count-up starts from playerPoint, not from the saved giftpoint, which already includes
    // the reward by the time it is shown.
    int c = playerPoint;
    // The reward is stored before any of it is shown.
    if (psd) {
        psd->giftpoint = add_saturating(psd->giftpoint, final_points);
        psd->Save();
    }
    if (auto* j = engine().find<journal>()) j->run_collected(level, final_points);
    set_text(End_text_M, int_text(level) + "→\n" + int_text(wintime) + "→\n" + int_text(bosstime) + "→\n");
    // The clear row needs countdown left and a run not ended early; otherwise the End_clear_zero
    // label stands in for it.
    const bool clear_line = Battle_CountDown > 0 && !halfend;
    set_text(End_text_C, "× " + int_text(kLevelPoints) + "\n× " + int_text(kWinPoints) + "\n× " +
                             int_text(kBossPoints) + "\n\n" +
                             (clear_line ? "× " + int_text(kClearPoints) : ""));
    show_label(End_clear_zero, false);
    const std::string rate = float_text(gold_rate + 100) + "%";
    const std::string lp = int_text(pts.level), wp = int_text(pts.wins), bp = int_text(pts.bosses);
    // Each later step rewrites the whole text with one more dash replaced by its points, so the
    // number of line breaks must stay equal for the rows to line up.
    set_text(End_text_R, "-\n-\n-\n" + rate);
    set_text(End_SkillPoint, "");
    play_sound(SoundEffect::count_tick);
    co_await wait(kRowSeconds);
    set_text(End_text_R, lp + "\n-\n-\n" + rate);
    co_await wait(kRowSeconds);
    play_sound(SoundEffect::count_tick);
    set_text(End_text_R, lp + "\n" + wp + "\n-\n" + rate);
    co_await wait(kRowSeconds);
    play_sound(SoundEffect::count_tick);
    set_text(End_text_R, lp + "\n" + wp + "\n" + bp + "\n" + rate);
    co_await wait(kRowSeconds);
    play_sound(SoundEffect::count_tick);
    if (clear_line)
        set_text(End_text_R,
                 lp + "\n" + wp + "\n" + bp + "\n" + rate + "\n" + int_text(pts.clear) + "(Clear)");
    else
        show_label(End_clear_zero, true);
    set_text(End_SkillPoint, int_text(c) + "+" + int_text(final_points));
    co_await wait(kRowSeconds);
    play_sound(SoundEffect::count_start);
    int remaining = final_points;
    // The division drops the remainder, which the tenth tick makes good: 57 points count up nine
    // times by 5, then once by 12. Below ten points the step is 0, so the number stands still
    // until the last tick adds everything.
    const int step = final_points / kTicks;
    int ticks = 0;
    // A reward of 0 skips the loop, and the text written before it stays on screen.
    while (remaining > 0) {
        if (ticks < kTicks - 1) {
            c = add_saturating(c, step);
            remaining -= step;
            set_text(End_SkillPoint, int_text(c) + "+" + int_text(remaining));
            ++ticks;
        } else {
            c = add_saturating(c, remaining);
            remaining = 0;
            // The last tick replaces the remaining amount with the gold-rate bonus, which is empty
            // when it comes to less than one point.
            set_text(End_SkillPoint, int_text(c) + bonus);
        }
        co_await wait(kTickSeconds);
    }
    co_await wait(kDoneSeconds);
    play_sound(SoundEffect::result_done);
    // Doubling nothing is no offer: with a reward of 0 only the collect control shows, centred.
    show(End_double_offer, final_points > 0);
    if (GameObject* collect = End_collect.get(); collect && final_points <= 0)
        collect->set_position({kPanelCentreX, collect->position().y});
    show(End_ok_button, true);
}

void game_manager::Watch_AD_doubleReward() {
    // The advertising front shows the rewarded ad; without one nothing happens.
    Registry& ops = engine().operations();
    // The ad operation is looked up by name, and both it and the component must be found before it
    // is invoked.
    const Operation* show_ad = ops.find("ad_manager", "ShowRewardedAd");
    if (Component* ads = engine().find_by_type_name("ad_manager"); ads && show_ad)
        ops.invoke(*show_ad, *ads, {});
}

// Pays totalgold again, provided the result has started, no ad has been paid yet and a save
// exists. The return to the start scene follows whether or not anything was paid.
void game_manager::AfterWatch_AD_getReward() {
    // The ad is the only second payment of a run, and it pays once.
    if (run_result_started && !ad_reward_paid && psd) {
        ad_reward_paid = true;
        const int before = psd->giftpoint;
        psd->giftpoint = add_saturating(psd->giftpoint, totalgold);
        // Taken as the difference of the stored totals, so when the addition stops at the int
        // limit, the gain reported to the save and the journal is what was really added.
        psd->unseen_gain = psd->giftpoint - before;
        psd->Save();
        if (auto* j = engine().find<journal>()) j->points_earned(psd->unseen_gain);
    }
    Get_result_backHome();
}

void game_manager::Get_result_backHome() {
    // The battle speed can be changed through setTimeScale, so it is put back to normal before the
    // next scene loads.
    engine().set_time_scale(1);
    engine().load_scene(kStartScene);
}

void game_manager::calltransition_anim() {
    if (auto* anim = transition_anim.get()) anim->play("transition_active");
}

}  // namespace dawn::game
