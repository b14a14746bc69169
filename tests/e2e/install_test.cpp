// `cmake --install` into a temporary prefix gives a game that runs from there: the binary,
// its assets where it looks for them, and the desktop entry, metainfo and icons that pass the
// desktop's own validators.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/pictures.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

namespace fs = std::filesystem;

// Installs the built game into an empty temporary directory and checks the result from the outside
// in. Files must exist first, then the desktop entry and metainfo go through their validators, and
// the binary must report the build's version. Last, the installed start texts are altered and the
// game is run without a window, so its text dump shows whether it read the installed copy. The
// order matters, as the edit changes the installation the earlier checks look at.
TEST(Install, PrefixHoldsARunnableGameWithValidDesktopFiles) {
    TempDir prefix;
    // Installing doesn't build anything, so the build directory has to be complete beforehand.
    auto installed = run_command({"cmake", "--install", DAWNRPG_BUILD_DIR, "--prefix", prefix.path});
    ASSERT_EQ(installed.exit_code, 0) << installed.output;

    const std::string app = "org.dawnrpg.DawnRPG";
    const std::string share = prefix.file("share");
    for (const std::string& f :
         {prefix.file("bin/dawnrpg"), share + "/dawnrpg/assets/skills.json",
          share + "/dawnrpg/assets/sprites/index.json",
          share + "/dawnrpg/assets/sprites/class_soldier_battle.png",
          share + "/applications/" + app + ".desktop", share + "/metainfo/" + app + ".metainfo.xml",
          share + "/icons/hicolor/32x32/apps/" + app + ".png",
          share + "/icons/hicolor/256x256/apps/" + app + ".png"})
        EXPECT_TRUE(fs::exists(f)) << f;

    auto desktop = run_command({"desktop-file-validate", share + "/applications/" + app + ".desktop"});
    EXPECT_EQ(desktop.exit_code, 0) << "desktop-file-validate (package desktop-file-utils): "
                                    << desktop.output;
    auto metainfo = run_command({"appstreamcli", "validate", share + "/metainfo/" + app + ".metainfo.xml"});
    EXPECT_EQ(metainfo.exit_code, 0) << "appstreamcli (package appstream): " << metainfo.output;
    // The version macro has to be a string literal, because it is joined to its neighbours at
    // compile time.
    EXPECT_NE(read_file(share + "/metainfo/" + app + ".metainfo.xml").find("version=\"" DAWNRPG_VERSION "\""),
              std::string::npos);

    auto version = run_command({prefix.file("bin/dawnrpg"), "--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.output, "dawnrpg " DAWNRPG_VERSION "\n");

    // Mark the installed texts, so the screen proves which assets the game read.
    const std::string texts = share + "/dawnrpg/assets/texts/start.json";
    auto table = nlohmann::json::parse(read_file(texts));
    // Binding by reference makes the assignment change the table itself. Values that aren't
    // strings stay as they are.
    for (auto& [key, value] : table.items())
        if (value.is_string()) value = "INSTALLED " + value.get<std::string>();
    write_file(texts, table.dump());

    TempDir data;
    // Both captures come before the run's limit of 3, at 2.8 and 2.9.
    write_file(data.file("s.txt"),
               "2.8 texts " + data.file("t.txt") + "\n2.9 screenshot " + data.file("start.png") + "\n");
    auto run = run_command({prefix.file("bin/dawnrpg"), "--headless", "--data-dir", data.path, "--run-for",
                            "3", "--script", data.file("s.txt")});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(read_file(data.file("t.txt")).find("INSTALLED "), std::string::npos)
        << read_file(data.file("t.txt"));
    // A blank or single-coloured picture would fail this.
    EXPECT_GT(colours_in(data.file("start.png")), 8);
}

}  // namespace
