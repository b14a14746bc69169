/*
 * Plays the skill draws of the start scene against a real save, from the buttons and the price to
 * the cards turning over. Most tests launch a world with a chosen balance, script or seed the
 * random rolls, call a draw and compare the save, the log and the slots. Skills and balance are
 * settled and saved in the call itself, while the cards are shown over the frames that follow, so
 * the tests check the first at once and run time for the second. Rolls are used up in order, so a
 * scramble drawn before a result would take the numbers meant for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/skills/gacha_tiers.hpp"
#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::StartWorld;

namespace {

struct Gacha : ::testing::Test {
    StartWorld w;
    // The save written here names no skills, so owned() starts from 0 after each launch. Language
    // 0 shows the names from Name_TC, language 1 those from Name_EN.
    void launch(int points, int language = 1) {
        w.write_save({{"giftpoint", points}, {"languagechosen", 1}, {"language", language}});
        w.launch();
        w.open("gacha_panel");
        w.ctrl().checkgatcha_page();
        // Empty names: a shown slot's first scramble then draws nothing, so scripted rolls
        // reach the draw itself.
        for (auto& s : w.ctrl().gatchaslot) s->name.clear();
    }
    game::skill_controller_startscene& c() { return w.ctrl(); }
    std::string slot(int k) { return "gatchaslot[" + std::to_string(k) + "]"; }       // the result's name
    std::string card(int k) { return "gatchaslot_card[" + std::to_string(k) + "]"; }  // the card around it
    // Counts copies, not different skills: the same skill drawn twice adds 2.
    int owned() {
        int n = 0;
        for (int v : w.save().skill_) n += v;
        for (int v : w.save().ac_skill_) n += v;
        return n;
    }
    // The tier list of that name.
    const std::vector<int>& tier_list(const std::string& t) {
        auto& g = w.groups();
        // Every name not listed gives tier B, so a mistyped name passes as B.
        return t == "I"     ? g.skill_I
               : t == "II"  ? g.skill_II
               : t == "III" ? g.skill_III
               : t == "C"   ? g.a_skill_C
                            : g.a_skill_B;
    }
    // The tier list that holds the index, by its name.
    std::string tier_of(bool passive, int index) {
        // V and A are what remains when no other list holds the index. The odds test counts on
        // that: an index from a high tier, or from no list at all, gets a name it doesn't accept.
        auto& g = w.groups();
        auto in = [&](const std::vector<int>& l) { return std::find(l.begin(), l.end(), index) != l.end(); };
        if (passive)
            return in(g.skill_I)     ? "I"
                   : in(g.skill_II)  ? "II"
                   : in(g.skill_III) ? "III"
                   : in(g.skill_IV)  ? "IV"
                                     : "V";
        return in(g.a_skill_C) ? "C" : in(g.a_skill_B) ? "B" : "A";
    }
};

// One draw costs 1000 and ten cost 9000; the balances sit on both sides of each price.
TEST_F(Gacha, TheBalanceEnablesTheDrawsItPaysFor) {
    struct Case {
        int points;
        bool one, ten;
    } cases[] = {{999, false, false}, {1000, true, false}, {8999, true, false}, {9000, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.points);
        launch(k.points);
        EXPECT_EQ(w.button("onegatcha_button").interactable, k.one);
        EXPECT_EQ(w.button("tengatcha_button").interactable, k.ten);
        EXPECT_FALSE(w.shown("back_button"));
    }
    launch(1000);
    c().oneGatcha();
    EXPECT_EQ(w.save().giftpoint, 0);
    EXPECT_EQ(w.text("skillpointUGUI"), "0");
    EXPECT_FALSE(w.button("onegatcha_button").interactable) << "enabled again only by the balance";
    EXPECT_TRUE(w.shown("back_button"));
    // The ten-draw leaves 10000 - 9000 = 1000, enough for exactly one more single draw once the
    // reveal is over.
    launch(10000);
    c().tenGatcha();
    EXPECT_FALSE(w.button("onegatcha_button").interactable) << "no draw during the reveal";
    // The tenth card is dealt after 9 * 0.3 = 2.7 s and turns about 0.6 s later, so 3.5 s covers
    // the whole reveal.
    w.frames(3.5f);
    EXPECT_TRUE(w.button("onegatcha_button").interactable) << "1000 left pays for a single draw";
    EXPECT_FALSE(w.button("tengatcha_button").interactable);
}

// Without the balance's guard a second tap would have driven giftpoint below 0.
TEST_F(Gacha, ADrawTheBalanceDoesNotCoverChangesNothing) {
    // Each price is missed by a single point. The draw is called through a member pointer, past
    // the disabled button, so it is the draw's own check that must refuse.
    for (auto [points, draw] : {std::pair{999, &game::skill_controller_startscene::oneGatcha},
                                {8999, &game::skill_controller_startscene::tenGatcha}}) {
        launch(points);
        int saves = w.saves();
        (c().*draw)();
        // Runs for as long as a reveal would take, so that something granted or saved late would
        // be noticed.
        w.frames(3.5f);
        EXPECT_EQ(w.save().giftpoint, points);
        EXPECT_EQ(owned(), 0);
        EXPECT_EQ(w.saves(), saves);
    }
}

// Both sides of every band's edge, and the ends of the rolls.
TEST(GachaTiers, EachRollGivesItsBandsTierOnBothSidesOfEveryEdge) {
    using T = game::GachaTier;
    // Rolls 0 to 4 give an active skill and 5 to 99 a passive one, so 5 and 95 in a hundred.
    const std::pair<int, T> single[] = {
        {0, T::active_C}, {4, T::active_C}, {5, T::passive_I}, {99, T::passive_I}};
    for (auto [roll, tier] : single) EXPECT_EQ(game::single_draw_tier(roll), tier) << roll;
    struct Case {
        int kind, tier_roll;
        T tier;
    };
    // The first roll picks the kind: 0 to 9 is active, 10 to 99 passive. The second picks the
    // tier: for passives 0 to 84 is I, 85 to 95 is II and 96 to 99 is III; for actives 0 to 89 is
    // C and 90 to 99 is B.
    const Case ten[] = {
        {10, 0, T::passive_I},    {99, 84, T::passive_I},   {10, 85, T::passive_II}, {10, 95, T::passive_II},
        {10, 96, T::passive_III}, {99, 99, T::passive_III}, {9, 0, T::active_C},     {0, 89, T::active_C},
        {9, 90, T::active_B},     {0, 99, T::active_B},
    };
    for (const Case& c : ten)
        EXPECT_EQ(game::ten_draw_tier(c.kind, c.tier_roll), c.tier) << c.kind << ", " << c.tier_roll;
    EXPECT_TRUE(game::is_passive(T::passive_III));
    EXPECT_FALSE(game::is_passive(T::active_B));
}

TEST_F(Gacha, ASingleDrawGivesATierOnePassiveOrATierCActive) {
    // 4000 points pay for exactly the four cases, which is why the saved balance must end at 0.
    launch(4000, 0);
    struct Case {
        int roll, position;
        bool passive;
    } cases[] = {{99, 0, true}, {5, 3, true}, {4, 0, false}, {0, 2, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.roll);
        // The draw before left its result's name here. A scramble of that length would use up
        // random numbers scripted for this draw.
        c().gatchaslot[0]->name.clear();
        w.engine->log().clear_entries();
        // The position roll runs from 0 to the size of the tier's list, and script_in finds its
        // numbers by that range, so the size has to match the tier the first roll leads to.
        const int tier_size = int((k.passive ? w.groups().skill_I : w.groups().a_skill_C).size());
        w.engine->random().script_in(0, 100, {double(k.roll)});
        w.engine->random().script_in(0, tier_size, {double(k.position)});
        // Copies, not references: the draw changes the save's own lists, and one skill must have
        // gone up by exactly 1.
        auto before_p = w.save().skill_;
        auto before_a = w.save().ac_skill_;
        c().oneGatcha();
        const auto& tier = k.passive ? w.groups().skill_I : w.groups().a_skill_C;
        // The roll is a place in the tier's list; the entry there is the index used in both the
        // catalogue and the save.
        const int index = tier[k.position];
        EXPECT_EQ((k.passive ? w.save().skill_ : w.save().ac_skill_)[index],
                  (k.passive ? before_p : before_a)[index] + 1);
        const std::string& name = k.passive ? w.catalogue().mypassiveskilllist.passiveskill[index].Name_TC
                                            : w.catalogue().myactiveskilllist.activeskill[index].Name_TC;
        EXPECT_EQ(c().gatchaslot[0]->name, name) << "plain, without a colour tag";
        EXPECT_EQ(w.engine->log().count("獲得主動技能"), k.passive ? 0 : 1);
        EXPECT_EQ(w.engine->random().range_misses(), "");
    }
    EXPECT_EQ(w.saved()["giftpoint"], 0);
}

TEST_F(Gacha, TheTenDrawFillsSlotKWithTheKthResultInItsColour) {
    launch(9000, 1);
    // (b, c, position) per draw: every band edge of both rolls.
    const int rolls[10][3] = {{10, 0, 0},  {99, 84, 1}, {10, 85, 0}, {50, 95, 2}, {10, 96, 0},
                              {10, 99, 1}, {9, 0, 0},   {0, 89, 4},  {9, 90, 0},  {0, 99, 1}};
    // The tiers follow from the rolls above. Draw 3 rolls 50, which is over 9 and so passive, then
    // 95, the last roll of tier II, and takes entry 2 of that list.
    const char* tiers[10] = {"I", "I", "II", "II", "III", "III", "C", "C", "B", "B"};
    const char* tags[10] = {"#FFFFFF", "#FFFFFF", "#79FF79", "#79FF79", "#7D7DFF",
                            "#7D7DFF", "#FFED97", "#FFED97", "#FF359A", "#FF359A"};
    // Each draw rolls twice from 0 to 100 and once over its tier's size. Scripting them in draw
    // order keeps the right number for each draw, even where two tiers have lists of the same
    // length.
    for (int k = 0; k < 10; ++k) {
        w.engine->random().script_in(0, 100, {double(rolls[k][0]), double(rolls[k][1])});
        w.engine->random().script_in(0, int(tier_list(tiers[k]).size()), {double(rolls[k][2])});
    }
    w.engine->log().clear_entries();
    c().tenGatcha();
    EXPECT_EQ(w.save().giftpoint, 0);
    EXPECT_EQ(owned(), 10);
    EXPECT_EQ(w.saves(), 1) << "all ten are saved before the first is shown";
    EXPECT_FALSE(w.shown(card(1)));
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const bool passive = rolls[k][0] > 9;
        const int index = tier_list(tiers[k])[rolls[k][2]];
        const std::string& name = passive ? w.catalogue().mypassiveskilllist.passiveskill[index].Name_EN
                                          : w.catalogue().myactiveskilllist.activeskill[index].Name_EN;
        const std::string shown = std::string("<color=") + tags[k] + ">" + name + "</color>";
        EXPECT_EQ(c().gatchaslot[k]->name, shown);
        EXPECT_EQ(w.engine->log().count("這是第" + std::to_string(k) + "抽"), 1);
        EXPECT_EQ(w.engine->log().count(std::string(passive ? "獲得被動技能，" : "獲得主動技能，") + shown +
                                        "，這是第" + std::to_string(k) + "抽。"),
                  1);
        if (!passive) {
            // At least one, not exactly one: draws 6 and 8 both roll position 0, so the same line
            // can appear twice.
            EXPECT_GE(w.engine->log().count("獲得主動技能,id為" + std::to_string(rolls[k][2])), 1);
        }
    }
    EXPECT_EQ(w.engine->log().count("執行十連抽！"), 1);
    EXPECT_EQ(w.engine->random().range_misses(), "");
    // The reveal: one slot every 0.3 s, then the way back and the balance.
    EXPECT_FALSE(w.button("onegatcha_button").interactable);
    // By now only the cards up to number 5 have been dealt, so the way back must still be hidden.
    w.frames(1.5f);
    EXPECT_FALSE(w.shown("back_button"));
    w.frames(2.0f);
    EXPECT_TRUE(w.shown(card(9)));
    EXPECT_TRUE(w.shown("back_button"));
    EXPECT_EQ(w.text(slot(9)), c().gatchaslot[9]->name);
    // The cards: turned face up, framed in their tier's colour, the rarest two (tier B) burst.
    EXPECT_TRUE(w.shown(slot(9) + "_face"));
    EXPECT_FALSE(w.shown(slot(9) + "_back"));
    // The green part of #FF359A is hex 35, which is 3 * 16 + 5 = 53.
    EXPECT_EQ(c().gatchaslot[9]->frame->outline.g, 53) << "tier B's #FF359A";
    // Draws 8 and 9 are the two of tier B in the table above; no other card may burst.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(w.shown(slot(k) + "_flourish"), k >= 8) << k;
    EXPECT_FALSE(w.button("onegatcha_button").interactable) << "a balance of 0 pays for no draw";

    // A single draw after a ten-draw hides the other nine slots.
    w.save().giftpoint = 1000;
    // All ten slots are still showing from the draw before, so the single draw has to hide nine of
    // them itself.
    c().oneGatcha();
    EXPECT_TRUE(w.shown(card(0)));
    for (int k = 1; k < 10; ++k) EXPECT_FALSE(w.shown(card(k))) << k;
}

TEST_F(Gacha, TheScrambleDrawsItsSymbolsForTheLengthOfTheResult) {
    launch(2000);
    game::Gatcha_skill_slot& s = *c().gatchaslot[0];
    // The set only answers whether a symbol is allowed. The scripted rolls 0, 10 and 5 below pick
    // by the order written here: ♦, = and ︻.
    const std::set<std::string> symbols = {"♦", "♠", "♣", "♥", "？", "︻", "×", ".", "_", "-", "="};
    EXPECT_EQ(s.GenerateRandomText(0), "");
    EXPECT_EQ(s.GenerateRandomText(-4), "");
    w.engine->random().script({0, 10, 5});
    EXPECT_EQ(s.GenerateRandomText(3), "♦=︻");
    std::string text = s.GenerateRandomText(40);
    // Counted in characters, not bytes: ♦ alone takes three bytes in UTF-8, so the string's size
    // would be far over 40.
    EXPECT_EQ(game::character_count(text), 40);
    for (size_t i = 0; i < text.size();) {
        // In UTF-8 the bytes after a character's first all have the form 10xxxxxx. The inner loop
        // gathers them, so that a symbol is looked up whole and never cut in the middle.
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        EXPECT_TRUE(symbols.count(text.substr(i, n))) << text.substr(i, n);
        i += n;
    }
    // The reveal scrambles at the name's length (its colour tag included), then shows it.
    s.object().set_active(false);
    // With its tag this name has 15 + 1 + 8 = 24 characters, and the scramble must be just as
    // long. The slot is hidden first because the reveal starts when it becomes active.
    s.name = "<color=#FFFFFF>劍</color>";
    s.object().set_active(true);
    EXPECT_EQ(game::character_count(w.text(slot(0))), game::character_count(s.name));
    EXPECT_NE(w.text(slot(0)), s.name);
    w.frames(game::Gatcha_skill_slot::kTurnSeconds + 0.15f);
    EXPECT_EQ(w.text(slot(0)), s.name);
}

TEST_F(Gacha, SeededDrawsKeepTheStatedOddsAndNeverTheHighTiers) {
    w.saves_in_memory = true;  // ten thousand saves, each a whole save file
    launch(0);
    // A fixed seed gives the same rolls on every run, so the tolerance below can't fail by chance
    // now and then.
    w.engine->random().seed(20261230);
    const int tens = 10000;
    // 10000 * 9000 is 90 million, which still fits in an int and pays for every draw with nothing
    // left over.
    w.save().giftpoint = tens * 9000;
    std::map<std::string, int> seen;
    auto before_p = w.save().skill_;
    auto before_a = w.save().ac_skill_;
    for (int i = 0; i < tens; ++i) {
        c().tenGatcha();
        // What a ten-draw gave is read from the save as the difference to the copy taken before
        // it, so the odds are measured on what the player receives. The copies are renewed after
        // each draw, or earlier gains would count again.
        for (size_t j = 0; j < before_p.size(); ++j)
            if (int d = w.save().skill_[j] - before_p[j]) seen[tier_of(true, int(j))] += d;
        for (size_t j = 0; j < before_a.size(); ++j)
            if (int d = w.save().ac_skill_[j] - before_a[j]) seen[tier_of(false, int(j))] += d;
        before_p = w.save().skill_;
        before_a = w.save().ac_skill_;
    }
    const double draws = tens * 10.0;
    // The two rolls multiplied: 90% passive times 85, 11 and 4% gives 76.5, 9.9 and 3.6; 10%
    // active times 90 and 10% gives 9 and 1.
    const std::map<std::string, double> stated = {{"I", 76.5}, {"II", 9.9}, {"III", 3.6}, {"C", 9}, {"B", 1}};
    int total = 0;
    for (auto [tier, n] : seen) {
        total += n;
        // Tiers IV, V and A have no entry, so drawing one ends the test here, before at() would
        // throw for the missing key.
        ASSERT_TRUE(stated.count(tier)) << "a ten-draw gave tier " << tier;
        EXPECT_NEAR(100.0 * n / draws, stated.at(tier), 1.0) << tier;
    }
    EXPECT_EQ(total, tens * 10);
    EXPECT_EQ(w.save().giftpoint, 0);
    EXPECT_GE(w.memory->writes, tens) << "every ten-draw saves";
    auto saved = nlohmann::json::parse(w.memory->written.at(w.save_path()));
    EXPECT_EQ(saved["giftpoint"], 0);
}

// The tier lists are grouped when the scene starts, so a draw before any screen was opened
// draws from full lists.
TEST(GachaAtLaunch, ADrawAsTheFirstThingAfterLaunchGrantsASkillOfTheRightTier) {
    StartWorld w;
    w.write_save({{"giftpoint", 1000}});
    w.launch(false);
    // 50 lies in the passive band of a single draw and 0 takes the first entry of tier I. An empty
    // list would have no such entry to give.
    w.engine->random().script({50, 0});
    w.ctrl().oneGatcha();
    EXPECT_EQ(w.save().giftpoint, 0);
    EXPECT_EQ(w.save().skill_[w.groups().skill_I[0]], 1);
    EXPECT_EQ(w.saved()["skill_" + std::to_string(w.groups().skill_I[0])], 1);
}

}  // namespace

namespace {

// Times a shown card turns over: the frames before its face is up, in game time.
struct Reveal {
    StartWorld& w;
    game::Gatcha_skill_slot& slot;
    // Stays -1 if the card never turns within the limit, which then fails the lower bound of the
    // test.
    float turned_at = -1;
    std::vector<Vec2> places;  // the card's place at each frame, face down
    void watch(float limit) {
        for (float t = 0; t < limit; t += dawn::test::kFrame) {
            // Checked before the frame is run, so places holds only moments when the card was
            // still face down.
            if (slot.turned()) {
                turned_at = t;
                return;
            }
            places.push_back(slot.object().local_position());
            w.engine->frame(dawn::test::kFrame);
        }
    }
};

bool clip_played(StartWorld& w, game::SoundEffect effect) {
    // Looks through everything played since the launch, so it tells that a sound came, not when.
    const auto& plays = dynamic_cast<SilentAudioOutput&>(w.engine->audio()).plays;
    const std::string& name = game::effect_clips()[size_t(game::sound_id(effect))]->name;
    for (const auto& p : plays)
        if (p.clip == name) return true;
    return false;
}

TEST_F(Gacha, ASingleCardLiesFaceDownInTheCentreAndTurnsAfterAboutSixTenthsOfASecond) {
    launch(1000);
    c().oneGatcha();
    game::Gatcha_skill_slot& s = *c().gatchaslot[0];
    EXPECT_FALSE(s.turned()) << "face down at first";
    Reveal r{w, s, -1, {}};
    r.watch(2);
    EXPECT_GE(r.turned_at, 0.5f) << "a beat face down";
    EXPECT_LE(r.turned_at, 0.7f) << "but not a long one";
    for (Vec2 p : r.places) EXPECT_EQ(p, (Vec2{0, 0})) << "it lies still in the centre";
    EXPECT_EQ(w.text(slot(0)), s.name);
    // A single draw gives a tier I passive or a tier C active: its tier sounds as it turns.
    EXPECT_TRUE(clip_played(w, game::SoundEffect::gacha_I) || clip_played(w, game::SoundEffect::gacha_C))
        << "the tier's sound as it turns";
    // Turning shows the face before the card has its full width; the check for a scale of exactly
    // 1 has to wait until the unfolding is done.
    w.frames(game::Gatcha_skill_slot::kUnfoldSeconds + 0.05f);
    EXPECT_EQ(s.object().local_scale(), (Vec2{1, 1})) << "opened out whole";
}

TEST_F(Gacha, ATenDrawDealsEachCardFromThePileOntoACentredGridAndTurnsItInTurn) {
    launch(9000);
    // The grid stands centred under the draws: its places balance about the holder's middle.
    Vec2 sum;
    // Starting values beyond any place on the screen, so the first slot replaces both.
    float left = 1e9f, right = -1e9f;
    for (auto& slot : c().gatchaslot) {
        sum = sum + slot->home;
        left = std::min(left, slot->home.x);
        right = std::max(right, slot->home.x);
    }
    // A sum of 0 means the places balance in both directions, and left = -right that the outer
    // columns stand equally far from the middle.
    EXPECT_NEAR(sum.x, 0, 1);
    EXPECT_NEAR(sum.y, 0, 1);
    EXPECT_NEAR(left, -right, 1);

    c().tenGatcha();
    // Each card from its showing: the time it turned, and its places while face down.
    struct Card {
        float shown_at = -1, turned_at = -1;
        std::vector<Vec2> places;
    };
    std::vector<Card> cards(c().gatchaslot.size());
    // Five seconds are enough for the last card too, dealt at about 2.7 s and turned by about 3.4
    // s.
    for (float t = 0; t < 5; t += dawn::test::kFrame) {
        for (size_t k = 0; k < cards.size(); ++k) {
            game::Gatcha_skill_slot& s = *c().gatchaslot[k];
            Card& card = cards[k];
            // A card is followed from the frame it appears until it turns; before and after that
            // its place is of no interest here.
            if (!s.object().active_self() || card.turned_at >= 0) continue;
            if (card.shown_at < 0) card.shown_at = t;
            if (s.turned())
                card.turned_at = t;
            else
                card.places.push_back(s.object().local_position());
        }
        w.engine->frame(dawn::test::kFrame);
    }
    for (size_t k = 0; k < cards.size(); ++k) {
        SCOPED_TRACE(k);
        const Card& card = cards[k];
        EXPECT_NEAR(card.shown_at, 0.3f * static_cast<float>(k), 0.05f) << "dealt one after another";
        EXPECT_GE(card.turned_at - card.shown_at, 0.5f);
        EXPECT_LE(card.turned_at - card.shown_at, 0.7f);
        // front() and back() must not be called on an empty list, so the test stops here if a card
        // was never seen face down.
        ASSERT_FALSE(card.places.empty());
        EXPECT_EQ(card.places.front(), (Vec2{0, 0})) << "off the pile";
        EXPECT_EQ(card.places.back(), c().gatchaslot[k]->home) << "onto its place before it turns";
    }
    EXPECT_TRUE(w.shown("back_button"));
}

TEST_F(Gacha, TheWayBackComesOnceTheTenthCardIsFaceUp) {
    launch(9000);
    c().tenGatcha();
    // The way back and the best card's flourish come once the last card is face up.
    while (!c().gatchaslot[9]->turned()) {
        // Asked on every frame up to the turn, so a button that showed only briefly would be
        // caught as well.
        EXPECT_FALSE(w.shown("back_button"));
        w.engine->frame(dawn::test::kFrame);
    }
    w.frames(game::Gatcha_skill_slot::kUnfoldSeconds + 0.05f);
    EXPECT_TRUE(w.shown("back_button"));
}

// A result card's line, however long, wraps or shrinks inside a margin of the card's frame, and
// below the skill's name: it never runs onto the frame.
TEST_F(Gacha, EachCardsLineStandsInsideItsFrame) {
    // No draw is needed: the cards' parts are measured as they were laid out, shown or not, and a
    // balance of 0 is enough.
    launch(0);
    constexpr float kMargin = 14;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const std::string slot = "gatchaslot[" + std::to_string(k) + "]";
        const Rect frame = w.object(slot + "_ground").get<Image>()->rect();
        const Rect line = w.object(slot + "_line").get<Label>()->rect();
        const Rect name = w.object(slot).get<Label>()->rect();
        // Left, right and lower edge are held to the margin. Above, the name is the limit; y grows
        // downwards, so the name's lower edge is y + h.
        EXPECT_GE(line.x - frame.x, kMargin);
        EXPECT_GE(frame.x + frame.w - (line.x + line.w), kMargin);
        EXPECT_GE(frame.y + frame.h - (line.y + line.h), kMargin);
        EXPECT_GE(line.y, name.y + name.h) << "the line starts below the name";
    }
}

}  // namespace
