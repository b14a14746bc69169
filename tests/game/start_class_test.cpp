#include <gtest/gtest.h>

#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::StartWorld;

namespace {

struct ClassPages : ::testing::Test {
    StartWorld w;
    void launch(int points, nlohmann::json extra = nlohmann::json::object()) {
        extra["giftpoint"] = points;
        extra["languagechosen"] = 1;
        w.write_save(extra);
        w.launch();
    }
    game::classselection& f() { return w.front(); }
    void go_to(int page) {
        f().resetpaneldata();
        for (int i = 0; i < page; ++i) f().nextpage(true);
    }
};

TEST_F(ClassPages, PagingWrapsBothWaysAndEveryPageIsTheNextRunsClass) {
    launch(0);
    EXPECT_EQ(f().currentcharacter, 0);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " points " << c.points);
        launch(c.points, {{"mace", c.owned ? 1 : 0}});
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

    w.save().giftpoint = 3000;
    f().setpaneldata();
    ASSERT_TRUE(w.button("buybutton").tap());
    EXPECT_EQ(w.save().giftpoint, 0);
    EXPECT_EQ(w.save().akuma, 1);
    EXPECT_FALSE(w.shown("buybutton"));
    EXPECT_TRUE(w.button("startbutton").interactable) << "at once after the purchase";
    EXPECT_EQ(w.text("skillpointUGUI"), "0");
    EXPECT_EQ(w.saved()["akuma"], 1);
    EXPECT_EQ(w.saved()["giftpoint"], 0);
    f().nextpage(true);
    f().nextpage(false);
    EXPECT_TRUE(w.button("startbutton").interactable) << "an owned page";
}

TEST_F(ClassPages, APurchaseThatTheControlsWouldRefuseChangesNothing) {
    struct Case {
        int page, points, owned;
    } cases[] = {{0, 99999, 0}, {2, 99999, 1}, {2, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " points " << c.points);
        launch(c.points, {{"knight", c.owned}});
        go_to(c.page);
        int saves = w.saves();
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
        EXPECT_FALSE(w.text("classdescription_ugui").empty());
    }
    go_to(5);
    EXPECT_NE(w.text("R_ugui").find("9999%"), std::string::npos) << "the goblin's experience rate";
}

}  // namespace
