/*
 * Plays whole careers, many runs in a row on one save, to see how many runs and real minutes each
 * milestone takes. play_career keeps one engine per career and goes back and forth between the
 * start scene, where Spender spends the last reward on classes, draws and equipment, and the
 * battle scene, where the bot plays a run. What a run earned feeds the next round of spending, and
 * its result steers which class is played on. career_main spreads the careers over the workers,
 * then reduces the returned records to quantiles, a first-hour report, boss meetings, CSV and a
 * chart.
 */
#include "sim/career.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "game/battle/game_manager.hpp"
#include "game/common/skill_ids.hpp"
#include "game/flow/scenemanager.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skills_.hpp"
#include "game/start/classselection.hpp"
#include "sim/battles.hpp"
#include "sim/chart.hpp"
#include "sim/run_bot.hpp"
#include "sim/runs.hpp"
#include "sim/sim_engine.hpp"
#include "sim/skill_worth.hpp"
#include "sim/workers.hpp"

namespace dawn::sim {

namespace {

constexpr double kSceneSeconds = 30;  // a scene switch or a count-up never takes longer
constexpr int kUnplayedLevel = 30;    // what the skills are weighed at for a class not yet played
constexpr double kFirstHourMinutes = 60;

// Plain data without a link to the engine, so it outlives the career that filled it. A career cut
// short by a scene that was not reached holds fewer runs than were asked for.
struct Career {
    std::map<std::string, int> milestones;  // name: the runs played when it fell (from 1)
    std::vector<int> points;                // the reward of each run
    std::vector<int> levels;
    std::map<int, BossMeeting> first_meeting;  // by boss level: the career's first battle with it
    std::vector<RunRecord> runs;

    // Real minutes the first `played` runs took at the profile's speed.
    double minutes_after(int played) const {
        // Stops at the runs that were recorded, so a larger count gives the whole career's time
        // and 0 gives 0.
        double seconds = 0;
        for (int k = 0; k < played && k < int(runs.size()); ++k) seconds += runs[size_t(k)].real_seconds;
        return seconds / 60;
    }
};

// The milestones in the order a career meets them, as the report lists them.
std::vector<std::string> milestone_names() {
    // Class 0 has no entry, as Spender buys from class 1 up. These names must match the keys
    // play_career stores, or a milestone would be reported as not reached.
    std::vector<std::string> out;
    for (int c = 1; c < 6; ++c) out.push_back(std::string("class ") + class_name(c));
    for (int b : boss_levels()) out.push_back("boss " + std::to_string(b));
    out.push_back("last gate");
    return out;
}

// Splits the save's gift points into two purses, one saved up for the next class and one for skill
// draws. The purses are only bookkeeping: the save's giftpoint is what the game really charges, so
// each spending is measured there and then taken off its purse.
class Spender {
  public:
    explicit Spender(Engine& e) : e_(e) {}

    // The order matters: classes are bought before the draws can use the balance, and the draws
    // come before equipping so that new skills can be chosen at once. The page is turned to the
    // class last, after the purchases have moved it.
    void between_runs(int reward, bool first) {
        auto& save = *e_.find<game::player_savedata>();
        auto& pages = *e_.find<game::classselection>();
        int next = next_class(pages);
        if (first) {
            draw_purse_ = save.giftpoint;  // the points of the first launch go on draws
        } else if (next < 0) {
            draw_purse_ += reward;
        } else {
            // Half of an odd reward rounds down for the class, so the two shares add up to the
            // whole: 101 gives 50 to the fund and 51 to the draws.
            class_fund_ += reward / 2;
            draw_purse_ += reward - reward / 2;
        }
        const size_t owned_before = bought_.size();
        // Both the fund and the real balance must cover the price. The loop goes round again
        // because a large fund may pay for more than one class.
        while (next >= 0 && class_fund_ >= pages.cost[size_t(next)] &&
               save.giftpoint >= pages.cost[size_t(next)]) {
            turn_to(pages, next);
            // The price is taken from the change in the balance, and a purchase that did not give
            // the class ends the loop, which would otherwise try the same one for ever.
            const int before = save.giftpoint;
            pages.purchaseCharacter();
            if (!pages.owns(next)) break;
            class_fund_ -= before - save.giftpoint;
            bought_.push_back(next);
            next = next_class(pages);
        }
        // With the last class owned there is nothing left to save for, so the rest of the fund
        // moves to the draws and the fund is emptied.
        if (next < 0) draw_purse_ += std::exchange(class_fund_, 0);
        // Keeps the purse from promising more than the save holds.
        draw_purse_ = std::min(draw_purse_, save.giftpoint);
        draw(save);
        // A class just bought is played at once, as it has no result yet by which best_class could
        // choose it; of several bought together the last one is taken.
        const int cls = bought_.size() > owned_before ? bought_.back() : best_class();
        equip_best(save, cls);
        turn_to(pages, cls);
    }

