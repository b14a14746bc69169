#include <gtest/gtest.h>

#include "game/scenes/start_parts.hpp"
#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::StartWorld;

namespace {

struct SkillBag : ::testing::Test {
    StartWorld w;
    void SetUp() override {
        w.write_save({{"languagechosen", 1}, {"language", 1}});
        w.launch();
    }
    game::skill_controller_startscene& c() { return w.ctrl(); }
    // Gives the passive counts (index, copies) and opens the bag.
    void bag(std::initializer_list<std::pair<int, int>> passive,
             std::initializer_list<std::pair<int, int>> active = {}) {
        for (auto [i, n] : passive) w.save().skill_[i] = n;
        for (auto [i, n] : active) w.save().ac_skill_[i] = n;
        w.open("skill_panel");
        w.frames(0.02f);
    }
    int shown_slots() {
        int n = 0;
        for (int i = 0; i < 18; ++i) n += w.shown("skillslot[" + std::to_string(i) + "]");
        return n;
    }
    const std::string& pname(int i) { return w.catalogue().mypassiveskilllist.passiveskill[i].Name_EN; }
    const std::string& aname(int i) { return w.catalogue().myactiveskilllist.activeskill[i].Name_EN; }
};

TEST_F(SkillBag, PagesOfEighteenWrapBothWays) {
    struct Case {
        int entries, maxpage, on_page_one;
    } cases[] = {{0, 0, 0}, {18, 1, 0}, {19, 1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entries);
        std::fill(w.save().skill_.begin(), w.save().skill_.end(), 0);
        for (int i = 1; i <= k.entries; ++i) w.save().skill_[i] = 1;
        w.object("skill_panel").set_active(false);
        w.open("skill_panel");
        EXPECT_EQ(c().maxpage, k.maxpage);
        EXPECT_EQ(shown_slots(), std::min(k.entries, 18));
        EXPECT_EQ(w.text("page_text"), "0/" + std::to_string(k.maxpage));
        c().page(true);
        EXPECT_EQ(w.text("page_text"), std::to_string(k.maxpage) + "/" + std::to_string(k.maxpage));
        if (k.maxpage == 1) {
            EXPECT_EQ(shown_slots(), k.on_page_one);
        }
        if (k.on_page_one) {
            EXPECT_EQ(w.text("skillslot[0]"), "<color=#FFE153>" + pname(19) + "</color>(1)");
        }
        c().page(true);
        EXPECT_EQ(c().currentpage, 0) << "forward past the last page returns to the first";
        c().page(false);
        EXPECT_EQ(c().currentpage, k.maxpage) << "backward from the first goes to the last";
    }
}

TEST_F(SkillBag, EquippingMovesOneCopyAndGivesTheOldOneBack) {
    bag({{1, 1}, {2, 1}, {6, 2}}, {{4, 1}});
    // The last copy of skill 1 leaves the bag at once; later entries move up.
    c().clickbutton(0);
    c().Equit();
    EXPECT_EQ(w.save().equit_skill[0], 1);
    EXPECT_EQ(w.save().skill_[1], 0);
    EXPECT_EQ(c().currentbagskillname, (std::vector<int>{2, 6}));
    EXPECT_EQ(w.text("skillslot[0]"), "<color=#00EC00>" + pname(2) + "</color>(1)");
    EXPECT_EQ(w.text("playerskill_UGUI[0]"), pname(1));
    EXPECT_EQ(w.saved()["equit_skill0"], 1);
    EXPECT_EQ(w.saved()["skill_1"], 0);

    // An active skill into slot 1, then a passive over it: the active copy goes back to
    // ac_skill_ although the bag shows passives.
    c().changeSkillSlot(1);
    c().switchbag_style();
    c().clickbutton(0);
    c().Equit();
    EXPECT_EQ(w.save().equit_skill[1], 9004);
    EXPECT_EQ(w.save().ac_skill_[4], 0);
    c().switchbag_style();
    c().clickbutton(1);  // skill 6, two copies
    c().Equit();
    EXPECT_EQ(w.save().equit_skill[1], 6);
    EXPECT_EQ(w.save().ac_skill_[4], 1);
    EXPECT_EQ(w.save().skill_[6], 1);

    // Into a slot that already holds the selected skill: the counts stay.
    c().clickbutton(1);
    c().Equit();
    EXPECT_EQ(w.save().equit_skill[1], 6);
    EXPECT_EQ(w.save().skill_[6], 1);

    c().Unload();
    EXPECT_EQ(w.save().equit_skill[1], 0);
    EXPECT_EQ(w.save().skill_[6], 2);
    EXPECT_EQ(w.text("playerskill_UGUI[1]"), "-");
    EXPECT_EQ(w.saved()["equit_skill1"], 0);
}

TEST_F(SkillBag, TitlesCountsAndValuesOfTheSelectedEntry) {
    auto& passive = w.catalogue().mypassiveskilllist.passiveskill;
    passive[7].Function_EN = "hits n1 then n2";
    passive[7].Lv1 = "12|3.5";
    passive[8].Function_EN = "hits n1 then n2";
    passive[8].Lv1 = "12.345";
    bag({{7, 2}, {8, 1}}, {{5, 3}});
    c().clickbutton(0);
    EXPECT_EQ(w.text("skill_text"), "<color=#00EC00>" + pname(7) +
                                        "</color>(2)\nhits <color=yellow>12</color> then "
                                        "<color=yellow>3.5</color>");
    c().clickbutton(1);
    EXPECT_EQ(w.text("skill_text"),
              "<color=#80FFFF>" + pname(8) + "</color>(1)\nhits <color=yellow>12.35</color> then n2");
    c().switchbag_style();
    EXPECT_EQ(w.text("skillslot[0]"), "<color=#FFE153>" + aname(5) + "</color>(3)")
        << "the list shows the count";
    c().clickbutton(0);
    EXPECT_EQ(w.text("skill_text"), "<color=#FFE153>" + aname(5) + "</color>\n" +
                                        w.catalogue().myactiveskilllist.activeskill[5].Function_EN)
        << "the title does not";
}

TEST_F(SkillBag, TheEquippedSkillTextKeepsADescriptionWhoseValueIsNoNumber) {
    auto& p = w.catalogue().mypassiveskilllist.passiveskill[7];
    p.Function_EN = "hits n1 then n2";
    p.Lv1 = "12|3.5";
    w.save().equit_skill[0] = 7;
    bag({});
    EXPECT_EQ(w.text("current_equit"), "<color=#00EC00>" + p.Name_EN + "</color> \n hits n1 then n2 ");
    c().changeSkillSlot(1);
    EXPECT_EQ(w.text("current_equit"), "-");
    w.save().equit_skill[1] = 9001;
    c().changeSkillSlot(1);
    EXPECT_EQ(w.text("current_equit"),
              aname(1) + " \n " + w.catalogue().myactiveskilllist.activeskill[1].Function_EN + " ");
    EXPECT_TRUE(w.button("unload").interactable);
    EXPECT_FALSE(w.button("equit").interactable) << "a new slot needs a new selection";
}

// A selection belongs to the page and kind it was made on: leaving them clears it, and Equit
// without a selection that still has a copy changes nothing, so no count goes below 0.
TEST_F(SkillBag, EquitWithoutAValidSelectionChangesNothing) {
    std::vector<std::pair<int, int>> many;
    for (int i = 1; i <= 20; ++i) many.push_back({i, 1});
    for (auto [i, n] : many) w.save().skill_[i] = n;
    bag({}, {{2, 1}});
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"switch the kind", [&] { c().switchbag_style(); }},
        {"next page", [&] { c().page(true); }},
        {"previous page", [&] { c().page(false); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        w.object("skill_panel").set_active(false);
        w.open("skill_panel");
        if (c().currentskillbag_state != game::skillbag_state::passive) c().switchbag_style();
        c().clickbutton(0);
        EXPECT_TRUE(w.button("equit").interactable);
        k.leave();
        EXPECT_FALSE(w.button("equit").interactable);
        auto before = w.save().skill_;
        auto active = w.save().ac_skill_;
        auto slots = w.save().equit_skill;
        int saves = w.saves();
        c().Equit();
        EXPECT_EQ(w.save().skill_, before);
        EXPECT_EQ(w.save().ac_skill_, active);
        EXPECT_EQ(w.save().equit_skill, slots);
        EXPECT_EQ(w.saves(), saves);
    }
    // The last copy equipped, a second Equit of the same selection finds none left.
    c().switchbag_style();
    c().switchbag_style();
    c().clickbutton(0);
    c().Equit();
    c().changeSkillSlot(2);
    c().Equit();
    EXPECT_EQ(w.save().skill_[1], 0);
    EXPECT_EQ(w.save().equit_skill[2], 0);
    // The placeholder entry is never equipped.
    w.save().skill_[0] = 1;
    c().setBag();
    c().clickbutton(0);
    c().Equit();
    EXPECT_EQ(w.save().skill_[0], 1);
    EXPECT_EQ(w.save().equit_skill[2], 0);
}

}  // namespace

