#include "game/ads/own_house_ad.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/ads/ad_manager.hpp"
#include "support/game_fixture.hpp"

namespace dawn::test {
namespace {

// The house ad speaks for the game in each language a save can choose, from the shipped
// texts: every line found, the three languages apart.
TEST(HouseAdCreative, TheGamesPitchInEachLanguageOfTheSave) {
    GameWorld w;
    Engine& e = w.launch();
    e.log().clear_entries();
    HouseAdCreative creative = game::own_house_ad(e);
    for (const auto& entry : e.log().entries()) EXPECT_NE(entry.level, LogLevel::error) << entry.line;
    EXPECT_EQ(creative.title, "dawnrpg");
    const HouseAdCopy& chinese = creative.copy_for(game::ad_language_tag(0));
    const HouseAdCopy& english = creative.copy_for(game::ad_language_tag(1));
    const HouseAdCopy& japanese = creative.copy_for(game::ad_language_tag(2));
    EXPECT_EQ(chinese.close, "關閉");
    EXPECT_EQ(english.close, "Close");
    EXPECT_EQ(japanese.close, "閉じる");
    EXPECT_EQ(english.countdown, "Closes in {0} s");
    EXPECT_NE(chinese.banner, english.banner);
    EXPECT_NE(japanese.banner, english.banner);
    EXPECT_EQ(creative.copy_for("fr").banner, english.banner) << "any other language reads English";
}

}  // namespace
}  // namespace dawn::test