    // What a run with the class gave: the class that beat the most bosses (then earned the
    // most) is the one played on.
    void played(int cls, int bosses, int points, int level) {
        // Pairs compare bosses first and points second. The level below is the last run's, not the
        // best run's, as it serves to weigh skills for the next run.
        auto& best = best_[cls];
        best = std::max(best, std::pair{bosses, points});
        level_[cls] = level;
    }

    // A run with 2 bosses and 500 points beats one with 1 boss and 900. Equal results keep the
    // lower class, because the map is walked in rising order and only a greater result replaces
    // the choice.
    int best_class() const {
        int cls = 0;
        for (const auto& [c, result] : best_)
            if (result > best_.at(cls)) cls = c;
        return cls;
    }

    const std::vector<int>& bought() const { return bought_; }

  private:
    game::skill_controller_startscene& bag() { return *e_.find<game::skill_controller_startscene>(); }

    // The first class not owned, counting up from 1, or -1 when all are owned; callers test the
    // sign before they use it as an index into the costs.
    static int next_class(game::classselection& pages) {
        for (int c = 1; c < 6; ++c)
            if (!pages.owns(c)) return c;
        return -1;
    }

    // Turns in one direction, at most once per class, so it ends even if the page asked for does
    // not come up.
    static void turn_to(game::classselection& pages, int cls) {
        for (int i = 0; i < 6 && pages.currentcharacter != cls; ++i) pages.nextpage(true);
    }

    void draw(game::player_savedata& save) {
        auto& sc = bag();
        sc.checkgatcha_page();
        // Ten at a time while the purse covers it, then single draws with the remainder. A draw
        // that left the balance unchanged stops the loop, since the purse would not shrink either.
        while (draw_purse_ >= game::skill_controller_startscene::kOnePrice) {
            const int before = save.giftpoint;
            if (draw_purse_ >= game::skill_controller_startscene::kTenPrice)
                sc.tenGatcha();
            else
                sc.oneGatcha();
            if (save.giftpoint == before) break;
            draw_purse_ -= before - save.giftpoint;
        }
        sc.checkgatcha_page();
    }

