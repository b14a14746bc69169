/*
 * Drives the start scene through StartWorld and compares the texts its objects show with exact
 * strings. The panel tests write skill numbers straight into the save's equipped slots and call
 * checkSkill() to bring the panel up to date before reading it. What changes with time, such as
 * the counting balance and the note beside a line, is read only after frames() has let the scene
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/focus.hpp"
#include "engine/ui.hpp"
#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::StartWorld;

namespace {

// Starts with one empty line, so empty text gives one entry and a closing newline gives an extra
// empty one: "a\nb\n" becomes "a", "b", "". Spaces stay, as the tests compare them too.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

TEST(StartStatsPanel, TheValueColumnHasTwelveLinesWithTheirSpaces) {
    // The panel with nothing equipped. Leading and trailing spaces count, and the ninth line has
    // no percent sign.
    const std::vector<std::string> none = {"0(0%) ",  "0 ", " 0(0%) ", "0 ",  " 0(0%) ", "0 ",
                                           " 0(0%) ", "0 ", " 0(0)",   " 0 ", "100% ",   " 100% "};
    struct Case {
        std::vector<int> slots;
        // Counted from 0, as an index into the twelve lines.
        int line;  // the one line that differs from the empty panel, or -1
        const char* shows;
    } cases[] = {
        {{}, -1, ""},
        {{11}, 0, "0(20%) "},
        {{11, 36}, 0, "100(20%) "},
        {{3}, 10, "600% "},
        {{56, 32}, 8, " 20(50)"},
        {{9001, 9030, 9075}, -1, ""},  // active skills change nothing here
        {{36, 36}, 0, "200(0%) "},     // two copies count twice
    };
    StartWorld w;
    w.launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        // One world serves all the cases, so the slots are emptied first; otherwise a longer case
        // such as {11, 36} would leave its second skill to the next one.
        std::fill(w.save().equit_skill.begin(), w.save().equit_skill.end(), 0);
        std::copy(c.slots.begin(), c.slots.end(), w.save().equit_skill.begin());
        w.stats().checkSkill();
        std::vector<std::string> expected = none;
        if (c.line >= 0) expected[c.line] = c.shows;
        EXPECT_EQ(lines(w.text("player_UGUI_R")), expected);
    }
}

TEST(StartStatsPanel, TheLabelColumnFollowsTheLanguageWithEnglishForUnknownOnes) {
    StartWorld w;
    // 5 stands for a number without a label column of its own.
    for (auto [language, key] : {std::pair{0, "playeruguir_TC"},
                                 {1, "playeruguir_EN"},
                                 {2, "playeruguir_JP"},
                                 {5, "playeruguir_EN"}}) {
        // Written before the launch, so each language comes in from a save file.
        w.write_save({{"language", language}, {"languagechosen", 1}});
        w.launch();
        // The std::string makes == compare characters; two bare const char pointers would compare
        // addresses.
        std::string expected = key == std::string("playeruguir_TC")   ? w.stats().playeruguir_TC
                               : key == std::string("playeruguir_JP") ? w.stats().playeruguir_JP
                                                                      : w.stats().playeruguir_EN;
        EXPECT_EQ(w.text("player_UGUI_L"), expected) << language;
        // Eleven newlines part twelve rows, so the last row must end without one.
        EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 11) << "twelve rows face the values";
    }
}

}  // namespace

namespace {

TEST(Balance, PointsPaidUnseenCountUpOnTheBalanceTheStartSceneShows) {
    dawn::test::StartWorld w;
    w.write_save({{"giftpoint", 5000}, {"languagechosen", 1}});
    w.launch(false);
    // The ad's second reward, paid in the battle scene just before this one loaded.
    dawn::game::player_savedata::instance->unseen_gain = 2400;
    // Short enough that the count has not moved yet: 5000 in the save less the unseen 2400 gives
    // 2600.
    w.frames(0.05f);
    EXPECT_EQ(w.text("skillpointUGUI"), "2600") << "the balance before the reward";
    EXPECT_TRUE(w.shown("gainUGUI"));
    EXPECT_EQ(w.text("gainUGUI"), "+2400");
    std::vector<int> shown{std::stoi(w.text("skillpointUGUI"))};
    // 150 frames of 1/60 s are 2.5 seconds for the whole count. Only a value that differs from the
    // last one is kept, so a straight jump to 5000 would leave just two entries.
    for (int i = 0; i < 150; ++i) {
        w.frames(1.0f / 60);
        if (int v = std::stoi(w.text("skillpointUGUI")); v != shown.back()) shown.push_back(v);
    }
    EXPECT_GT(shown.size(), 10u) << "it counts, not jumps";
    // The balance may not step back on its way, which with the last value of 5000 also rules out
    // running past it.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 5000);
    EXPECT_EQ(w.save().giftpoint, 5000) << "only the shown balance counts";
    EXPECT_EQ(dawn::game::player_savedata::instance->unseen_gain, 0) << "seen once";
    // The gain label may outlast the count, but has to be gone after this further second and a
    // half.
    w.frames(1.5f);
    EXPECT_FALSE(w.shown("gainUGUI"));
}

}  // namespace

namespace {

// A line of the bonus panel explained in words beside it, with its own numbers, for the line
// the pointer rests on, the focus is on or the last tap chose.
TEST(StartStatsPanel, ALinePointedAtFocusedOrTappedIsExplainedBesideIt) {
    StartWorld w;
    w.write_save({{"language", 1}, {"languagechosen", 1}});
    w.launch();
    std::fill(w.save().equit_skill.begin(), w.save().equit_skill.end(), 0);
    w.save().equit_skill[0] = 11;  // HP +20 %
    w.stats().checkSkill();
    w.open("stats_panel");
    w.frames(0.1f);
    EXPECT_FALSE(w.shown("stats_note")) << "nothing pointed at yet";

    Ui& ui = w.engine->ui();
    ui.pointer_hover(w.button("stats_row[0]").rect().centre());
    w.frames(0.1f);
    ASSERT_TRUE(w.shown("stats_note"));
    const std::string hp = w.text("stats_note_text");
    EXPECT_NE(hp.find("HP"), std::string::npos) << hp;
    // The angle brackets belong to the markup around the number, so a 20 inside 120 does not
    // match.
    EXPECT_NE(hp.find(">20<"), std::string::npos) << "the line's own percentage: " << hp;
    EXPECT_NEAR(w.object("stats_note").position().y, w.button("stats_row[0]").object().position().y, 60);

    ui.pointer_hover({10, 10});  // off the lines, and a tap on the last (a touch screen)
    ASSERT_TRUE(ui.click("stats_row[11]"));
    w.frames(0.1f);
    EXPECT_NE(w.text("stats_note_text").find(">100<"), std::string::npos) << w.text("stats_note_text");

    ui.focus().step(true);  // the keyboard's focus on the first line, then the next
    // The tap on the last line was the latest choice until here, so the note must leave it and
    // follow the focus.
    ui.focus().step(true);
    w.frames(0.1f);
    ASSERT_EQ(ui.focus().focused(), &w.button("stats_row[1]"));
    EXPECT_NE(w.text("stats_note_text").find("growth"), std::string::npos) << w.text("stats_note_text");
}

}  // namespace
