// Screens of the real binary in the three languages, judged from their pixels: what one part of
// a screen draws never covers another part the player needs to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/pictures.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

const int kLanguages[] = {0, 1, 2};

// The flat fill of the battle's result boxes, and where the map's counters stand (the alert
// meter and the explorations left).
constexpr unsigned char kResultBox[3] = {22, 28, 48};
constexpr PixelRect kCounters{1390, 35, 520, 150};

TEST(ScreenOverlap, ResultPanelsLeaveTheExplorationsLeftInView) {
    for (int language : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(language));
        TempDir dir;
        auto r =
            play_script(dir, save_in_language(language, ",\"giftpoint\":500"),
                        {"3 click menu_classes", "3.2 click startbutton", "4 key F9",
                         "4.1 click developer_exp", "4.2 key F9", "6.5 screenshot " + dir.file("victory.png"),
                         "6.6 click okbutton", "6.9 click 提早結算button", "7.1 click endgame_settle",
                         "13 screenshot " + dir.file("result.png"), "13.1 quit"},
                        {"--developer"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        // Under the panels' shade the counters are dimmed, never drawn over by a box.
        for (const char* shot : {"victory.png", "result.png"}) {
            EXPECT_EQ(
                pixels_of_colour(dir.file(shot), kCounters, kResultBox[0], kResultBox[1], kResultBox[2]), 0)
                << shot;
            EXPECT_GT(pixels_of_colour(dir.file(shot), {400, 600, 1120, 200}, kResultBox[0], kResultBox[1],
                                       kResultBox[2]),
                      10000)
                << shot << " shows its box";
        }
    }
}

// The refusal note's outline, drawn at full strength only when nothing lies over it.
constexpr unsigned char kNoteOutline[3] = {255, 140, 120};
constexpr PixelRect kScreen{0, 0, 1920, 1080};

TEST(ScreenOverlap, BuyThisClassFirstStaysUnderTheUnlockQuestionsShade) {
    for (int language : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(language));
        TempDir dir;
        auto r = play_script(
            dir, save_in_language(language, ",\"giftpoint\":13000"),
            {"3 click menu_classes", "3.2 click class_next", "3.4 tap 1620 1000",
             "3.5 screenshot " + dir.file("refused.png"), "3.6 click buybutton",
             "3.8 screenshot " + dir.file("asked.png"), "3.8 texts " + dir.file("asked.txt"), "3.9 quit"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        EXPECT_GT(pixels_of_colour(dir.file("refused.png"), kScreen, kNoteOutline[0], kNoteOutline[1],
                                   kNoteOutline[2]),
                  100)
            << "the note shows over the class page";
        auto texts = read_dump(dir.file("asked.txt"));
        ASSERT_TRUE(texts.count("refusal_note_text") && texts.count("unlock_question"))
            << "the note is still up when the question opens";
        EXPECT_EQ(pixels_of_colour(dir.file("asked.png"), kScreen, kNoteOutline[0], kNoteOutline[1],
                                   kNoteOutline[2]),
                  0)
            << "the question's shade dims the note as it dims the page";
    }
}

constexpr unsigned char kGold[3] = {255, 214, 90};  // the plate's rules and its level

TEST(ScreenOverlap, TheBossPlatesLevelClearsItsBorder) {
    for (int language : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(language));
        TempDir dir;
        auto r = play_script(
            dir, save_in_language(language, ",\"giftpoint\":500"),
            {"3 click menu_classes", "3.1 click startbutton", "3.4 call world_map_warp warp portal_lv25",
             "3.5 joystick -1 0", "4.5 joystick 0 0", "5.5 screenshot " + dir.file("plate.png"),
             "5.6 texts " + dir.file("plate.txt"), "5.7 quit"},
            {"--developer"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        ASSERT_EQ(read_dump(dir.file("plate.txt")).count("boss_intro_level"), 1u) << "the plate is up";
        // The rows of the plate's gold rules, read at the left edge where no text stands.
        const std::vector<int> rows =
            rows_of_colour(dir.file("plate.png"), 20, 40, kGold[0], kGold[1], kGold[2]);
        ASSERT_GE(rows.size(), 2u);
        int lower = rows.back();  // the lower rule's top row
        while (lower > 0 && rows.size() > 1 && std::find(rows.begin(), rows.end(), lower - 1) != rows.end())
            --lower;
        // Nothing of the level's gold letters reaches the rows just above the lower rule.
        const int near_gold =
            pixels_of_colour(dir.file("plate.png"), {760, lower - 6, 400, 6}, kGold[0], kGold[1], kGold[2]);
        EXPECT_EQ(near_gold, 0) << "the level's letters touch the rule at row " << lower;
        EXPECT_GT(
            pixels_of_colour(dir.file("plate.png"), {760, lower - 60, 400, 52}, kGold[0], kGold[1], kGold[2]),
            20)
            << "the level is drawn above the rule";
    }
}

}  // namespace
