/*
 * Drives the class pages of the start scene: paging, prices, buying, refusal notes and texts by
 * language. Most tests write a save file with points and owned classes, launch the scene on it,
 * move to a page and then compare labels, controls, the save record and the file. Prices are set
 * on the live classselection object, so they are assigned after the launch and before the page is
 * drawn. Purchases are made both through the buttons and by a direct call, since the rules have to
 * hold either way.
 */
#include <gtest/gtest.h>

#include "engine/ui.hpp"
#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::StartWorld;

namespace {

struct ClassPages : ::testing::Test {
    StartWorld w;
    // Can be called repeatedly in one test. Each call rewrites the save and replaces the engine,
    // so references taken from an earlier launch are no longer valid.
    void launch(int points, nlohmann::json extra = nlohmann::json::object()) {
        extra["giftpoint"] = points;
        // Marks the language as already chosen, which keeps the language panel closed.
        extra["languagechosen"] = 1;
        w.write_save(extra);
        w.launch();
    }
    game::classselection& f() { return w.front(); }
    // Starts from the first page and steps forward, so the page is drawn again with any price or
    // balance set just before.
    void go_to(int page) {
        f().resetpaneldata();
        for (int i = 0; i < page; ++i) f().nextpage(true);
    }
};

TEST_F(ClassPages, PagingWrapsBothWaysAndEveryPageIsTheNextRunsClass) {
    launch(0);
    EXPECT_EQ(f().currentcharacter, 0);
    // There are six pages, 0 to 5, so one step back from 0 lands on 5.
    f().nextpage(false);
    EXPECT_EQ(f().currentcharacter, 5);
    EXPECT_EQ(w.save().playerclass, game::characterclass::goblin) << "a locked page still names the class";
    f().nextpage(true);
    EXPECT_EQ(f().currentcharacter, 0);
    f().nextpage(true);
    EXPECT_EQ(w.text("classname_ugui"), f().Classname_TC[1]);
    EXPECT_EQ(w.save().playerclass, game::characterclass::akuma);
}

TEST_F(ClassPages, TheBuyControlFollowsPriceBalanceAndOwnership) {
    struct Case {
        int page, points;
        bool owned, buy_shown, buy_enabled;
    } cases[] = {
        {0, 99999, false, false, false},  // page 0 never sells
        {1, 2999, false, true, false},
        {1, 3000, false, true, true},
        {3, 100, true, false, false},  // owned, even below its price
    };
    // The cases cover the edge of the price: 2999 points against 3000 shows a disabled control,
    // and exactly 3000 enables it. Ownership hides the control whatever the balance.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " points " << c.points);
        launch(c.points, {{"mace", c.owned ? 1 : 0}});
        // Set after launch() because the launch builds a new object with its own prices.
        f().cost = {0, 3000, 3000, 3000, 3000, 3000};
        go_to(c.page);
        EXPECT_EQ(w.shown("buybutton"), c.buy_shown);
        if (c.buy_shown) {
            EXPECT_EQ(w.button("buybutton").interactable, c.buy_enabled);
        }
    }
}

TEST_F(ClassPages, BuyingAtExactlyThePriceUnlocksTheClassAndItsStartControl) {
    launch(2500);
    w.open("class_panel");
    f().cost[1] = 3000;
    go_to(0);
    EXPECT_TRUE(w.button("startbutton").interactable) << "page 0 is always playable";
    go_to(1);
    EXPECT_FALSE(w.button("startbutton").interactable) << "a locked class cannot be played";
    EXPECT_FALSE(w.button("buybutton").interactable);

    // Writing the record does not redraw the page, so setpaneldata() is called to work out the
    // controls from the new balance.
    w.save().giftpoint = 3000;
    f().setpaneldata();
    // Unlock asks first; "Cancel" spends nothing, the confirmation buys.
    ASSERT_TRUE(w.button("buybutton").tap());
    EXPECT_TRUE(w.shown("unlock_panel"));
    EXPECT_EQ(w.text("unlock_question"), "要用 3000 點解鎖" + f().Classname_TC[1] + "嗎？");
    ASSERT_TRUE(w.button("unlock_no").tap());
    EXPECT_FALSE(w.shown("unlock_panel"));
    // Opening the question and cancelling it leaves both the points and the ownership as they
    // were.
    EXPECT_EQ(w.save().giftpoint, 3000);
    EXPECT_EQ(w.save().akuma, 0);
    ASSERT_TRUE(w.button("buybutton").tap());
    ASSERT_TRUE(w.button("unlock_yes").tap());
    EXPECT_FALSE(w.shown("unlock_panel"));
    // 3000 points less the price of 3000 leaves exactly 0.
    EXPECT_EQ(w.save().giftpoint, 0);
    EXPECT_EQ(w.save().akuma, 1);
    EXPECT_FALSE(w.shown("buybutton"));
    EXPECT_TRUE(w.button("startbutton").interactable) << "at once after the purchase";
    EXPECT_EQ(w.text("skillpointUGUI"), "0");
    // The file is read as well as the record, so the purchase has to be stored at once and not at
    // some later save.
    EXPECT_EQ(w.saved()["akuma"], 1);
    EXPECT_EQ(w.saved()["giftpoint"], 0);
    // Leaving the page and coming back draws it anew, which shows that the start control follows
    // ownership and not just the purchase that went before.
    f().nextpage(true);
    f().nextpage(false);
    EXPECT_TRUE(w.button("startbutton").interactable) << "an owned page";
}