    // Standing of a skill: its tier's place in its kind, from 1 (the top) down.
    struct Owned {
        bool passive;
        int index;
        double standing;
        // Passive and active skills are counted in separate lists with their own indices; this
        // gives the one number skill_worth takes for both.
        int id() const { return passive ? index : game::active_skill_id(index); }
    };
    // Lists one entry per copy, so a skill held three times appears three times and may fill more
    // than one slot. Index 0 is passed over in both lists.
    std::vector<Owned> owned(const game::player_savedata& save) {
        auto& groups = *e_.find<game::skills_>();
        std::map<std::pair<bool, int>, double> standing;
        const std::vector<int>* passive_tiers[] = {&groups.skill_I, &groups.skill_II, &groups.skill_III,
                                                   &groups.skill_IV, &groups.skill_V};
        const std::vector<int>* active_tiers[] = {&groups.a_skill_C, &groups.a_skill_B, &groups.a_skill_A};
        // The five passive tiers stand at 0.2, 0.4, 0.6, 0.8 and 1, the three active ones at a
        // third, two thirds and 1. A skill in no tier gets 0 further down.
        for (int t = 0; t < 5; ++t)
            for (int i : *passive_tiers[t]) standing[{true, i}] = (t + 1) / 5.0;
        for (int t = 0; t < 3; ++t)
            for (int i : *active_tiers[t]) standing[{false, i}] = (t + 1) / 3.0;
        std::vector<Owned> out;
        for (int pass = 0; pass < 2; ++pass) {
            const std::vector<int>& counts = pass == 0 ? save.skill_ : save.ac_skill_;
            for (int i = 1; i < int(counts.size()); ++i)
                for (int k = 0; k < counts[size_t(i)]; ++k)
                    out.push_back(
                        {pass == 0, i, standing.count({pass == 0, i}) ? standing[{pass == 0, i}] : 0});
        }
        return out;
    }

    // The skills to equip for the class, best first: each pick the owned skill worth the most
    // on top of those picked before it (skill_worth.hpp), while one is worth anything.
    std::vector<Owned> by_effect(const game::player_savedata& save, int cls, size_t slots) {
        std::vector<Owned> left = owned(save), out;
        std::vector<int> chosen;
        const auto level = level_.find(cls);
        // The level the class last reached, since a skill's worth is asked for at a given level.
        const int at = level != level_.end() ? level->second : kUnplayedLevel;
        while (out.size() < slots && !left.empty()) {
            size_t best = 0;
            double worth = 0;
            // Starting from 0 with a strict comparison passes over skills without worth, and of
            // equal ones the first in the list wins. Worths are asked for again in every round
            // because they depend on what is already chosen.
            for (size_t k = 0; k < left.size(); ++k)
                if (double w = skill_worth(left[k].id(), left[k].standing, cls, at, chosen); w > worth)
                    best = k, worth = w;
            if (worth <= 0) break;
            out.push_back(left[best]);
            chosen.push_back(left[best].id());
            // Only the picked copy goes; other copies of the same skill stay in the running and
            // are weighed on top of it.
            left.erase(left.begin() + std::ptrdiff_t(best));
        }
        return out;
    }

    // Works through the skill page's own controls, as a player would: empty the slots, upgrade,
    // then place the picks. by_effect runs after the upgrades because it reads the counts in the
    // save, which upgrading may change.
    void equip_best(game::player_savedata& save, int cls) {
        auto& sc = bag();
        const int slots = int(save.equit_skill.size());
        for (int s = 0; s < slots; ++s) {
            sc.changeSkillSlot(s);
            sc.Unload();
        }
        for (bool passive : {true, false}) {
            sc.checkpassive = passive;
            sc.checkcurrentskillslot();
            // The list is read afresh after each upgrade, so the front entry is the next one to
            // do. A list that grew ends the loop for this kind.
            while (!sc.can_Upgradeskill.empty()) {
                const int before = int(sc.can_Upgradeskill.size());
                sc.upgrade(sc.can_Upgradeskill.front());
                if (int(sc.can_Upgradeskill.size()) > before) break;
            }
        }
        std::vector<Owned> best = by_effect(save, cls, size_t(slots));
        for (int s = 0; s < slots && s < int(best.size()); ++s) {
            const Owned& o = best[size_t(s)];
            const bool shows_passive = sc.currentskillbag_state == game::skillbag_state::passive;
            // The bag shows one kind at a time, so it is switched before the search; the index
            // alone would not tell a passive skill from an active one.
            if (shows_passive != o.passive) sc.switchbag_style();
            sc.setBag();
            auto it = std::find(sc.currentbagskillname.begin(), sc.currentbagskillname.end(), o.index);
            // A pick that the bag does not show leaves its slot empty, and the next pick still
            // goes to its own slot.
            if (it == sc.currentbagskillname.end()) continue;
            const int k = int(it - sc.currentbagskillname.begin());
            // The place in the bag becomes a page and a button on it: with pages of 10, place 23
            // would be button 3 on page 2, both counted from 0.
            const int page = k / game::skill_controller_startscene::kBagPage;
            // Turned at most maxpage + 1 times, which bounds the search for the page.
            for (int i = 0; i <= sc.maxpage && sc.currentpage != page; ++i) sc.page(true);
            // The slot is chosen before the skill is clicked, and Equit comes last, once both are
            // set.
            sc.changeSkillSlot(s);
            sc.clickbutton(k % game::skill_controller_startscene::kBagPage);
            sc.Equit();
        }
    }

