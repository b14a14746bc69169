// A class price in assets/classes.json that is no whole number of points from 0 is an error
// naming the class and the field, and that class is free instead of paying its buyer.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

TEST(ClassCosts, ABadPriceIsAnErrorNamingTheClassAndTheField) {
    TempDir dir;
    const std::string assets = dir.file("assets");
    std::filesystem::copy(DAWNRPG_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    write_file(assets + "/classes.json", R"({"cost": [0, -1, 2.5, "3000", 1e12, 15000]})");
    write_file(dir.file("script.txt"), "3.0 click menu_classes\n3.1 click class_next\n3.2 texts " +
                                           dir.file("akuma.txt") + "\n3.3 click buybutton\n3.4 quit\n");
    std::filesystem::create_directories(dir.file("data"));
    write_file(dir.file("data/Dawnrpg.json"), R"({"giftpoint":100,"language":1,"languagechosen":1})");
    std::vector<std::string> command = {"env", "DAWNRPG_ASSETS=" + assets};
    for (const std::string& a :
         dawnrpg_command({"--headless", "--data-dir", dir.file("data"), "--script", dir.file("script.txt")}))
        command.push_back(a);
    auto r = run_command(command);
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

}  // namespace
