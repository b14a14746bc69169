// The options' feedback control: there only when the settings hold a real web address.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// Plays the same script with three settings and compares the control, its texts and the outcome of
// a click on it.
TEST(FeedbackControl, ShowsOnlyWithARealAddress) {
    struct Case {
        const char* address;  // nullptr: the shipped settings
        bool shown;
    };
    // The middle case has an address of another scheme than a web page's, so a check for a
    // non-empty setting would not be enough.
    const Case cases[] = {
        {nullptr, false}, {"ftp://x.org/form", false}, {"https://feedback.example.org/form", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address ? c.address : "shipped settings");
        TempDir dir;
        std::filesystem::create_directories(dir.file("data"));
        write_file(dir.file("data/Dawnrpg.json"), R"({"language":1,"languagechosen":1})");
        // With nothing added, env simply runs the command, so the case with the shipped settings
        // takes the same path as the others.
        std::vector<std::string> command = {"env"};
        if (c.address) {
            // DAWNRPG_ASSETS names a whole directory, so everything is copied and one file in it
            // replaced; the shipped assets stay as they are.
            const std::string assets = dir.file("assets");
            std::filesystem::copy(DAWNRPG_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
            // The file is written anew rather than edited, so the other settings are given here
            // too.
            write_file(assets + "/settings.json",
                       std::string(R"({"banner_ad_unit_id":"b","rewarded_ad_unit_id":"r",)") +
                           "\"feedback_url\":\"" + c.address + "\"}");
            command.push_back("DAWNRPG_ASSETS=" + assets);
        }
        // The click is sent in every case: it must succeed on a shown control and be an error on a
        // hidden one.
        write_file(dir.file("s.txt"), "3.0 click menu_options\n3.1 controls " + dir.file("controls.txt") +
                                          "\n3.2 texts " + dir.file("texts.txt") +
                                          "\n3.3 click feedback_button\n3.4 quit\n");
        for (const std::string& a : dawnrpg_command({"--headless", "--data-dir", dir.file("data"), "--script",
                                                     dir.file("s.txt"), "--log", dir.file("log.txt")}))
            command.push_back(a);
        auto r = run_command(command);
        auto controls = read_dump(dir.file("controls.txt"));
        auto texts = read_dump(dir.file("texts.txt"));
        EXPECT_EQ(controls.count("feedback_button"), c.shown ? 1u : 0u);
        EXPECT_EQ(texts.count("AnysugUGUI"), c.shown ? 1u : 0u) << "the row goes with its control";
        EXPECT_EQ(texts.count("reportUGUI"), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(r.exit_code, 0) << r.output;
        } else {
            EXPECT_NE(r.output.find("click feedback_button"), std::string::npos)
                << "a hidden control is not pressed";
        }
        // Holds for the hidden cases too, although their click fails: that failure is looked for
        // in the printed output, not in the log.
        EXPECT_EQ(read_file(dir.file("log.txt")).find("ERROR"), std::string::npos)
            << "no address is no fault";
    }
}

}  // namespace