    Engine& e_;
    int class_fund_ = 0, draw_purse_ = 0;
    std::vector<int> bought_;
    std::map<int, int> level_;                                // by class: the level its last run reached
    // Class 0 is there from the start so that best_class can look it up before any run, and its -1
    // values lose to any real result.
    std::map<int, std::pair<int, int>> best_{{0, {-1, -1}}};  // by class: its best run
};

// Once the scene is there one more frame is run, so callers find it after its first step; on a
// timeout that frame is skipped and the result is false.
bool reach_scene(Engine& e, int scene) {
    return run_until(
               e, [&] { return e.scene_index() == scene; }, kSceneSeconds) &&
           (e.frame(kFrameSeconds), true);
}

// The save lives in the engine, so the runs of a career must be played in order on the same one.
// The advertisement does not enter the seed, which lets careers with and without it start alike.
Career play_career(std::uint64_t seed, int runs, bool ad, const Profile& profile) {
    Career c;
    auto e = make_engine(seed);
    e->load_scene_now(game::kLogoScene);
    if (!reach_scene(*e, game::kStartScene)) return c;
    Spender spender(*e);
    int reward = 0;
    for (int r = 1; r <= runs; ++r) {
        // Remembering the count before spending tells which classes are new. They were bought
        // before run r, so they are filed under r - 1 runs played; one bought ahead of run 4
        // counts as 3.
        const size_t owned = spender.bought().size();
        spender.between_runs(reward, r == 1);
        for (size_t i = owned; i < spender.bought().size(); ++i)
            c.milestones.emplace(std::string("class ") + class_name(spender.bought()[i]), r - 1);
        e->find<game::scenemanager>()->goScene(game::kBattleScene);
        if (!reach_scene(*e, game::kBattleScene)) break;
        const WorldInfo* world = world_info(*e);
        if (!world) break;
        // Mixing in the run's number gives each run of a career its own bot seed, while the same
        // career seed still repeats the whole career.
        RunRecord run = play_run(*e, *world, seed ^ std::uint64_t(r) * 0x9E37ull, profile);
        // Takes the points before doubling, so the choice of class is judged on what the run
        // itself earned.
        spender.played(run.cls, run.bosses, run.points, run.level);
        for (const BossMeeting& m : run.meetings) {
            // emplace leaves an existing entry alone, so later meetings and later wins do not
            // overwrite the first.
            c.first_meeting.emplace(m.boss, m);
            if (m.won) c.milestones.emplace("boss " + std::to_string(m.boss), r);
        }
        if (run.end == RunEnd::last_gate) c.milestones.emplace("last gate", r);
        c.points.push_back(run.points * (ad ? 2 : 1));
        c.levels.push_back(run.level);
        c.runs.push_back(run);
        // The doubled figure is what Spender divides at the start of the next round, in step with
        // the way the result is collected below.
        reward = c.points.back();
        auto& gm = *e->find<game::game_manager>();
        if (ad)
            gm.AfterWatch_AD_getReward();
        else
            gm.Get_result_backHome();
        if (!reach_scene(*e, game::kStartScene)) break;
    }
    return c;
}

// Careers that did not reach the milestone are left out, so quantiles of this list speak only for
// those that did; its size tells how many.
std::vector<double> sorted_runs(const std::vector<Career>& careers, const std::string& name) {
    std::vector<double> v;
    for (const Career& c : careers)
        if (auto it = c.milestones.find(name); it != c.milestones.end()) v.push_back(it->second);
    std::sort(v.begin(), v.end());
    return v;
}

// The real minutes by which the milestone fell, in the careers that reached it.
std::vector<double> sorted_minutes(const std::vector<Career>& careers, const std::string& name) {
    std::vector<double> v;
    for (const Career& c : careers)
        if (auto it = c.milestones.find(name); it != c.milestones.end())
            v.push_back(c.minutes_after(it->second));
    std::sort(v.begin(), v.end());
    return v;
}

// Takes the nearest element without interpolating and needs a sorted list. Of 5 values the quarter
// is index 1; of 4 values the median falls at 1.5, rounds up to 2 and gives the third. An empty
// list gives 0.
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, size_t(std::llround(q * double(sorted.size() - 1))))];
}

