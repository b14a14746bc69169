// A double tap on the upgrade list. One tap upgrades at once; were the list to reflow then, a
// second tap on the same place 0.4 s later would upgrade whatever moved in, which cannot be
// undone. Here the first pair (Thirst for Knowledge I) makes a pair of its tier II, which would
// move into the tapped place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/run_binary.hpp"

using namespace dawn::test;
using json = nlohmann::json;

namespace {

const char* const kSave =
    R"({"giftpoint":0,"skill_1":2,"skill_2":1,"skill_6":2,"language":1,"languagechosen":1})";

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The centre of a control in a `controls` dump line's value ("button<TAB>x,y,w,h<TAB>...").
std::string centre_of(const std::string& value) {
    std::istringstream in(value.substr(value.find('\t') + 1));
    float x, y, w, h;
    char comma;
    in >> x >> comma >> y >> comma >> w >> comma >> h;
    return std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
}

TEST(UpgradeTaps, TwoTapsHalfASecondApartUpgradeTheTappedSkillOnce) {
    // Where the first entry stands, for the taps made by coordinates.
    TempDir probe;
    auto p = play_script(probe, kSave,
                         {"3.0 click menu_skills", "3.2 click upgrade_open",
                          "3.4 controls " + probe.file("c.txt"), "3.5 quit"});
    ASSERT_EQ(p.exit_code, 0) << p.output;
    const std::string at = centre_of(read_dump(probe.file("c.txt"))["upgradeskills[0]"]);

    struct Case {
        const char* input;
        std::string first, second;
    } cases[] = {
        {"click", "click upgradeskills[0]", "click upgradeskills[0]"},
        {"tap", "tap " + at, "tap " + at},
        // The operation itself, as a binding that ignores the greyed entry would reach it.
        {"call", "call upgradeskill_slot clickme", "call upgradeskill_slot clickme"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.input);
        TempDir dir;
        auto r = play_script(
            dir, kSave,
            {"3.0 click menu_skills", "3.2 click upgrade_open", "3.5 " + k.first, "3.9 " + k.second,
             "4.0 texts " + dir.file("held.txt"), "4.8 texts " + dir.file("after.txt"), "4.9 quit"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        json saved = json::parse(read_file(dir.file("data/Dawnrpg.json")));
        EXPECT_EQ(saved["skill_1"], 0);
        EXPECT_EQ(saved["skill_2"], 2) << "the tier II that moved into the place is not upgraded";
        EXPECT_EQ(saved.value("skill_3", 0), 0);
        EXPECT_EQ(saved["skill_6"], 2) << "nor the other pair";
        EXPECT_EQ(count_of(read_file(dir.file("log.txt")), "is begin click"), 1);

        // Entry 0 names what its pair becomes: tier II while it holds still, then tier III.
        const json passive =
            json::parse(read_file(std::string(DAWNRPG_ASSETS_DIR) + "/skills.json"))["passiveskill"];
        auto shows = [&](const std::string& dump, int index) {
            const std::string name = passive[index]["Name_EN"].get<std::string>() + "</color>";
            return read_dump(dir.file(dump))["upgradeskills[0]"].find(name) != std::string::npos;
        };
        EXPECT_TRUE(shows("held.txt", 2)) << "the tapped entry stays in its place a moment";
        EXPECT_TRUE(shows("after.txt", 3)) << "then the list is drawn again";
    }
}

}  // namespace
