#include <gtest/gtest.h>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// The battle scene's banner and a rewarded ad played to its end in the real binary, on the
// house ads' headless clock: every step's line in order, the house ad and banner on screen.
TEST(AdCycle, TheBannerAndARewardedAdInTheRealBinary) {
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"language\":1,\"languagechosen\":1}");
    write_file(dir.file("s.txt"),
               "3 call scenemanager goScene 2\n"
               "5 texts " + dir.file("banner.txt") + "\n"
               "5 call ad_manager ShowRewardedAd\n"
               "5.5 texts " + dir.file("ad.txt") + "\n"
               "5.6 click house_ad_close\n"
               "6.5 call ad_manager ShowRewardedAd\n");
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--run-for", "7.5", "--script",
                          dir.file("s.txt"), "--log", dir.file("log.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;

    std::string log = read_file(dir.file("log.txt"));
    std::vector<std::string> steps{
        "Creating banner view", "Loading banner ad.", "Loading the rewarded ad.",
        "Rewarded ad loaded with response : HouseAdSdk house ad, unit ca-house-dawnrpg/1000000002",
        "Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
        "Rewarded ad paid 0 USD.", "Rewarded ad rewarded the user. Type: house reward, amount: 1.",
        "Rewarded ad full screen content closed.", "Loading the rewarded ad.",
        "Rewarded ad loaded with response : ",
        // The second ad plays too.
        "Rewarded ad full screen content opened."};
    size_t at = 0;
    for (const std::string& step : steps) {
        at = log.find("\n" + step, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << step << "\n" << log;
        ++at;
    }
    EXPECT_EQ(log.find("ERROR "), std::string::npos) << log;

    EXPECT_NE(read_file(dir.file("banner.txt")).find("house_banner_label\t<color=#FFC857>dawnrpg</color>\\nA pocket RPG"),
              std::string::npos);
    std::string ad = read_file(dir.file("ad.txt"));
    EXPECT_NE(ad.find("house_ad_countdown\tCloses in "), std::string::npos) << ad;
    EXPECT_NE(ad.find("house_ad_close_label\t× Close"), std::string::npos) << ad;
}

}  // namespace
