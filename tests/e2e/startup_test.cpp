/*
 * Launches the binary headless on an empty data directory and inspects what a first start leaves:
 * the new save, the debug log, label dumps on both sides of the change from logo to start scene,
 * and a screenshot whose pixels are counted. Time in the scripts is run time in seconds, so each
 * dump or screenshot must fall before the --run-for limit.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

int count_lines(const std::string& text, const std::string& line) {
    int n = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        if (text.compare(pos, end - pos, line) == 0) ++n;
        pos = end + 1;
    }
    return n;
}

TEST(Startup, FirstLaunchCreatesTheSaveAndTheLogoHandsOverToTheStartScene) {
    TempDir dir;
    // The dumps at 2.4 and 2.7 bracket the handover; a change in the logo's length has to keep it
    // between them.
    write_file(dir.file("s.txt"), "2.4 texts " + dir.file("t24.txt") + "\n2.7 texts " + dir.file("t27.txt") +
                                      "\n2.8 screenshot " + dir.file("start.png") + "\n");
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--run-for", "3", "--script",
                          dir.file("s.txt"), "--log", dir.file("log.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    auto save = nlohmann::json::parse(read_file(dir.file("Dawnrpg.json")));
    EXPECT_EQ(save["giftpoint"], 1000);
    EXPECT_EQ(save["bgm"], 2);
    EXPECT_EQ(save["sfx"], 2);
    EXPECT_EQ(save["language"], 0);
    // The total is 178 keys, so adding or dropping a saved field fails here even when the values
    // above still match.
    EXPECT_EQ(save.size(), 1u + 86 + 76 + 6 + 5 + 3 + 1);
    EXPECT_EQ(count_lines(read_file(dir.file("log.txt")), "save"), 1);
    // The tab ends the label's name in a dump, so a longer name with the same beginning does not
    // match.
    EXPECT_NE(read_file(dir.file("t24.txt")).find("logo_title\t"), std::string::npos);
    std::string start = read_file(dir.file("t27.txt"));
    EXPECT_NE(start.find("start_title\t"), std::string::npos) << start;
    EXPECT_EQ(start.find("logo_title"), std::string::npos) << start;
}

TEST(Startup, HeadlessScreenshotShowsColouredCjkText) {
    TempDir dir;
    write_file(dir.file("s.txt"), "1 screenshot " + dir.file("logo.png") + "\n");
    auto r = run_dawnrpg(
        {"--headless", "--data-dir", dir.path, "--run-for", "1.2", "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    SDL_Surface* loaded = IMG_Load(dir.file("logo.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order on every platform: p[0] is red and p[2] is blue below.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    // The subtitle line (黎明 · 夜明け · dawn, tinted) draws many pixels of its tint.
    int tinted = 0;
    auto* px = static_cast<Uint8*>(shot->pixels);
    for (int y = 700; y < 780; ++y)
        for (int x = 600; x < 1320; ++x) {
            // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond its
            // pixels.
            Uint8* p = px + y * shot->pitch + x * 4;
            // Requiring more blue than red leaves out white and grey, where the two are equal.
            if (p[0] > 120 && p[2] > 150 && p[2] > p[0]) ++tinted;
        }
    EXPECT_GT(tinted, 500);
    SDL_FreeSurface(shot);
}

}  // namespace
