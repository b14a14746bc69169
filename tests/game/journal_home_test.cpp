// The journal on the home menu: a class bought is noted at once, and the next-goal line moves
// on from the class to the first boss; the journal page lists what was noted.
#include <gtest/gtest.h>

#include "game/journal/journal.hpp"
#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::read_file;
using dawn::test::StartWorld;

namespace {

TEST(JournalHome, APurchaseIsNotedAndTheGoalMovesOnToTheFirstBoss) {
    StartWorld w;
    // The akuma costs 2000 (assets/classes.json): 100 short is near enough to be the goal.
    w.write_save({{"giftpoint", 1900}, {"languagechosen", 1}, {"language", 1}});
    w.launch();
    w.frames(0.1f);
    EXPECT_EQ(w.text("home_goal"), "Next goal: unlock the Akuma (100 more points)");

    w.save().giftpoint = 2000;
    w.frames(0.1f);
    EXPECT_EQ(w.text("home_goal"), "Next goal: unlock the Akuma (you have the points)");
    w.open("class_panel");
    w.front().nextpage(true);
    ASSERT_TRUE(w.button("buybutton").tap());
    ASSERT_TRUE(w.button("unlock_yes").tap());
    EXPECT_EQ(w.engine->find<game::journal>()->record.classes, (std::vector<int>{0, 1}));
    EXPECT_NE(read_file(w.dir.file(game::journal::kFileName)).find("\"classes\":[0,1]"), std::string::npos)
        << "written at once";
    w.frames(0.1f);
    EXPECT_EQ(w.text("home_goal"), "Next goal: beat the Grassland's guardian, King Slime (LV 25)");

    w.object("class_panel").set_active(false);
    ASSERT_TRUE(w.button("menu_journal").tap());
    EXPECT_TRUE(w.shown("journal_panel"));
    w.frames(0.05f);  // the page's own goal line draws with the frame, before it is shown
    EXPECT_EQ(w.text("journal_classes_list"), "Soldier, Akuma");
    EXPECT_EQ(w.text("journal_best_run"), "No run collected yet");
    EXPECT_EQ(w.text("journal_goal"), w.text("home_goal"));
}

}  // namespace
