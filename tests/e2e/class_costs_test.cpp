// A class price in assets/classes.json that is no whole number of points from 0 is an error
// naming the class and the field, and that class is free instead of paying its buyer.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// Plays to the akuma page with this classes.json and 100 points, taps its buy control and
// quits; the page's texts go to akuma.txt.
RunResult play_class_page(TempDir& dir, const std::string& classes_json) {
    const std::string assets = dir.file("assets");
    std::filesystem::copy(DAWNRPG_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    write_file(assets + "/classes.json", classes_json);
    write_file(dir.file("script.txt"), "3.0 click menu_classes\n3.1 click class_next\n3.2 texts " +
                                           dir.file("akuma.txt") + "\n3.3 click buybutton\n3.4 quit\n");
    std::filesystem::create_directories(dir.file("data"));
    write_file(dir.file("data/Dawnrpg.json"), R"({"giftpoint":100,"language":1,"languagechosen":1})");
    std::vector<std::string> command = {"env", "DAWNRPG_ASSETS=" + assets};
    for (const std::string& a :
         dawnrpg_command({"--headless", "--data-dir", dir.file("data"), "--script", dir.file("script.txt")}))
        command.push_back(a);
    return run_command(command);
}

TEST(ClassCosts, ABadPriceIsAnErrorNamingTheClassAndTheField) {
    TempDir dir;
    auto r = play_class_page(dir, R"({"cost": [0, -1, 2.5, "3000", 1e12, 15000]})");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    struct Case {
        const char* class_name;
        const char* value;
    };
    for (const Case& c :
         {Case{"akuma", "-1"}, {"knight", "2.5"}, {"mace", "\"3000\""}, {"wolf", "1000000000000.0"}})
        EXPECT_NE(r.output.find("\"cost\" of " + std::string(c.class_name) + " is " + c.value),
                  std::string::npos)
            << c.class_name << "\n"
            << r.output;
    EXPECT_EQ(r.output.find("of goblin"), std::string::npos) << "15000 is a price";
    EXPECT_EQ(read_dump(dir.file("akuma.txt"))["buyCostUGUI"], "(S Point: 0)");
    EXPECT_NE(read_file(dir.file("data/Dawnrpg.json")).find("\"giftpoint\":100,"), std::string::npos)
        << "a negative price never pays the buyer";
}

// A price list that is no list (a number, a string, an object) used to abort every launch.
TEST(ClassCosts, APriceListThatIsNoListIsAnErrorAndEveryClassIsFree) {
    for (const char* cost : {"1", "\"3000\"", R"({"akuma":5})"}) {
        TempDir dir;
        auto r = play_class_page(dir, std::string(R"({"cost": )") + cost + "}");
        ASSERT_EQ(r.exit_code, 0) << cost << "\n" << r.output;
        EXPECT_NE(r.output.find("classes.json: \"cost\" is " + std::string(cost) +
                                ", not a list of prices; every class is free"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(read_dump(dir.file("akuma.txt"))["buyCostUGUI"], "(S Point: 0)") << cost;
    }
}

}  // namespace
