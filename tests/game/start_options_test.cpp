/*
 * Exercises the options of the start scene: volume steps, the language switch, the first-launch
 * language question and the feedback link. Each test has its own temporary data directory, acts
 * through the classselection object or its buttons, and checks the labels, the save record or the
 * file. Launching the same world twice keeps that directory, so the second launch reads what the
 * first one saved.
 */
#include <gtest/gtest.h>

#include "engine/platform.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/start_fixture.hpp"

using namespace dawn;
using dawn::test::StartWorld;

namespace {

TEST(StartOptions, VolumesStayWithinZeroToTenAndEveryStepSaves) {
    StartWorld w;
    w.write_save({{"bgm", 10}, {"sfx", 0}, {"languagechosen", 1}});
    w.launch();
    auto& f = w.front();
    int saves = w.saves();
    f.bgmm(true);
    f.sfxx(false);
    EXPECT_EQ(w.save().bgm, 10);
    EXPECT_EQ(w.save().sfx, 0);
    // Both steps were stopped at a limit, 10 and 0, and each still wrote a save.
    EXPECT_EQ(w.saves(), saves + 2);
    for (int i = 0; i < 3; ++i) f.bgmm(false);
    f.sfxx(true);
    EXPECT_EQ(w.text("bgm_text_UGUI"), "7");
    EXPECT_EQ(w.text("sfx_text_UGUI"), "1");
    EXPECT_EQ(w.saved()["bgm"], 7);
    EXPECT_EQ(w.saved()["sfx"], 1);
    // The setting is a tenth of the full volume: 7 plays at 0.7.
    EXPECT_FLOAT_EQ(w.engine->find<game::audiomanager_>()->bgmass->volume(), 0.7f);
}

TEST(StartOptions, JapaneseOnPageThreeRelabelsThePageThePicturesAndEveryScreen) {
    StartWorld w;
    w.launch();
    auto& f = w.front();
    // Moves off the first page so the test can see that changing the language keeps the page and
    // only swaps its texts.
    for (int i = 0; i < 3; ++i) f.nextpage(true);
    f.changelanguage(2);
    EXPECT_EQ(w.text("classname_ugui"), f.Classname_JP[3]);
    EXPECT_EQ(w.text("R_ugui"), f.currentcharacterdata_JP[3]);
    EXPECT_EQ(w.text("top_ugui"), f.top_JP);
    for (const char* name : {"gacha1_TC", "gacha2_TC", "gacha1_EN", "gacha2_EN"})
        EXPECT_FALSE(w.object(name).active_self()) << name;
    EXPECT_TRUE(w.object("gacha1_JP").active_self());
    EXPECT_TRUE(w.object("gacha2_JP").active_self());
    EXPECT_EQ(w.saved()["language"], 2);
    // Picking a language here also answers the first-launch question.
    EXPECT_EQ(w.saved()["languagechosen"], 1);
    // Labels of other screens: the options' table, the other captions, the stats panel.
    EXPECT_EQ(w.text("equitUGUI"), f.equit_JP);
    EXPECT_EQ(w.text("技能中的切換文字UGUI"), f.swipe_JP);
    EXPECT_EQ(w.text("swipeUGUI"), f.swipe_JP);
    EXPECT_EQ(w.text("gachaentry"), "ガチャ");
    EXPECT_EQ(w.text("player_UGUI_L"), w.stats().playeruguir_JP);
    EXPECT_EQ(w.text("buyCostUGUI"), "(點數: " + std::to_string(f.cost[3]) + ")");
    for (const auto& t : f.fixed_texts())
        for (const std::string* text : t.texts) EXPECT_FALSE(text->empty()) << t.name;
}

TEST(StartOptions, TheLanguagePanelAsksOnlyUntilALanguageWasChosen) {
    StartWorld w;
    w.launch();
    EXPECT_TRUE(w.shown("languagepanel")) << "first launch";
    ASSERT_TRUE(w.button("languagepanel_keep").tap());
    EXPECT_FALSE(w.shown("languagepanel"));
    EXPECT_EQ(w.saved()["languagechosen"], 1);
    // Keeping the preset language still records it as chosen, which is why the next launch does
    // not ask.
    EXPECT_EQ(w.saved()["language"], 0);
    w.launch();
    EXPECT_FALSE(w.shown("languagepanel"));
}

TEST(StartOptions, TheFeedbackFormOpensOnlyAWebAddress) {
    StartWorld w;
    w.launch();
    // The cast is unchecked and relies on the engine having been given the recording opener, which
    // notes addresses instead of opening them.
    auto& urls = static_cast<RecordingUrlOpener&>(*w.engine->services().urls);
    w.front().feedback_url = "https://dawnrpg.invalid/feedback";
    w.front().gotofaqwebsite();
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0], w.front().feedback_url);
    for (const char* bad :
         {"", "file:///etc/passwd", "https://x.org/a b", "javascript:alert(1)", "; rm -rf /"}) {
        w.front().feedback_url = bad;
        w.front().gotofaqwebsite();
    }
    // Still the one address from before: other schemes are refused, and so is an https address
    // with a space in it.
    EXPECT_EQ(urls.opened.size(), 1u);
}

}  // namespace
