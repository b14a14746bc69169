/*
 * Drives the real binary headless through timed click scripts in a temporary directory, then
 * checks the save and the dumps it leaves behind. The first test does not fix in advance which
 * skills are drawn: it reads the names shown on screen, turns them into list indexes through the
 * skill asset, and replays the equips and the upgrade on its own counts before comparing them with
 * the save. That replay must follow the script's order, since each step takes from what the
 * previous one left. The second test spends exactly one class price and compares the controls
 * before and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "support/run_binary.hpp"

using namespace dawn::test;
using json = nlohmann::json;

namespace {

json asset(const std::string& name) {
    return json::parse(read_file(std::string(DAWNRPG_ASSETS_DIR) + "/" + name));
}

struct Catalogue {
    json passive = asset("skills.json")["passiveskill"], active = asset("skills.json")["activeskill"];
    // The list and index of a revealed result, from its English name and colour tag.
    std::pair<bool, int> find(std::string shown) const {
        // Either of these two colours marks an active skill; a name with another colour, or with
        // none, is looked up in the passive list.
        bool is_active =
            shown.find("#FFED97") != std::string::npos || shown.find("#FF359A") != std::string::npos;
        // The opening tag with a six-digit colour is 15 characters and the closing tag 8, so a
        // 30-character text leaves a 7-character name.
        if (shown.rfind("<color=", 0) == 0) shown = shown.substr(shown.find('>') + 1, shown.size() - 15 - 8);
        const json& list = is_active ? active : passive;
        // Entry 0 is never matched, which leaves index 0 free as the result for an unknown name.
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i]["Name_EN"] == shown) return {!is_active, static_cast<int>(i)};
        // A non-fatal failure, because the fatal assertions can't be used in a function that
        // returns a value; the caller carries on with index 0 in a test that has already failed.
        ADD_FAILURE() << "no skill named " << shown;
        return {true, 0};
    }
};

int count_lines(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        // Compares the whole line, so a longer line that merely contains the text is not counted.
        n += text.compare(pos, end - pos, line) == 0;
        pos = end + 1;
    }
    return n;
}

// From 10,000 points: a ten-draw, a single draw, a single draw the balance refuses, two skills
// equipped, a pair upgraded, a locked class that can neither be bought nor played, Japanese.
TEST(StartSceneBinary, DrawsEquipsUpgradesAndOptionsLeaveExactlyTheExpectedSave) {
    TempDir dir;
    write_file(
        dir.file("Dawnrpg.json"),
        R"({"giftpoint":10000,"skill_1":2,"skill_16":2,"language":1,"bgm":2,"sfx":2,"languagechosen":1})");
    // Each dump has to be written before a later click changes its screen, as ten.txt is at 6.5
    // before the back button at 6.55. The refused draw is tried twice, through its button and by
    // calling the operation directly, so both routes are covered.
    const std::string lines[] = {
        "3.0 click menu_gacha",
        "3.1 click tengatcha_button",
        "6.5 texts " + dir.file("ten.txt"),
        "6.55 click back_button",
        "6.6 click onegatcha_button",
        "7.25 texts " + dir.file("one.txt"),
        "7.3 click onegatcha_button",
        "7.35 call skill_controller_startscene oneGatcha",
        "7.4 screenshot " + dir.file("gacha.png"),
        "7.5 click gacha_close",
        "7.6 click menu_skills",
        "7.7 click skillslot[0]",
        "7.8 click equit",
        "7.9 click playerskill_UGUI[1]",
        "8.0 click skillslot[0]",
        "8.1 click equit",
        "8.2 click upgrade_open",
        "8.3 click upgradeskills[0]",
        "8.4 click upgrade_back",
        "8.5 click skill_return",
        "8.6 click menu_classes",
        "8.7 click class_next",
        "8.8 click buybutton",
        "8.82 click unlock_yes",
        "8.85 controls " + dir.file("controls.txt"),
        "8.9 click startbutton",
        "9.0 texts " + dir.file("class.txt"),
        "9.1 click class_back",
        "9.2 click menu_options",
        "9.3 click language_2",
        "9.4 texts " + dir.file("final.txt"),
        "9.5 quit",
    };
    std::string script;
    for (const auto& l : lines) script += l + "\n";
    write_file(dir.file("s.txt"), script);
    auto r = run_dawnrpg({"--headless", "--seed", "9", "--data-dir", dir.path, "--script", dir.file("s.txt"),
                          "--log", dir.file("log.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;

    // What the reveals showed is what was granted.
    Catalogue cat;
    // Expected counts per list index, starting from the two copies each of skills 1 and 16 that
    // the save above was given.
    std::vector<int> passive(cat.passive.size()), active(cat.active.size());
    passive[1] = 2;
    passive[16] = 2;
    auto ten = read_dump(dir.file("ten.txt"));
    for (int k = 0; k < 10; ++k) {
        auto [is_passive, index] = cat.find(ten["gatchaslot[" + std::to_string(k) + "]"]);
        // The conditional yields a reference to one of the two vectors, so the increment lands in
        // the vector itself.
        ++(is_passive ? passive : active)[index];
    }
    auto one = read_dump(dir.file("one.txt"));
    ASSERT_EQ(one.count("gatchaslot[1]"), 0u) << "the single draw hides the other nine";
    auto [one_passive, one_index] = cat.find(one["gatchaslot[0]"]);
    ++(one_passive ? passive : active)[one_index];
    // Dumped before the refused draws, so the ten-draw and the single draw have used up exactly
    // the 10,000 points.
    EXPECT_EQ(one["skillpointUGUI"], "0");

    // Two equips of the first bag entry, then the first pair of the upgrade list.
    int equipped[2];
    // Equipping takes a copy out of the bag. Skill 1 starts with two, so both passes stop at index
    // 1 and the search needs no upper bound.
    for (int& e : equipped) {
        e = 1;
        while (passive[e] < 1) ++e;
        --passive[e];
    }
    int pair = 1;
    // The last tier ends in V but so does IV, hence the second condition; a last tier has nothing
    // to be upgraded into.
    auto top_tier = [&](int i) {
        std::string n = cat.passive[i]["Name_TC"];
        return n.back() == 'V' && n.find("IV") == std::string::npos;
    };
    while (pair < static_cast<int>(passive.size()) && (passive[pair] < 2 || top_tier(pair))) ++pair;
    ASSERT_LT(pair, static_cast<int>(passive.size()));
    // Tiers of a skill are neighbours in the list: a pair at index 16 would become one copy at
    // index 17.
    passive[pair] -= 2;
    ++passive[pair + 1];

    json save = json::parse(read_file(dir.file("Dawnrpg.json")));
    EXPECT_EQ(save["giftpoint"], 0);
    // A key absent from the save reads as null, which is not equal to 0, so skills with no copies
    // must be written too.
    for (size_t i = 0; i < passive.size(); ++i)
        EXPECT_EQ(save["skill_" + std::to_string(i)], passive[i]) << i;
    for (size_t i = 0; i < active.size(); ++i)
        EXPECT_EQ(save["ac_skill_" + std::to_string(i)], active[i]) << i;
    EXPECT_EQ(save["equit_skill0"], equipped[0]);
    EXPECT_EQ(save["equit_skill1"], equipped[1]);
    EXPECT_EQ(save["akuma"], 0) << "0 points buy nothing";
    EXPECT_EQ(save["language"], 2);
    EXPECT_EQ(save["languagechosen"], 1);
    EXPECT_EQ(count_lines(read_file(dir.file("log.txt")), "save"), 6)
        << "ten-draw, single draw, two equips, one upgrade, the language";

    // The locked page: neither its buy control nor the start control can be pressed.
    auto controls = read_dump(dir.file("controls.txt"));
    ASSERT_EQ(controls.count("startbutton"), 1u) << read_file(dir.file("controls.txt"));
    // The last tab-separated field of a control's row tells whether it can be pressed.
    EXPECT_EQ(controls["startbutton"].substr(controls["startbutton"].rfind('\t') + 1), "false");
    EXPECT_EQ(controls["buybutton"].substr(controls["buybutton"].rfind('\t') + 1), "false");
    // A control that still works on the same page shows that the two refusals are not a page
    // disabled as a whole.
    EXPECT_EQ(controls["class_back"].substr(controls["class_back"].rfind('\t') + 1), "true");
    auto cls = read_dump(dir.file("class.txt"));
    EXPECT_EQ(cls["classname_ugui"], "Akuma") << "still on the locked page of the start scene";
    auto final_texts = read_dump(dir.file("final.txt"));
    EXPECT_EQ(final_texts["OptionUGUi"], "設定");
    EXPECT_EQ(final_texts["return2UGUI"], "戻る");
}

TEST(StartSceneBinary, BuyingAClassUnlocksItsStartControl) {
    TempDir dir;
    // Taken from the asset so that the balance matches the price exactly and must end at 0.
    const int price = asset("classes.json")["cost"][1];
    write_file(dir.file("Dawnrpg.json"),
               R"({"giftpoint":)" + std::to_string(price) + R"(,"languagechosen":1})");
    // The first start click comes while the class is locked. The purchase after it needs the start
    // scene to be still there, so a run started too early would also spoil the save checks.
    write_file(dir.file("s.txt"),
               "3.0 click menu_classes\n3.1 click class_next\n3.15 controls " + dir.file("c1.txt") +
                   "\n3.2 click startbutton\n3.3 texts " + dir.file("locked.txt") +
                   "\n3.4 click buybutton\n3.42 click unlock_yes\n3.45 controls " + dir.file("c2.txt") +
                   "\n3.5 click startbutton\n4.0 texts " + dir.file("after.txt") + "\n4.1 quit\n");
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    json save = json::parse(read_file(dir.file("Dawnrpg.json")));
    EXPECT_EQ(save["giftpoint"], 0);
    EXPECT_EQ(save["akuma"], 1);
    auto interactable = [](const std::string& row) { return row.substr(row.rfind('\t') + 1); };
    EXPECT_EQ(interactable(read_dump(dir.file("c1.txt"))["startbutton"]), "false");
    EXPECT_EQ(interactable(read_dump(dir.file("c1.txt"))["buybutton"]), "true");
    EXPECT_EQ(interactable(read_dump(dir.file("c2.txt"))["startbutton"]), "true")
        << "at once after the purchase";
    EXPECT_EQ(read_dump(dir.file("locked.txt")).count("start_title"), 1u)
        << "a locked class does not start a run";
    EXPECT_EQ(read_dump(dir.file("after.txt")).count("start_title"), 0u) << "the bought class does";
}

}  // namespace
