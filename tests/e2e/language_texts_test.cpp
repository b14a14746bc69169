// Texts by language through the real binary: a language value outside 0 to 2 (a hand-edited
// save) leaves no label blank on any screen, and texts that once showed another language's
// words now follow the player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// Labels that are empty at these moments in every language: the skill description before a
// skill is chosen, and the result figures while they count in.
const std::set<std::string> kEmptyInEveryLanguage = {"skill_text", "afterTMP", "End_SkillPoint"};

// Labels whose texts keep their own rule for a language outside 0 to 2 (skill names in Chinese
// or Japanese, the battle panels' texts in Japanese), and the language choices, each in its own
// language. Every other label of ours shows English there.
const char* const kOwnRuleLabels[] = {
    "skillslot[",          "playerskill_UGUI[",  "skillname_UGUI[", "upgradeskills[",  "current_equit",
    "skill_text",          "upgrade_made_text",  "stateTMP",        "player_UGUI_L",   "battlechanceUGUI",
    "encounterUGUI",       "enterenemyzoneUGUI", "resulttitleUGUI", "resulttextUGUI",  "normalgetrewardUGUI",
    "doublegetrewardUGUI", "endgamerewardUGUI",  "egrbackUGUI",     "tips_JP",         "battlecontent_UGUI[",
    "language_0",          "language_2",         "languagepanel_0", "languagepanel_2", "logo_title",
    "gatchaslot["};

bool keeps_own_rule(const std::string& label) {
    for (const char* prefix : kOwnRuleLabels)
        if (label.rfind(prefix, 0) == 0) return true;
    return false;
}

// Whether a text holds Chinese or Japanese characters (UTF-8 lead bytes E3 to E9: kana, the
// full-width punctuation and the common ideographs).
bool has_cjk(const std::string& text) {
    for (unsigned char ch : text)
        if (ch >= 0xE3 && ch <= 0xE9) return true;
    return false;
}

// A walk over every screen and panel, with a texts dump after each step.
struct Walk {
    std::vector<std::string> lines;
    double at = 2.9;
    int dumps = 0;
    const TempDir& dir;
    explicit Walk(const TempDir& d) : dir(d) {}
    void step(const std::string& command, double after = 0.15) {
        at += after;
        lines.push_back(std::to_string(at) + " " + command);
        lines.push_back(std::to_string(at + 0.1) + " texts " +
                        dir.file("texts" + std::to_string(dumps++) + ".txt"));
    }
};

std::vector<std::string> every_screen(const TempDir& dir) {
    Walk w(dir);
    w.lines.push_back("2.9 texts " + dir.file("texts_first_launch.txt"));
    for (const char* c :
         {"click languagepanel_keep", "click menu_classes", "click class_next", "click buybutton",
          "click unlock_yes", "click class_next", "click class_previous", "click class_back",
          "click menu_gacha", "click onegatcha_button", "click back_button", "click tengatcha_button"})
        w.step(c);
    w.step("click back_button", 3.5);
    for (const char* c : {"click gacha_close", "click menu_skills", "click skillslot[0]", "click equit",
                          "click bag_kind", "click upgrade_open", "click upgrade_kind", "click upgrade_back",
                          "click skill_return", "click menu_stats", "click stats_close", "click menu_options",
                          "click options_return", "click menu_classes", "click startbutton"})
        w.step(c);
    // The map, its panels, a battle in the first zone, its result and the run's end.
    for (const char* c : {"click stats_button", "click stats_close", "click tips_button", "click tips_close",
                          "click 提早結算button", "click endgame_back", "joystick 1 0"})
        w.step(c);
    w.at += 2.5;  // right along the path for 3 s, into the level-1 grass
    // Up and down in the grass until the alert meter fills.
    for (int i = 0; i < 12; ++i) w.step(i % 2 ? "joystick 0 -0.4" : "joystick 0 0.4", 0.5);
    w.step("joystick 0 0", 0.4);
    for (int i = 0; i < 6; ++i) w.step("texts " + dir.file("battle" + std::to_string(i) + ".txt"), 0.6);
    w.step("click okbutton", 0.2);
    w.step("click 提早結算button");
    w.step("click endgame_settle");
    w.step("click getreward_button", 5.5);
    w.lines.push_back(std::to_string(w.at + 0.5) + " quit");
    return w.lines;
}

