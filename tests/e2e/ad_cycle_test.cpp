#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

int saved_giftpoint(const TempDir& dir) {
    auto save = nlohmann::json::parse(read_file(dir.file("Dawnrpg.json")), nullptr, false);
    return save.is_object() ? save.value("giftpoint", -1) : -1;
}

// A run settled at once, up to its result; with `watch`, the rewarded ad is watched from the
// result panel, on the house ads' headless clock.
RunResult settle_run(const TempDir& dir, bool watch) {
    write_file(dir.file("Dawnrpg.json"), "{\"giftpoint\":0,\"language\":1,\"languagechosen\":1}");
    std::string script =
        "3 call scenemanager goScene 2\n"
        "4 texts " +
        dir.file("banner.txt") +
        "\n"
        "4 call game_manager EndGameResult\n";
    if (watch)
        script +=
            "9 click doublereward_button\n"
            "9.04 click stats_button\n"
            "9.5 texts " +
            dir.file("ad.txt") +
            "\n"
            "9.6 click house_ad_close\n";
    write_file(dir.file("s.txt"), script);
    return run_dawnrpg({"--headless", "--seed", "1", "--data-dir", dir.path, "--run-for", "10", "--script",
                        dir.file("s.txt"), "--log", dir.file("log.txt")});
}

TEST(AdCycle, TheRewardedAdFromTheResultDoublesTheRewardInTheRealBinary) {
    TempDir once;
    auto r = settle_run(once, false);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const int reward = saved_giftpoint(once);
    ASSERT_GT(reward, 0);

    TempDir dir;
    r = settle_run(dir, true);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(saved_giftpoint(dir), 2 * reward);

    std::string log = read_file(dir.file("log.txt"));
    std::vector<std::string> steps{
        "Creating banner view",
        "Loading banner ad.",
        "Loading the rewarded ad.",
        "Rewarded ad loaded with response : HouseAdSdk house ad, unit ca-house-dawnrpg/1000000002",
        "save",  // the result
        "Rewarded ad full screen content opened.",
        "Rewarded ad recorded an impression.",
        "save",  // the ad's reward
        "Rewarded ad paid 0 USD.",
        "Rewarded ad rewarded the user. Type: house reward, amount: 1."};
    size_t at = 0;
    for (const std::string& step : steps) {
        at = log.find("\n" + step, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << step << "\n" << log;
        ++at;
    }
    EXPECT_EQ(log.find("ERROR "), std::string::npos) << log;
    // The battle scene and its front are gone when the ad closes over the start scene.
    EXPECT_EQ(log.find("Rewarded ad full screen content closed."), std::string::npos) << log;

    EXPECT_NE(read_file(dir.file("banner.txt"))
                  .find("house_banner_label\t<color=#FFC857>dawnrpg</color>\\nA pocket RPG"),
              std::string::npos);
    std::string ad = read_file(dir.file("ad.txt"));
    EXPECT_NE(ad.find("house_ad_countdown\tCloses in "), std::string::npos) << ad;
    EXPECT_NE(ad.find("house_ad_close_label\t× Close"), std::string::npos) << ad;
    // The ad takes the taps meant for the game below it.
    EXPECT_NE(r.output.find("click stats_button: not pressed, covered by house_ad_background"),
              std::string::npos)
        << r.output;
}

}  // namespace
