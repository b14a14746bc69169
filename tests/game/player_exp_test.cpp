/*
 * Plays out experience gains in a running player world and checks what they leave behind: level,
 * points, panel texts, sounds and tips. A gain starts with get_Exp_, which hides the OK button;
 * frames then count the gain in until the button is active again. The number still to count is
 * read back from the panel text. Where a test sets expMultiplier (and Exp_rate) to 0 before the
 * gain, the rate is exactly 100 % and the sums come out whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/animation_destroyme.hpp"
#include "support/player_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::PlayerWorld;

namespace {

struct Experience : ::testing::Test {
    PlayerWorld w;
    player_data_* p = nullptr;
    SilentAudioOutput* audio = nullptr;
    void SetUp() override {
        p = &w.enter(characterclass::soldier, {}, 1);
        // The reference cast throws if the world's audio is not the silent one. Sounds played
        // while entering are dropped on the next line, so the counts start at zero.
        audio = &dynamic_cast<SilentAudioOutput&>(w.engine().audio());
        audio->plays.clear();
    }
    // Frames of dt until the result can be confirmed again; the count of frames run.
    int run_sequence(float dt, int max_frames = 2000) {
        int frames = 0;
        // At least one frame runs, and a sequence that does not end returns max_frames, which a
        // caller can compare with.
        do {
            w.engine().frame(dt);
            ++frames;
        } while (!p->okbutton->active_self() && frames < max_frames);
        return frames;
    }
    int level_up_sounds() const {
        int n = 0;
        for (auto& play : audio->plays) n += play.clip == "sfx8_level_up";
        return n;
    }
    size_t tips() { return p->uplevelTips_parent->children().size(); }
    // What the running sequence has still to count in, as the panel shows it.
    int remaining() { return std::stoi(w.text("get_Exp_UGUI")); }
};

TEST_F(Experience, GainIsRatedByClassSkillsAndLuck) {
    p->get_Exp_(300);
    EXPECT_EQ(remaining(), 306) << "102.002% of 300, cut";
    EXPECT_FALSE(p->okbutton->active_self()) << "the result cannot be confirmed while counting";
    EXPECT_EQ(w.text("beforeTMP"), "1 →\n103 →\n11 →\n10 →\n11 →\n5 →");
    EXPECT_EQ(w.text("player_UGUI_L"), "LV\nHP(3)\nATK(1.2)\nDEF(0.8)\nAGI(1.5)\nLUK(0.2)\nEXP");
}

TEST_F(Experience, SeveralLevelsInOneGainWithTipsAndSounds) {
    p->expMultiplier = 0;  // a rate of exactly 100 %
    p->get_Exp_(200);      // 40 + 80 to reach level 3, 80 of 120 left
    run_sequence(0.025f);
    EXPECT_EQ(p->curlevel, 3);
    EXPECT_EQ(p->cur_exp, 80);
    EXPECT_EQ(p->max_exp, 120);
    EXPECT_EQ(tips(), 2u);
    EXPECT_EQ(level_up_sounds(), 2);
    // The gain in brackets equals the difference of the two cut numbers: DEF goes from 10.8 to
    // 12.4, shown as 10 and 12, hence +2.
    EXPECT_EQ(w.text("afterTMP"),
              "3(+<color=#79FF79>2</color>)\n109(+<color=#79FF79>6</color>)\n13(+<color=#79FF79>2</color>)\n"
              "12(+<color=#79FF79>2</color>)\n14(+<color=#79FF79>3</color>)\n5(+<color=#79FF79>0</color>)");
    EXPECT_EQ(w.text("player_UGUI_R"), "3\n109\n13\n12\n14\n5\n80/120");
    EXPECT_EQ(w.text("next_Exp_UGUI"), "Next Lvl: 120");
    EXPECT_TRUE(p->okbutton->active_self());
}

TEST_F(Experience, TheLevelCountsUpStepByStepToTheTicksOfTheCount) {
    p->expMultiplier = 0;
    p->get_Exp_(200);  // levels 2 and 3 on the way
    std::vector<int> levels_seen;
    int ticks = 0;
    for (int frame = 0; frame < 200 && !p->okbutton->active_self(); ++frame) {
        w.engine().frame(1.0f / 60);
        const std::string after = w.text("afterTMP");
        // The bracket comes with a level gain, and stoi stops at it, so "2(+..." reads as 2.
        if (!after.empty() && after.find('(') != std::string::npos) {
            const int shown = std::stoi(after);
            if (levels_seen.empty() || levels_seen.back() != shown) levels_seen.push_back(shown);
        }
    }
    for (auto& play : audio->plays) ticks += play.clip == "sfx1_tick";
    EXPECT_EQ(levels_seen, (std::vector<int>{2, 3})) << "each level shown as it is reached";
    EXPECT_GE(ticks, 8) << "a tick every tenth of a second of the one-second count";
    EXPECT_LE(ticks, 11);
    EXPECT_EQ(level_up_sounds(), 2) << "and the level-up's own sound at each level";
}

TEST_F(Experience, AGainOfExactlyWhatIsMissingLevelsOnceToZero) {
    p->Exp_rate = 0;
    p->expMultiplier = 0;  // rate exactly 100%
    p->get_Exp_(40);
    run_sequence(0.025f);
    EXPECT_EQ(p->curlevel, 2);
    EXPECT_EQ(p->cur_exp, 0);
    EXPECT_EQ(tips(), 1u);
    EXPECT_EQ(w.text("beforeTMP"), "1 →\n103 →\n11 →\n10 →\n11 →\n5 →");
    EXPECT_EQ(w.text("afterTMP"),
              "2(+<color=#79FF79>1</color>)\n106(+<color=#79FF79>3</color>)\n12(+<color=#79FF79>1</color>)\n"
              "11(+<color=#79FF79>1</color>)\n13(+<color=#79FF79>2</color>)\n5(+<color=#79FF79>0</color>)");
}

TEST_F(Experience, CountingStepsNeverCrossALevelAndCatchUpAfterTheSecond) {
    p->Exp_rate = 0;
    p->expMultiplier = 0;
    // Writing curlevel alone would leave max_exp at the 40 of level 1, and the gain would then run
    // through levels.
    p->curlevel = 100;
    p->UpdateMaxExp();  // 4000 to the next level
    p->get_Exp_(1000);
    std::vector<int> steps;
    int before = remaining();
    for (int i = 0; i < 200 && remaining() > 0; ++i) {
        w.engine().frame(0.025f);
        if (remaining() != before) steps.push_back(before - remaining());
        before = remaining();
    }
    ASSERT_FALSE(steps.empty());
    // A second of 0.025 s frames is 40 steps, and 1000 / 40 = 25.
    for (int s : steps) EXPECT_EQ(s, 25);
    EXPECT_EQ(steps.size(), 40u);
}

TEST(ExperienceCatchUp, StepsStopAtLevelBoundariesAndTheRestComesOneLevelAFrame) {
    PlayerWorld w2;
    player_data_& q = w2.enter(characterclass::soldier, {}, 1);
    q.Exp_rate = 0;
    q.expMultiplier = 0;
    // With 30 of 40 already there the first boundary is 10 away, while a 0.1 s frame of a
    // one-second count is worth 100.
    q.cur_exp = 30;
    q.get_Exp_(1000);
    std::vector<std::pair<int, int>> seen;  // (level, cur_exp) after each frame
    for (int i = 0; i < 400 && std::stoi(w2.text("get_Exp_UGUI")) > 0; ++i) {
        w2.engine().frame(0.1f);
        seen.emplace_back(q.curlevel, static_cast<int>(q.cur_exp));
    }
    EXPECT_EQ(w2.text("get_Exp_UGUI"), "0");
    // Reaching level L costs 40 + 80 + ... = 20 * L * (L - 1). The 1030 points end at level 7 with
    // 190 left: 20 * 7 * 6 = 840, and 840 + 190 = 1030.
    EXPECT_EQ(20 * q.curlevel * (q.curlevel - 1) + static_cast<int>(q.cur_exp), 30 + 1000);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i].first - seen[i - 1].first, 1) << "one level a frame";
}

TEST_F(Experience, TwoGainsCountedAtOnceShowTheConfirmationOnlyAfterBoth) {
    p->Exp_rate = 0;
    p->expMultiplier = 0;  // rate exactly 100%
    p->get_Exp_(10);       // done after its waits, a while before the other
    p->get_Exp_(1000);
    int frames = run_sequence(0.025f);
    ASSERT_LT(frames, 2000) << "the confirmation comes back once both are done";
    // run_sequence stops at the first OK. Had the gain of 10 brought it back alone, the total here
    // would fall short of 1010.
    EXPECT_EQ(20 * p->curlevel * (p->curlevel - 1) + static_cast<int>(p->cur_exp), 1010)
        << "OK came while the larger gain was still counting";
    EXPECT_EQ(w.text("get_Exp_UGUI"), "0");
}

TEST_F(Experience, NoLevelUpRepeatsTheSnapshotAndTinyGainsCountNothing) {
    p->get_Exp_(10);
    run_sequence(0.025f);
    EXPECT_EQ(p->curlevel, 1);
    EXPECT_EQ(p->cur_exp, 10);
    EXPECT_EQ(w.text("afterTMP"), "1\n103\n11\n10\n11\n5");
    EXPECT_EQ(w.text("player_UGUI_R"), "1\n103\n11\n10\n11\n5\n10/40");
    // 0.5 at 102.002 % is 0.51, cut to 0, so only the waits remain: 0.55 s, or 22 frames of 0.025
    // s.
    p->get_Exp_(0.5f);
    int frames = run_sequence(0.025f);
    EXPECT_EQ(p->cur_exp, 10);
    EXPECT_NEAR(float(frames) * 0.025f, 0.25f + 0.1f + 0.2f, 0.05f) << "only the waits";
}

TEST_F(Experience, LevelUpTipsRemoveThemselvesAfterOneSecond) {
    GameObject* parent = p->uplevelTips_parent.get();
    // This builder puts animation_destroyme on the tip, the component whose removal the test
    // times.
    p->uplevelTips.build = [](Engine& e, GameObject* at) -> GameObject& {
        GameObject& tip = e.create("uplevelTip", at);
        tip.add<Label>();
        tip.add<animation_destroyme>().isLevelup_Item = true;
        return tip;
    };
    p->LevelUp();
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(parent->children()[0]->local_position(), (Vec2{0, 0}));
    // 38 frames are 0.95 s and four more make 1.05 s, so the removal has to fall between the two.
    for (int i = 0; i < 38; ++i) w.engine().frame(0.025f);
    EXPECT_EQ(parent->children().size(), 1u);
    for (int i = 0; i < 4; ++i) w.engine().frame(0.025f);
    EXPECT_EQ(parent->children().size(), 0u);
}

}  // namespace