namespace {

// What the screen shows beside the rules' texts: the kind on show, where skills come from on
// an empty page, the icons, the selection and the chosen slot, and what an upgrade made.
TEST_F(SkillBag, TheScreenSaysWhatItShowsAndWhatAnUpgradeMade) {
    for (int i = 1; i <= 19; ++i) w.save().skill_[i] = i == 17 ? 0 : 1;  // eighteen entries
    w.save().skill_[16] = 2;                                             // Onslaught: the one pair
    bag({});
    EXPECT_EQ(w.text("bag_filter_text"), "Showing: passive skills");
    EXPECT_EQ(w.text("page_text"), "0/1");
    EXPECT_EQ(w.engine->find_object("bag_page_number"), nullptr) << "one page counter, not two";
    EXPECT_EQ(w.text("bag_empty_text"), "");
    EXPECT_EQ(w.object("skillslot[0]_icon").get<Image>()->state, "passive_0");
    EXPECT_EQ(w.object("skillslot[15]_icon").get<Image>()->state, "passive_3") << "Onslaught's family";

    w.button("skillslot[2]").tap();
    const Color selected = w.button("skillslot[2]").color;
    EXPECT_NE(selected.r, w.button("skillslot[3]").color.r) << "the selected entry stands out";
    w.button("playerskill_UGUI[3]").tap();
    EXPECT_NE(w.button("playerskill_UGUI[3]").color.b, w.button("playerskill_UGUI[0]").color.b)
        << "and so does the chosen slot";

    c().page(true);
    EXPECT_EQ(w.text("page_text"), "1/1");
    EXPECT_EQ(w.text("bag_empty_text"), "Draw skills in the Gacha");
    c().switchbag_style();
    EXPECT_EQ(w.text("bag_filter_text"), "Showing: active skills");

    w.open("upgrade_panel");
    c().setUpgradeSkill();
    EXPECT_EQ(w.text("upgrade_made_text"), "");
    EXPECT_EQ(w.object("upgradeskills[0]_icon").get<Image>()->state, "passive_3");
    w.button("upgradeskills[0]").tap();
    EXPECT_EQ(w.text("upgrade_made_text"), pname(16) + " → <color=#00EC00>" + pname(17) + "</color>");
    w.frames(static_cast<float>(game::skill_controller_startscene::kUpgradeHold) + 0.05f);
    EXPECT_EQ(w.text("upgrade_empty_text"), "Two copies of a skill upgrade to the next tier")
        << "once the list held after the tap is drawn again";
}

}  // namespace

