/*
 * Checks how a skill description reaches its label, how records are sorted into tier lists by
 * name, and how slot controls get their numbers. The CheckSkill cases share one fixture: it wires
 * a label to the skill manager, and show() then sets the equipped id and language, runs
 * checkSkill(0) and returns the label's text. The other tests launch their own world, with the
 * catalogue or the slots prepared first, and call skills_ directly.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/widgets.hpp"
#include "game/skills/skills_.hpp"
#include "support/game_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::GameWorld;

namespace {

struct CheckSkill : ::testing::Test {
    GameWorld w;
    // Both pointers are borrowed from the engine inside w and stay null until SetUp has launched
    // it.
    skill_manager* sm = nullptr;
    Label* label = nullptr;
    void SetUp() override {
        w.launch([](Engine& e) { e.create("skillinformation_UGUI").add<Label>(); });
        sm = w.engine->find<skill_manager>();
        label = w.engine->find<Label>();
        sm->skillinformation_UGUI.reset(label);
        // Drops what the launch logged, so a test can count entries from its first show() call.
        w.engine->log().clear_entries();
    }
    std::string show(int id, int language) {
        w.save().equit_skill[0] = id;
        w.save().language = language;
        // This marker tells a call that left the label alone from one that wrote the same text
        // again.
        label->set_text("unchanged");
        sm->checkSkill(0);
        return label->text();
    }
};

TEST_F(CheckSkill, PassiveDescriptionsShowTheYellowValue) {
    EXPECT_EQ(show(1, 1), "Exp +<color=yellow>12.5</color>% (<color=yellow>12.5</color>)");
    const auto& log = w.engine->log().entries();
    // Two entries for one call: the template before n1 is replaced, then the note that n1 was
    // found. They are read before the next show() adds more.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].line, "skill information = Exp +n1% (n1)");
    EXPECT_EQ(log[1].line, "contain n1!!!");
    EXPECT_EQ(show(1, 0), "經驗 +<color=yellow>12.5</color>%");
    EXPECT_EQ(show(0, 2), "なし <color=yellow>0</color>") << "an empty slot shows the placeholder record";
    EXPECT_EQ(show(1, 3), "Exp +<color=yellow>12.5</color>% (<color=yellow>12.5</color>)")
        << "a language outside 0-2 reads English, never an empty text";
}

TEST_F(CheckSkill, ActiveDescriptionsAreShownAsWrittenWithoutLogging) {
    w.engine->log().clear_entries();
    EXPECT_EQ(show(9001, 1), "hits n1 times");
    // For id 9001 the text keeps its literal n1, so neither of the two passive log lines appears.
    EXPECT_TRUE(w.engine->log().entries().empty());
    EXPECT_EQ(show(9001, -1), "hits n1 times");
}

TEST_F(CheckSkill, AValueThatIsNoNumberLeavesTheLabel) {
    // "1|2" starts with a digit and is still refused, so a value has to be a number as a whole,
    // not just at its beginning.
    for (const char* lv : {"abc", "1|2", ""}) {
        sm->mypassiveskilllist.passiveskill[1].Lv1 = lv;
        EXPECT_EQ(show(1, 1), "unchanged") << lv;
    }
    // The shown value has at most two decimals and no trailing zeros: 3.333 becomes 3.33 and 20.00
    // becomes 20.
    sm->mypassiveskilllist.passiveskill[1].Lv1 = "3.333";
    EXPECT_EQ(show(1, 1), "Exp +<color=yellow>3.33</color>% (<color=yellow>3.33</color>)");
    sm->mypassiveskilllist.passiveskill[1].Lv1 = "20.00";
    EXPECT_EQ(show(1, 0), "經驗 +<color=yellow>20</color>%");
}

TEST(TierGrouping, NamesDecideTheTierAndReruningGivesTheSameLists) {
    GameWorld w;
    // Records 1 and 6 carry no tier mark and count as tier I, while the unmarked placeholder at 0
    // joins no list.
    w.catalogue = R"json({
      "passiveskill": [{"Name_TC": "無"}, {"Name_TC": "劍"}, {"Name_TC": "劍 II"}, {"Name_TC": "劍 III"},
                       {"Name_TC": "劍 IV"}, {"Name_TC": "劍 V"}, {"Name_TC": "無標記"}],
      "activeskill": [{"Name_TC": "空"}, {"Name_TC": "斬(C)"}, {"Name_TC": "斬(B)"}, {"Name_TC": "斬(A)"},
                      {"Name_TC": "AB混"}]
    })json";
    w.launch([](Engine& e) { e.create("skills_").add<skills_>(); });
    auto* s = w.engine->find<skills_>();
    // The second run would show doubled ids if the lists were appended to instead of rebuilt.
    for (int run = 0; run < 2; ++run) {
        s->setSkillgroup();
        EXPECT_EQ(s->skill_I, (std::vector<int>{1, 6}));
        EXPECT_EQ(s->skill_II, (std::vector<int>{2}));
        EXPECT_EQ(s->skill_III, (std::vector<int>{3}));
        EXPECT_EQ(s->skill_IV, (std::vector<int>{4}));
        EXPECT_EQ(s->skill_V, (std::vector<int>{5}));
        EXPECT_EQ(s->a_skill_C, (std::vector<int>{1}));
        // Record 4 holds both letters and appears only here, so B takes precedence over A.
        EXPECT_EQ(s->a_skill_B, (std::vector<int>{2, 4})) << "B is looked for anywhere in the name";
        EXPECT_EQ(s->a_skill_A, (std::vector<int>{3}));
    }
    // A placeholder that carries a mark is grouped like any other record.
    w.engine->find<skill_manager>()->mypassiveskilllist.passiveskill[0].Name_TC = "無 V";
    // A bare A without parentheses is enough to be grouped.
    w.engine->find<skill_manager>()->myactiveskilllist.activeskill[0].Name_TC = "A";
    s->setSkillgroup();
    EXPECT_EQ(s->skill_V, (std::vector<int>{0, 5}));
    EXPECT_EQ(s->a_skill_A, (std::vector<int>{0, 3}));
}

TEST(SkillSlots, ControlsAreNumberedAndTheTestFillDrawsZeroOrOne) {
    GameWorld w;
    w.launch([](Engine& e) {
        auto& s = e.create("skills_").add<skills_>();
        for (int i = 0; i < 2; ++i) {
            s.skills.emplace_back(&e.create("skillslot[" + std::to_string(i) + "]").add<skillslot_>());
            s.upgradeskills.emplace_back(
                &e.create("upgrade[" + std::to_string(i) + "]").add<upgradeskill_slot>());
        }
    });
    auto* s = w.engine->find<skills_>();
    s->setSkillButton();
    s->setUpgradebuttonID();
    // Index 1 is checked because a 0 could not be told from a number that was never assigned.
    EXPECT_EQ(s->skills[1]->buttonID, 1);
    EXPECT_EQ(s->upgradeskills[1]->slotID, 1);
    // The scripted draws 1 and 0 land in skill_ in that order, which makes the random fill
    // repeatable.
    w.engine->random().script({1, 0});
    s->randomSetPlayerskill();
    EXPECT_EQ(w.save().skill_, (std::vector<int>{1, 0}));
}

}  // namespace