TEST_F(ClassPages, ARefusedControlSaysWhyWhenTappedOrFocused) {
    launch(2500, {{"language", 1}});
    w.open("class_panel");
    f().cost[1] = 3000;
    go_to(1);
    Ui& ui = w.engine->ui();
    // Sends real pointer events to the centre of the control, because a refused control has to
    // react to a press without carrying out its action.
    auto tap = [&](const std::string& name) {
        const Vec2 centre = w.button(name).rect().centre();
        ui.pointer_down(centre);
        ui.pointer_up(centre);
    };
    // The note covers no other text: the class's description stands just above both controls.
    auto covers_description = [&] {
        const Rect n = w.object("refusal_note_box").get<Image>()->rect();
        const Rect d = w.object("classdescription_ugui").get<Label>()->rect();
        // Two rectangles overlap when each begins before the other ends on both axes. The
        // comparisons are strict, so boxes that only touch do not count.
        return n.x < d.x + d.w && d.x < n.x + n.w && n.y < d.y + d.h && d.y < n.y + n.h;
    };
    tap("buybutton");
    EXPECT_TRUE(w.shown("refusal_note"));
    // The note names the shortfall: 3000 less 2500 is 500.
    EXPECT_EQ(w.text("refusal_note_text"), "500 more points needed");
    EXPECT_FALSE(w.shown("unlock_panel")) << "a refused tap does nothing else";
    EXPECT_FALSE(covers_description());
    tap("startbutton");
    EXPECT_EQ(w.text("refusal_note_text"), "Buy this class first");
    EXPECT_FALSE(covers_description());
    // Three seconds of frames, longer than the note stays up.
    w.frames(3);
    EXPECT_FALSE(w.shown("refusal_note")) << "the note goes after a moment";
    // The keyboard's focus reaches the refused control and says why on arrival.
    for (int i = 0; i < 12 && ui.focus().focused() != &w.button("startbutton"); ++i) ui.focus().step(true);
    // The loop above gives up after 12 steps, so this catches a focus order that never reaches the
    // control.
    ASSERT_EQ(ui.focus().focused(), &w.button("startbutton"));
    EXPECT_TRUE(w.shown("refusal_note"));
    EXPECT_EQ(w.text("refusal_note_text"), "Buy this class first");
    // A control that can be used says nothing.
    go_to(0);
    // Lets the note raised by the focus run out, so that one seen after the tap could only come
    // from the tap.
    w.frames(3);
    tap("class_next");
    EXPECT_FALSE(w.shown("refusal_note"));
}

TEST_F(ClassPages, ThePagesOpenOnTheClassLastPlayedIfOwned) {
    struct Case {
        const char* what;
        int last, owned_akuma, page;
    };
    const Case cases[] = {
        {"an owned class last played", 1, 1, 1},
        {"a class no longer owned (a fresh save) opens on the first", 1, 0, 0},
        {"the first class", 0, 1, 0},
    };
    for (const Case& c : cases) {
        StartWorld world;
        world.write_save({{"languagechosen", 1}, {"akuma", c.owned_akuma}});
        // No frame is run yet, so the scene's start() calls are still to come and the record can
        // be changed before they read it.
        world.launch(false);
        // The record still holds the class of the run just played when the scene starts.
        game::player_savedata::instance->playerclass = static_cast<game::characterclass>(c.last);
        world.frames(0.05f);
        EXPECT_EQ(world.front().currentcharacter, c.page) << c.what;
    }
}

TEST_F(ClassPages, APurchaseThatTheControlsWouldRefuseChangesNothing) {
    struct Case {
        // One case for each refusal: the first page is never for sale, the class is already owned,
        // or the points fall short.
        int page, points, owned;
    } cases[] = {{0, 99999, 0}, {2, 99999, 1}, {2, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " points " << c.points);
        launch(c.points, {{"knight", c.owned}});
        go_to(c.page);
        // Counted after the paging, so that only a save made by the purchase itself would raise
        // the number.
        int saves = w.saves();
        // Called directly, past the disabled or hidden control, so the method has to check the
        // conditions itself.
        f().purchaseCharacter();
        EXPECT_EQ(w.save().giftpoint, c.points);
        EXPECT_EQ(w.save().knight, c.owned);
        EXPECT_EQ(w.saves(), saves);
    }
}

TEST_F(ClassPages, ThePriceLineInEachLanguage) {
    for (auto [language, caption, line] : {std::tuple{0, "解鎖", "(點數: 4000)"},
                                           {1, "Unlock", "(S Point: 4000)"},
                                           {2, "購入", "(點數: 4000)"}}) {
        launch(0, {{"language", language}});
        // The price goes in before go_to(), which draws the line that shows it.
        f().cost[2] = 4000;
        go_to(2);
        EXPECT_EQ(w.text("buyUGUI"), caption);
        EXPECT_EQ(w.text("buyCostUGUI"), line);
    }
}

TEST_F(ClassPages, EachClassShowsItsGrowthAndDescription) {
    launch(0, {{"language", 1}});
    for (int p = 0; p < 6; ++p) {
        go_to(p);
        EXPECT_EQ(w.text("R_ugui"), f().currentcharacterdata_EN[p]);
        EXPECT_EQ(w.text("classdescription_ugui"), f().classdescription_EN[p]);
        // Without this, a label and a table entry that were both empty would pass as equal.
        EXPECT_FALSE(w.text("classdescription_ugui").empty());
    }
    go_to(5);
    EXPECT_NE(w.text("R_ugui").find("9999%"), std::string::npos) << "the goblin's experience rate";
}

}  // namespace
