// The whole game played through the real binary from a fresh data directory, pressing
// controls only the way a player does (clicks, the joystick): the first-launch language, a
// skill drawn and equipped, a run in the first region (battles, level-ups, the teleport, the
// map enemy, the boss, the gate home), the reward doubled by the ad, a class bought, a second
// skill equipped, a run with the new class settled at once, and the start scene again. Every
// screen on the way is photographed; each must show something and differ from the one before.
//
// The walk leans on walls where it can (a push against a wall ends in the same place however
// many battles interrupt it); the timed legs run where no battle can start. The times hold for
// seed 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/pictures.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// A script told in order: commands at absolute times, walking legs that advance a cursor.
class Script {
  public:
    void at(double t, const std::string& command) { lines_.push_back({t, command}); }
    void walk(double h, double v, double seconds) {
        at(t_, "joystick " + num(h) + " " + num(v));
        t_ += seconds;
    }
    void stop() { at(t_, "joystick 0 0"); }
    void wait(double seconds) { t_ += seconds; }
    double now() const { return t_; }
    void start_walking_at(double t) { t_ = t; }
    // The stream of presses a player makes through a run: confirming each battle's result
    // as soon as it shows, and the faster battle speed whenever a battle is on screen.
    void confirm_battles(double from, double to) {
        for (double t = from; t < to; t += 0.5) {
            at(t, "click okbutton");
            at(t + 0.25, "click timescale_2x");
        }
    }
    std::string text() {
        std::stable_sort(lines_.begin(), lines_.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::string s;
        for (auto& [t, c] : lines_) s += num(t) + " " + c + "\n";
        return s;
    }

  private:
    static std::string num(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", v);
        return buf;
    }
    std::vector<std::pair<double, std::string>> lines_;
    double t_ = 0;
};

// The presses that must land: the stream of battle confirmations is allowed to miss.
const char* const kPlayerPresses[] = {
    "languagepanel_",      "menu_gacha",     "onegatcha_button", "gacha_close",    "menu_skills",
    "skillslot[0]",        "equit",          "playerskill_UGUI", "skill_return",   "menu_classes",
    "class_next",          "buybutton",      "unlock_yes",       "class_back",     "startbutton",
    "doublereward_button", "house_ad_close", "提早結算button",   "endgame_settle", "getreward_button",
};

const char* const kLanguageNames[] = {"TraditionalChinese", "English", "Japanese"};
const char* const kGrassland[] = {"草地", "Grassland", "草原"};
const char* const kMeadow[] = {"花之原野", "Meadow", "花の野原"};
const char* const kKingSlime[] = {"史萊姆王", "King Slime", "キングスライム"};
const char* const kBuyFirst[] = {"請先解鎖這個職業", "Buy this class first", "先にこのクラスを購入しよう"};

// The n-th line of a label's text (lines written as \n in the dump).
std::string line_of(const std::string& text, int n) {
    size_t pos = 0;
    for (int i = 0; i < n; ++i) pos = text.find("\\n", pos) + 2;
    return text.substr(pos, text.find("\\n", pos) - pos);
}

// The script's lines less its comments, screenshots and text dumps.
std::string without_records(const std::string& script) {
    std::string kept, line;
    for (size_t at = 0; at < script.size();) {
        size_t end = script.find('\n', at);
        if (end == std::string::npos) end = script.size();
        line = script.substr(at, end - at);
        at = end + 1;
        const bool record =
            line.find(" screenshot ") != std::string::npos || line.find(" texts ") != std::string::npos;
        if (!line.empty() && line[0] != '#' && !record) kept += line + "\n";
    }
    return kept;
}

const std::string kBenchScript = std::string(DAWNRPG_ASSETS_DIR) + "/../bench/playthrough.txt";

class Playthrough : public testing::TestWithParam<int> {};

TEST_P(Playthrough, FromAFreshSaveToTheGateAndBackUsingOnlyThePlayersControls) {
    const int language = GetParam();
    TempDir dir;
    Script s;
    std::vector<std::string> shots;  // in the order they are taken
    auto shot = [&](double t, const std::string& name) {
        shots.push_back(name);
        s.at(t, "screenshot " + dir.file(name + ".png"));
    };

    // First launch, a skill drawn and equipped, the free class's run begun.
    shot(2.9, "first_launch");
    s.at(3.0, "click languagepanel_" + std::to_string(language));
    shot(3.2, "home");
    // One draw from the gacha, equipped into the slot, then the class pages: 2.1 s.
    auto draw_and_equip = [&](double t, int slot, const std::string& shots_named) {
        s.at(t, "click menu_gacha");
        s.at(t + 0.2, "click onegatcha_button");
        shot(t + 1.2, shots_named + "_drawn");
        s.at(t + 1.3, "click gacha_close");
        s.at(t + 1.4, "click menu_skills");
        s.at(t + 1.6, "click playerskill_UGUI[" + std::to_string(slot) + "]");
        s.at(t + 1.7, "click skillslot[0]");
        s.at(t + 1.8, "click equit");
        shot(t + 1.9, shots_named + "_equipped");
        s.at(t + 2.0, "click skill_return");
        s.at(t + 2.1, "click menu_classes");
    };
    draw_and_equip(3.3, 0, "first_skill");
    shot(5.5, "class_page");
    s.at(5.6, "click startbutton");
    shot(7, "region_name");
    s.at(7, "texts " + dir.file("region_name.txt"));
    shot(8.5, "map");

    // The first region. Battles run at double speed from the first one on, and the map with
    // them, so the legs after it cover 8 tiles a second.
    s.start_walking_at(9);
    s.walk(0, 1, 2);       // up to the wall above the start
    s.walk(0, -1, 0.375);  // a tile and a half down, level with the hedge's first bulge
    s.walk(1, 0, 60);      // right against the bulge, inside the level-1 grass: battles
    shot(17, "battle");
    s.walk(-1, 0, 15);    // back to the region's left wall
    s.walk(0, -1, 0.47);  // down onto the path, outside the grass
    // Along the path through the grass onto the teleport at the road's closed end; out on its
    // twin, still pushing right against the wall behind it, and then left off it along the road,
    // never over it again: right of the map enemy, under its hint.
    s.walk(1, 0, 40);
    s.walk(-1, 0, 1.4);
    s.at(s.now(), "texts " + dir.file("lane_b.txt"));
    shot(s.now(), "after_teleport");
    shot(s.now() + 1.5, "map_enemy_battle");
    s.walk(-1, 0, 50);    // into the map enemy, then on through the level-10 grass to the wall
    s.walk(0, 1, 0.275);  // up onto the row above the road's margin
    s.walk(1, 0, 60);     // right against the river, inside the level-10 grass: battles
    s.walk(-1, 0, 15);
    s.walk(0, -1, 5);  // down the left edge to the bottom of the last lane
    s.walk(1, 0, 60);  // right against a bush inside the level-20 grass: battles
    s.walk(-1, 0, 15);
    s.walk(0, 1, 0.785);   // up to the free row just above the path
    s.walk(1, 0, 60);      // along it through the grass against the wall over the boss's corridor
    s.walk(0, -1, 0.125);  // down in front of the corridor
    shot(s.now() + 1.5, "boss_battle");
    s.at(s.now() + 1.5, "texts " + dir.file("boss_battle.txt"));
    s.at(s.now() + 8, "texts " + dir.file("way_opened.txt"));  // back on the map, before the gate
    s.walk(1, 1, 12);  // into the boss; once it is beaten, along the ceiling into the gate's alcove
    s.stop();
    s.confirm_battles(9, s.now());
    const double result_at = s.now() + 3;
    shot(result_at, "result");
    s.at(result_at, "texts " + dir.file("result.txt"));

    // The ad pays the reward again and the start scene comes back.
    s.at(result_at + 0.2, "click doublereward_button");
    shot(result_at + 0.5, "house_ad");
    s.at(result_at + 1.2, "click house_ad_close");
    shot(result_at + 2, "home_after_run");
    s.at(result_at + 2, "texts " + dir.file("home_after_run.txt"));

    // A class bought, a second skill drawn and equipped in the second slot, a run begun.
    double t = result_at + 2.5;
    s.at(t, "click menu_classes");
    s.at(t + 0.2, "click class_next");
    s.at(t + 0.3, "tap 1620 1000");  // the start control of the locked class says why not
    shot(t + 0.35, "refused");
    s.at(t + 0.35, "texts " + dir.file("refused.txt"));
    s.at(t + 0.4, "click buybutton");
    s.at(t + 0.5, "click unlock_yes");
    shot(t + 0.6, "class_bought");
    s.at(t + 0.7, "click class_back");
    draw_and_equip(t + 0.9, 1, "second_skill");
    s.at(t + 3.2, "click startbutton");
    shot(t + 6.5, "second_run_map");
    s.at(t + 7, "click 提早結算button");
    shot(t + 7.3, "settle_question");
    s.at(t + 7.5, "click endgame_settle");
    shot(t + 11, "second_result");
    s.at(t + 11.5, "click getreward_button");
    shot(t + 13, "home_again");
    s.at(t + 13, "texts " + dir.file("home_again.txt"));
    s.at(t + 13.5, "quit");

    write_file(dir.file("s.txt"), s.text());
    // scripts/bench-play times this very run (in English) without its photographs and dumps:
    // a script that drifted from it would time a run that goes astray after the first change.
    if (language == 1) {
        EXPECT_EQ(without_records(s.text()), without_records(read_file(kBenchScript)));
    }
    auto r = run_dawnrpg({"--headless", "--seed", "1", "--data-dir", dir.path, "--script", dir.file("s.txt"),
                          "--log", dir.file("log.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    for (const char* press : kPlayerPresses)
        EXPECT_EQ(r.output.find(std::string("click ") + press), std::string::npos)
            << press << " was not pressed\n"
            << r.output;
    EXPECT_EQ(read_file(dir.file("log.txt")).find("ERROR "), std::string::npos)
        << read_file(dir.file("log.txt"));

    // The run in the first region.
    auto lane_b = read_dump(dir.file("lane_b.txt"));
    EXPECT_TRUE(lane_b.count("hint_enemy_tips_text")) << "the teleport led into the second lane";
    auto result = read_dump(dir.file("result.txt"));
    const std::string counts = result["End_text_M"];
    const int level = std::stoi(line_of(counts, 0)), wins = std::stoi(line_of(counts, 1)),
              bosses = std::stoi(line_of(counts, 2));
    EXPECT_GT(level, 20) << "levels gained";
    EXPECT_GE(wins, 10) << "battles won";
    EXPECT_EQ(bosses, 1);
    EXPECT_NE(line_of(result["End_text_R"], 4).find("2000"), std::string::npos)
        << "the gate's clear bonus for ten explorations left";
    const int reward = std::stoi(result["End_SkillPoint"]);
    EXPECT_EQ(reward, level * 10 + wins * 5 + bosses * 20 + 2000);

    // Back home: the reward twice, less the class and the second draw.
    const int after_run = 1000 - 1000 + 2 * reward;
    auto home = read_dump(dir.file("home_after_run.txt"));
    EXPECT_EQ(home.count("start_title"), 1u);
    EXPECT_EQ(home["gainUGUI"], "+" + std::to_string(reward)) << "the ad's reward counts in";
    EXPECT_LT(std::stoi(home["skillpointUGUI"]), 2 * reward);

    // The moments on the way.
    EXPECT_EQ(read_dump(dir.file("region_name.txt"))["region_card_name"], kGrassland[language]);
    EXPECT_EQ(read_dump(dir.file("boss_battle.txt"))["boss_intro_name"], kKingSlime[language]);
    EXPECT_EQ(read_dump(dir.file("refused.txt"))["refusal_note_text"], kBuyFirst[language]);
    EXPECT_NE(read_dump(dir.file("way_opened.txt"))["way_card_line"].find(kMeadow[language]),
              std::string::npos)
        << "the beaten boss's portal names the next region";
    auto save = nlohmann::json::parse(read_file(dir.file("Dawnrpg.json")), nullptr, false);
    ASSERT_TRUE(save.is_object());
    const int akuma_price =
        nlohmann::json::parse(read_file(std::string(DAWNRPG_ASSETS_DIR) + "/classes.json"))["cost"][1];
    EXPECT_EQ(save.value("giftpoint", -1), after_run - akuma_price - 1000)
        << "a settled run at level 1 earns nothing";
    EXPECT_EQ(save.value("akuma", 0), 1);
    EXPECT_EQ(save.value("language", -1), language);
    EXPECT_EQ(save.value("languagechosen", 0), 1);
    EXPECT_NE(save.value("equit_skill0", 0), 0);
    EXPECT_NE(save.value("equit_skill1", 0), 0);
    EXPECT_EQ(read_dump(dir.file("home_again.txt")).count("start_title"), 1u);

    for (size_t i = 0; i < shots.size(); ++i) {
        const std::string png = dir.file(shots[i] + ".png");
        EXPECT_GT(colours_in(png), 8) << shots[i] << " is blank";
        if (i > 0) {
            EXPECT_FALSE(same_pixels(png, dir.file(shots[i - 1] + ".png")))
                << shots[i] << " shows the same as " << shots[i - 1];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Playthrough, testing::Values(0, 1, 2),
                         [](const auto& c) { return std::string(kLanguageNames[c.param]); });

}  // namespace
