// The gacha screen as a player opens it: the draws the balance pays for from the first look,
// and a screen left during a ten-draw's reveal that opens usable again.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

std::string save_with(int giftpoint, int language) {
    return "{\"giftpoint\":" + std::to_string(giftpoint) + ",\"language\":" + std::to_string(language) +
           ",\"languagechosen\":1}";
}

// "true" when the control is in the dump and a click would press it, "false" when it is there
// and would not, "absent" when it does not show.
std::string state(const std::map<std::string, std::string>& controls, const std::string& name) {
    auto it = controls.find(name);
    if (it == controls.end()) return "absent";
    return it->second.substr(it->second.rfind('\t') + 1);
}

TEST(GachaScreen, OpensWithTheDrawsTheBalancePaysFor) {
    struct Case {
        int giftpoint, language;
        const char *one, *ten;
    };
    // Each balance edge in another language: the page is set up by its opening, not by a draw.
    const Case cases[] = {{999, 0, "false", "false"},
                          {1000, 1, "true", "false"},
                          {8999, 2, "true", "false"},
                          {9000, 7, "true", "true"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.giftpoint) + " points, language " + std::to_string(c.language));
        TempDir dir;
        auto r =
            play_script(dir, save_with(c.giftpoint, c.language),
                        {"3.0 click menu_gacha", "3.2 controls " + dir.file("controls.txt"), "3.3 quit"});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        auto controls = read_dump(dir.file("controls.txt"));
        EXPECT_EQ(state(controls, "onegatcha_button"), c.one);
        EXPECT_EQ(state(controls, "tengatcha_button"), c.ten);
        EXPECT_EQ(state(controls, "back_button"), "absent") << "the choice of a draw has no way back";
        EXPECT_EQ(state(controls, "gacha_close"), "true");
    }
}

// English names are ASCII; the Chinese ones of a draw made in Chinese are not.
bool english_result(const std::string& slot) {
    return slot.rfind("<color=#", 0) == 0 &&
           std::all_of(slot.begin(), slot.end(), [](char ch) { return (ch & 0x80) == 0; });
}

// A ten-draw left after its third slot, and the language changed meanwhile: the next opening
// shows all ten results, owned and saved, whole and in the new language, with the way back;
// the draws follow the balance, and one more ten-draw reveals all ten again.
TEST(GachaScreen, LeavingDuringTheRevealNeverLocksTheDraws) {
    TempDir dir;
    auto r = play_script(
        dir, save_with(20000, 0),
        {"3.0 click menu_gacha", "3.1 click tengatcha_button", "3.8 click gacha_close",
         "3.9 click menu_options", "4.0 click language_1", "4.1 click options_return", "4.2 click menu_gacha",
         "4.5 controls " + dir.file("reopened.txt"), "4.5 texts " + dir.file("reopened_texts.txt"),
         "4.6 click back_button", "4.7 click tengatcha_button", "8.3 texts " + dir.file("second.txt"),
         "8.3 controls " + dir.file("second_controls.txt"), "8.4 quit"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    auto reopened = read_dump(dir.file("reopened.txt"));
    EXPECT_EQ(state(reopened, "onegatcha_button"), "true");
    EXPECT_EQ(state(reopened, "tengatcha_button"), "true") << "11000 points pay for a ten-draw";
    EXPECT_EQ(state(reopened, "back_button"), "true");
    auto texts = read_dump(dir.file("reopened_texts.txt"));
    EXPECT_EQ(texts["skillpointUGUI"], "11000");
    for (int k = 0; k < 10; ++k) {
        const std::string slot = texts["gatchaslot[" + std::to_string(k) + "]"];
        EXPECT_TRUE(english_result(slot)) << k << ": " << slot;
    }

    auto second = read_dump(dir.file("second.txt"));
    EXPECT_EQ(second["skillpointUGUI"], "2000");
    for (int k = 0; k < 10; ++k) {
        const std::string slot = second["gatchaslot[" + std::to_string(k) + "]"];
        EXPECT_TRUE(english_result(slot)) << k << ": " << slot;
    }
    auto controls = read_dump(dir.file("second_controls.txt"));
    EXPECT_EQ(state(controls, "back_button"), "true");
    EXPECT_EQ(state(controls, "onegatcha_button"), "true");
    EXPECT_EQ(state(controls, "tengatcha_button"), "false") << "2000 points pay only for a single draw";
}

}  // namespace