namespace {

// An equip or unload rebuilds the bag and its entries move: a copy that comes back from the slot
// takes a place before the selection, or the selection's last copy leaves. The selection stays
// with its skill, not with its old place, so what the player reads and taps next is that skill.
TEST_F(SkillBag, TheSelectionFollowsItsSkillWhenTheBagMoves) {
    auto highlighted = [&] {
        std::vector<int> at;
        for (int i = 0; i < 18; ++i)
            if (w.button("skillslot[" + std::to_string(i) + "]").color.r != game::kStartBox.r)
                at.push_back(i);
        return at;
    };
    w.save().equit_skill[0] = 1;  // comes back to the bag before the selection
    w.save().equit_skill[1] = 3;
    bag({{2, 1}, {6, 3}});
    c().clickbutton(1);  // skill 6
    c().Equit();
    EXPECT_EQ(c().currentbagskillname, (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(c().selectedskill, 6);
    EXPECT_EQ(w.text("skill_text").find(pname(6) + "(2)\n"), 0u) << w.text("skill_text");
    EXPECT_EQ(highlighted(), (std::vector<int>{2})) << "marked where it went";
    EXPECT_TRUE(w.button("equit").interactable);

    c().changeSkillSlot(1);
    c().clickbutton(2);
    c().Unload();  // skill 3 comes back, before skill 6 again
    EXPECT_EQ(c().selectedskill, 6);
    EXPECT_EQ(w.text("skill_text").find(pname(6) + "(2)\n"), 0u);
    EXPECT_EQ(highlighted(), (std::vector<int>{3}));

    // Pushed over the page's end, it takes the page along.
    std::fill(w.save().skill_.begin(), w.save().skill_.end(), 0);
    for (int i = 2; i <= 19; ++i) w.save().skill_[i] = 2;
    w.save().equit_skill[0] = 1;
    c().changeSkillSlot(0);
    c().setBag();
    c().clickbutton(17);  // skill 19, the page's last entry
    c().Equit();
    EXPECT_EQ(c().currentpage, 1);
    EXPECT_EQ(c().selectedskill, 19);
    EXPECT_EQ(highlighted(), (std::vector<int>{0}));
    EXPECT_NE(w.text("skill_text"), "");

    // Its last copy equipped, there is nothing left to select.
    c().changeSkillSlot(2);
    c().clickbutton(0);
    c().Equit();
    EXPECT_EQ(c().selectedskill, 0);
    EXPECT_EQ(w.text("skill_text"), "");
    EXPECT_FALSE(w.button("equit").interactable);
    EXPECT_EQ(highlighted(), std::vector<int>{});
}

// An empty bag says why: nothing owned (draw some), or every copy of the kind equipped.
TEST_F(SkillBag, AnEmptyBagSaysWhetherItsSkillsAreAllEquipped) {
    struct Case {
        const char* what;
        std::vector<int> equipped;
        bool active;
        const char* says;
    } cases[] = {
        {"nothing owned", {0, 0}, false, "Draw skills in the Gacha"},
        {"every passive equipped", {3, 0}, false, "All your passive skills are equipped"},
        {"only actives equipped", {9004, 0}, false, "Draw skills in the Gacha"},
        {"every active equipped", {3, 9004}, true, "All your active skills are equipped"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        w.save().equit_skill[0] = k.equipped[0];
        w.save().equit_skill[1] = k.equipped[1];
        w.object("skill_panel").set_active(false);
        bag({});
        if (k.active) c().switchbag_style();
        EXPECT_EQ(w.text("bag_empty_text"), k.says);
        EXPECT_TRUE(w.shown("bag_empty_text"));
        if (k.active) c().switchbag_style();
    }
}

// The rules mark an empty current slot with "-" below the slots, which already say "-"; a slot
// that holds a skill can be unequipped as soon as the screen opens.
TEST_F(SkillBag, TheCurrentSlotLeavesNoDashWhenEmptyAndUnequipsWhenFull) {
    w.save().equit_skill[1] = 3;
    bag({{2, 1}});
    EXPECT_EQ(w.text("current_equit"), "-") << "the rules' text stays";
    EXPECT_FALSE(w.shown("current_equit"));
    c().changeSkillSlot(1);
    EXPECT_TRUE(w.shown("current_equit"));
    c().changeSkillSlot(0);
    EXPECT_FALSE(w.shown("current_equit"));
    c().clickbutton(0);
    c().Equit();
    EXPECT_TRUE(w.shown("current_equit")) << "an equip fills it";
    c().Unload();
    EXPECT_FALSE(w.shown("current_equit"));
    // Opened again on a slot that holds a skill, the slot can be unequipped at once.
    c().changeSkillSlot(1);
    w.object("skill_panel").set_active(false);
    w.open("skill_panel");
    EXPECT_TRUE(w.shown("current_equit"));
    EXPECT_TRUE(w.button("unload").interactable);
}

}  // namespace