// A person's first hour: the runs begun within kFirstHourMinutes real minutes of the first
// launch, their battles (random ones, map enemies and bosses), the battles lost, the levels the
// runs reached, and the first boss met with the level it was met at.
void print_first_hour(const std::vector<Career>& careers) {
    std::printf(
        "\nthe first hour (runs begun within %.0f real minutes): career, runs, battles, lost, random "
        "battles, of them lost %%, levels the runs reached, the first boss met (boss@level, W won / L "
        "lost, at real minute)\n",
        kFirstHourMinutes);
    int battles = 0, lost = 0, random = 0, random_lost = 0, met = 0, won = 0;
    for (size_t i = 0; i < careers.size(); ++i) {
        const Career& c = careers[i];
        int n = 0, b = 0, l = 0, z = 0, zl = 0;
        std::string levels, first = "-";
        // A run counts by when it began and is then taken whole: with runs of 18 minutes the
        // fourth begins at 54 and counts although it ends at 72, and the fifth does not.
        while (n < int(c.runs.size()) && c.minutes_after(n) < kFirstHourMinutes) {
            const RunRecord& r = c.runs[size_t(n)];
            b += r.wins + r.losses, l += r.losses, z += r.zone_battles, zl += r.zone_losses;
            if (!levels.empty()) levels += ' ';
            levels += std::to_string(r.level);
            // The dash doubles as the mark for no boss yet, so only the career's first meeting is
            // written and counted.
            if (first == "-" && !r.meetings.empty()) {
                const BossMeeting& m = r.meetings.front();
                char text[64];
                // The time is that of the runs before this one plus the moment within this run,
                // which is in seconds.
                std::snprintf(text, sizeof text, "%d@%d%c at %.1f", m.boss, m.player_level, m.won ? 'W' : 'L',
                              c.minutes_after(n) + m.real_at / 60);
                first = text;
                ++met, won += m.won;
            }
            ++n;
        }
        battles += b, lost += l, random += z, random_lost += zl;
        std::printf("%-4zu %3d %6d %5d %6d %6.1f  %-24s %s\n", i, n, b, l, z, z ? 100.0 * zl / z : 0.0,
                    levels.c_str(), first.c_str());
    }
    std::printf(
        "all  battles %d, lost %d; random battles %d, lost %d (%.1f %%); the first boss won at the first "
        "meeting in %d of %d careers\n",
        battles, lost, random, random_lost, random ? 100.0 * random_lost / random : 0.0, won, met);
}

}  // namespace

