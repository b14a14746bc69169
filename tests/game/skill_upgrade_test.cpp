#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "game/skills/upgradeskill_slot.hpp"
#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::StartWorld;

namespace {

struct SkillUpgrade : ::testing::Test {
    StartWorld w;
    void SetUp() override {
        w.write_save({{"languagechosen", 1}, {"language", 1}});
        w.launch();
        w.open("skill_panel");
    }
    game::skill_controller_startscene& c() { return w.ctrl(); }
    std::string slot(int j) { return "upgradeskills[" + std::to_string(j) + "]"; }
    int shown() {
        int n = 0;
        for (int j = 0; j < 20; ++j) n += w.shown(slot(j));
        return n;
    }
    void tap(int j) { w.engine->find_object(slot(j))->get<game::upgradeskill_slot>()->clickme(); }
    // Frames until a list held after a tap is drawn again.
    void settle() { w.frames(static_cast<float>(game::skill_controller_startscene::kUpgradeHold) + 0.05f); }
};

TEST_F(SkillUpgrade, TwoCopiesBecomeOneOfTheNextTier) {
    struct Case {
        int copies, left, listed_after;
    } cases[] = {{2, 0, 0}, {4, 2, 1}, {3, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.copies);
        w.save().skill_[1] = k.copies;
        w.save().skill_[2] = 0;
        c().setUpgradeSkill();
        ASSERT_EQ(shown(), 1);
        EXPECT_EQ(w.text(slot(0)),
                  "<color=#00EC00>" + w.catalogue().mypassiveskilllist.passiveskill[2].Name_EN + "</color>")
            << "the entry names what the pair becomes";
        tap(0);
        EXPECT_EQ(w.save().skill_[1], k.left);
        EXPECT_EQ(w.save().skill_[2], 1);
        EXPECT_EQ(w.saved()["skill_2"], 1);
        EXPECT_EQ(shown(), 1) << "the list holds still a moment";
        settle();
        EXPECT_EQ(shown(), k.listed_after);
    }
}

TEST_F(SkillUpgrade, TopTiersAreNeverListedAndActiveOnesAreStillLogged) {
    auto& passive = w.catalogue().mypassiveskilllist.passiveskill;
    w.save().skill_[5] = 4;           // tier V
    w.save().skill_[11] = 2;          // tier I
    w.save().skill_[9] = 2;           // tier IV
    passive[11].Name_TC = "四IV之V";  // ends with V, but holds IV: listed
    w.save().ac_skill_[3] = 5;        // tier A
    w.save().ac_skill_[4] = 2;        // tier C
    w.save().equit_skill[0] = 16;
    w.save().skill_[16] = 1;  // one in the bag and one equipped: not listed
    c().setUpgradeSkill();
    EXPECT_EQ(c().can_Upgradeskill, (std::vector<int>{9, 11}));
    w.engine->log().clear_entries();
    c().swipecheckUpgradeSkill();
    EXPECT_EQ(c().can_Upgradeskill, (std::vector<int>{4}));
    EXPECT_EQ(w.text(slot(0)),
              "<color=#80FFFF>" + w.catalogue().myactiveskilllist.activeskill[5].Name_EN + "</color>");
    EXPECT_EQ(w.engine->log().count("curremt active skill I is 3"), 1);
    EXPECT_EQ(w.engine->log().count("curremt active skill I is 4"), 1);
}

TEST_F(SkillUpgrade, PagesOfTwentyWrapAndKeepTheKind) {
    for (int candidates : {20, 21}) {
        SCOPED_TRACE(candidates);
        std::fill(w.save().ac_skill_.begin(), w.save().ac_skill_.end(), 0);
        int listed = 0;
        for (int i = 1; listed < candidates; ++i)
            if (i % 3 != 0) {  // tiers C and B
                w.save().ac_skill_[i] = 2;
                ++listed;
            }
        c().UP_currentpage = 0;
        c().checkpassive = true;
        c().swipecheckUpgradeSkill();
        EXPECT_EQ(c().UP_maxpage, 1);
        EXPECT_EQ(shown(), 20);
        c().UP_nextpage(true);
        EXPECT_EQ(shown(), candidates - 20);
        EXPECT_FALSE(c().checkpassive) << "paging keeps the active list";
        c().UP_nextpage(true);
        EXPECT_EQ(c().UP_currentpage, 0);
        c().UP_nextpage(false);
        EXPECT_EQ(c().UP_currentpage, 1);
        c().UP_nextpage(false);
        EXPECT_EQ(c().UP_currentpage, 0);
    }
}

// A list drawn before the counts changed elsewhere may offer a pair that is gone.
TEST_F(SkillUpgrade, AStaleEntryChangesNothingAndTheListIsDrawnAgain) {
    w.save().skill_[1] = 2;
    c().setUpgradeSkill();
    ASSERT_EQ(shown(), 1);
    w.save().skill_[1] = 1;  // a copy was equipped meanwhile
    int saves = w.saves();
    tap(0);
    EXPECT_EQ(w.save().skill_[1], 1);
    EXPECT_EQ(w.save().skill_[2], 0);
    EXPECT_EQ(w.saves(), saves);
    settle();
    EXPECT_EQ(shown(), 0);
    // The last record of a list has no next one.
    const int last = static_cast<int>(w.save().skill_.size()) - 1;
    w.save().skill_[last] = 2;
    c().upgrade(last);
    EXPECT_EQ(w.save().skill_[last], 2);
}

// One tap upgrades at once; were the list to reflow then, a second tap on the same place would
// upgrade whatever moved in (here the tier II that the first tap made a pair of), which cannot
// be undone.
TEST_F(SkillUpgrade, ADoubleTapUpgradesTheTappedEntryOnceAndNeverTheOneMovingIn) {
    auto entry = [&](int j) { return w.object(slot(j)).get<game::upgradeskill_slot>()->myskillID; };
    w.open("upgrade_panel");
    for (float gap : {0.0f, 0.2f, 0.4f, 0.5f}) {
        SCOPED_TRACE(gap);
        w.save().skill_[1] = 2;
        w.save().skill_[2] = 1;
        w.save().skill_[3] = 0;
        w.save().skill_[6] = 2;
        c().setUpgradeSkill();
        ASSERT_EQ(entry(0), 1);
        tap(0);
        w.frames(gap);
        tap(0);
        EXPECT_EQ(w.save().skill_[1], 0);
        EXPECT_EQ(w.save().skill_[2], 2) << "the tier II that moved into the place is not upgraded";
        EXPECT_EQ(w.save().skill_[3], 0);
        EXPECT_EQ(entry(0), 1) << "the list holds still";
        EXPECT_EQ(w.engine->ui().click_named(slot(0)).outcome, ClickResult::Outcome::not_interactable);
    }
    // Another entry of the held list upgrades what it shows.
    tap(1);
    EXPECT_EQ(w.save().skill_[6], 0);
    EXPECT_EQ(w.save().skill_[7], 1);
    settle();
    EXPECT_EQ(c().can_Upgradeskill, (std::vector<int>{2})) << "drawn again once the moment passed";
    tap(0);
    EXPECT_EQ(w.save().skill_[2], 0);
    EXPECT_EQ(w.save().skill_[3], 1) << "a later tap upgrades the entry now in the place";
}

// A finger that rests on the list when the moment ends is about to tap what it sees.
TEST_F(SkillUpgrade, AFingerOnTheListHoldsItUntilItLifts) {
    w.save().skill_[1] = 2;
    w.save().skill_[2] = 1;
    w.save().skill_[6] = 2;
    w.open("upgrade_panel");
    c().setUpgradeSkill();
    tap(0);
    Vec2 second;
    for (const ControlInfo& info : w.engine->ui().controls())
        if (info.object->name() == slot(1)) second = info.rect.centre();
    w.engine->ui().pointer_down(second);
    settle();
    settle();
    EXPECT_EQ(c().can_Upgradeskill, (std::vector<int>{1, 6})) << "still as the first tap left it";
    w.engine->ui().pointer_up(second);
    w.frames(0.02f);
    EXPECT_EQ(w.save().skill_[6], 0) << "the lifted finger tapped the entry it rested on";
    EXPECT_EQ(w.save().skill_[2], 2);
    settle();
    EXPECT_EQ(c().can_Upgradeskill, (std::vector<int>{2}));
}

}  // namespace