TEST(LanguageFallback, NoLabelIsBlankOnAnyScreenForALanguageOutside0To2) {
    const int languages[] = {7, -1, 3};
    std::vector<std::unique_ptr<TempDir>> dirs;
    std::vector<std::unique_ptr<Process>> runs;
    for (int language : languages) {
        dirs.push_back(std::make_unique<TempDir>());
        const TempDir& dir = *dirs.back();
        std::filesystem::create_directories(dir.file("data"));
        write_file(dir.file("data/Dawnrpg.json"),
                   "{\"giftpoint\":20000,\"skill_1\":2,\"ac_skill_1\":2,\"language\":" +
                       std::to_string(language) + "}");
        std::string script;
        for (const std::string& l : every_screen(dir)) script += l + "\n";
        write_file(dir.file("script.txt"), script);
        runs.push_back(std::make_unique<Process>(
            dawnrpg_command({"--headless", "--seed", "3", "--data-dir", dir.file("data"), "--script",
                             dir.file("script.txt")})));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("language " + std::to_string(languages[i]));
        auto r = runs[i]->wait();
        ASSERT_EQ(r.exit_code, 0) << r.output;
        int dumps = 0, labels = 0;
        bool battled = false;
        for (const auto& entry : std::filesystem::directory_iterator(dirs[i]->path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("texts", 0) != 0 && name.rfind("battle", 0) != 0) continue;
            ++dumps;
            for (const auto& [label, text] : read_dump(entry.path().string())) {
                ++labels;
                if (text.empty() && !kEmptyInEveryLanguage.count(label))
                    ADD_FAILURE() << name << ": " << label;
                if (has_cjk(text) && !keeps_own_rule(label))
                    ADD_FAILURE() << name << ": " << label << " is not in English: " << text;
                if (label == "next_Exp_UGUI") {
                    battled = true;
                    EXPECT_EQ(text.rfind("Next Lvl: ", 0), 0u) << text;
                }
            }
        }
        EXPECT_GE(dumps, 40);
        EXPECT_GE(labels, 1000);
        EXPECT_TRUE(battled) << "the walk reached a battle's result";
    }
}

// The victory panel's captions of the experience follow the player's language, and the
// first-launch panel's keep control speaks all three, as its title does.
TEST(LanguageTexts, CaptionsOnceInOneLanguageFollowThePlayers) {
    struct Case {
        int language;
        const char* next_level;
        const char* to_count;  // the caption beside the experience still to count
    };
    const Case cases[] = {{0, "下一級：200", "待計入經驗："},
                          {1, "Next Lvl: 200", "EXP to count:"},
                          {2, "次のレベル：200", "加算待ちの経験値："}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TempDir dir;
        auto r = play_script(
            dir, "{\"language\":" + std::to_string(c.language) + "}",
            {"2.9 texts " + dir.file("first.txt"), "3 click languagepanel_keep",
             "3.1 call scenemanager goScene 2", "3.5 call player_data_ get_Exp_ 200", "3.5 key F9",
             "3.6 click developer_exp", "6 texts " + dir.file("result.txt"), "6.1 quit"},
            {"--developer"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        auto result = read_dump(dir.file("result.txt"));
        EXPECT_EQ(result["next_Exp_UGUI"], c.next_level);
        EXPECT_EQ(result["get_Exp_caption"], c.to_count);
        EXPECT_EQ(result["get_Exp_UGUI"], "0") << "the number beside it, counted down";
        const std::string keep = read_dump(dir.file("first.txt"))["languagepanel_keep_text"];
        if (c.language == 0) {
            for (const char* part : {"維持目前語言", "Keep the current language", "現在の言語のまま"})
                EXPECT_NE(keep.find(part), std::string::npos) << keep;
        }
    }
}

}  // namespace