int career_main(const Options& o) {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<Career> careers =
        run_jobs<Career>(size_t(o.careers), worker_count(o), "careers",
                         [&](size_t i) { return play_career(job_seed(o.seed, i), o.runs, o.ad, o.profile); });
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fprintf(stderr, "%d careers of %d runs in %.2f s on %d workers\n", o.careers, o.runs, secs,
                 worker_count(o));

    std::printf("career: seed %llu, %d careers of %d runs, %s, %s\n", (unsigned long long)o.seed, o.careers,
                o.runs, profile_text(o.profile).c_str(),
                o.ad ? "every reward doubled by the advertisement" : "without the advertisement");
    std::printf("%-14s %8s %6s %6s %6s   %s\n", "milestone", "careers", "q25", "median", "q75",
                "real minutes: q25, median, q75");
    for (const std::string& name : milestone_names()) {
        // Both lists hold the same careers but are sorted separately, so the median run and the
        // median minute may belong to different careers.
        std::vector<double> v = sorted_runs(careers, name), m = sorted_minutes(careers, name);
        std::printf("%-14s %4zu/%-3d %6.0f %6.0f %6.0f   %6.0f %6.0f %6.0f\n", name.c_str(), v.size(),
                    o.careers, quantile(v, 0.25), quantile(v, 0.5), quantile(v, 0.75), quantile(m, 0.25),
                    quantile(m, 0.5), quantile(m, 0.75));
    }
    print_first_hour(careers);
    std::printf(
        "\nfirst meeting of each boss in a career: careers that met it, won %%, median level, "
        "median real seconds of that battle\n");
    for (int boss : boss_levels()) {
        std::vector<double> lv, sec;
        int met = 0, won = 0;
        for (const Career& c : careers)
            if (auto it = c.first_meeting.find(boss); it != c.first_meeting.end()) {
                ++met;
                won += it->second.won;
                lv.push_back(it->second.player_level);
                sec.push_back(it->second.seconds);
            }
        std::sort(lv.begin(), lv.end());
        std::sort(sec.begin(), sec.end());
        // The battle's length is in game seconds, so it is divided by the playing speed: 30 at
        // speed 2 shows as 15.
        std::printf("B%-5d %4d %7.1f %7.0f %7.1f\n", boss, met, met ? 100.0 * won / met : 0.0,
                    quantile(lv, 0.5), quantile(sec, 0.5) / o.profile.speed);
    }
    bool written = true;
    if (!o.csv.empty()) {
        CsvFile csv("career,milestone,run");
        // A milestone that a career did not reach has no row, so a reader of the CSV must get the
        // number of careers elsewhere.
        for (size_t i = 0; i < careers.size(); ++i)
            for (const std::string& name : milestone_names())
                if (auto it = careers[i].milestones.find(name); it != careers[i].milestones.end())
                    csv.row({std::to_string(i), name, std::to_string(it->second)});
        written = csv.write(o.csv);
    }
    if (!o.chart.empty()) {
        Chart chart("Career milestones", "runs played", "careers that reached it %");
        // The runs shown end a little after the last milestone reached.
        int last = 0;
        for (const Career& c : careers)
            for (const auto& [name, run] : c.milestones) last = std::max(last, run);
        // The margin is a fifth of the last milestone's run but at least 5, and the axis ends at
        // the runs played: 100 gives 120, 10 gives 15.
        const int shown = std::min(o.runs, last + std::max(5, last / 5));
        for (const std::string& name : milestone_names()) {
            std::vector<double> v = sorted_runs(careers, name);
            if (v.empty()) continue;
            Chart::Series s{name, {}, {}};
            for (int r = 0; r <= shown; ++r) {
                // Counts the careers that had the milestone by run r. With 3, 5 and 5 in the list,
                // run 4 counts 1 and run 5 counts 3; out of 10 careers that is 10 and 30 percent,
                // as the share is of all careers.
                double reached = double(std::upper_bound(v.begin(), v.end(), double(r)) - v.begin());
                s.points.push_back({double(r), 100.0 * reached / o.careers});
            }
            chart.series.push_back(s);
        }
        written = chart.write(o.chart) && written;
    }
    return written ? 0 : 1;
}

}  // namespace dawn::sim
