#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "support/run_binary.hpp"

using namespace dawn::test;

// A real window under Xvfb: it opens, shows the logo, hands over to the start scene, takes a
// screenshot of what the window shows and exits cleanly when the run ends.
TEST(Windowed, OpensDrawsAndExitsUnderXvfb) {
    if (run_command({"sh", "-c", "command -v xvfb-run"}).exit_code != 0) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    write_file(dir.file("s.txt"), "4.5 screenshot " + dir.file("window.png") + "\n");
    // The display and message-bus libraries that a window loads leak on their own (a bare SDL
    // program shows the same); leak checks of our code come from the headless runs.
    auto r = run_command({"env", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run", "-a", "-s", "-screen 0 1280x720x24", dawnrpg_path(), "--data-dir", dir.path,
                          "--run-for", "5", "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    SDL_Surface* shot = IMG_Load(dir.file("window.png").c_str());
    ASSERT_NE(shot, nullptr) << r.output;
    EXPECT_EQ(shot->w, 1920);
    SDL_FreeSurface(shot);
    EXPECT_NE(read_file(dir.file("Dawnrpg.json")).find("\"giftpoint\":1000"), std::string::npos);
}
