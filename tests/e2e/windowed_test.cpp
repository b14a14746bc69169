#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "support/run_binary.hpp"

using namespace dawn::test;

// A real window under Xvfb: it opens, shows the logo, hands over to the start scene, takes a
// screenshot of what the window shows and exits cleanly when the run ends.
TEST(Windowed, OpensDrawsAndExitsUnderXvfb) {
    if (run_command({"sh", "-c", "command -v xvfb-run"}).exit_code != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    write_file(dir.file("s.txt"), "4.5 screenshot " + dir.file("window.png") + "\n");
    // The display and message-bus libraries that a window loads leak on their own (a bare SDL
    // program shows the same); leak checks of our code come from the headless runs.
    auto r = run_command({"env", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run", "-a", "-s",
                          "-screen 0 1280x720x24", dawnrpg_path(), "--data-dir", dir.path, "--run-for", "5",
                          "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    SDL_Surface* shot = IMG_Load(dir.file("window.png").c_str());
    ASSERT_NE(shot, nullptr) << r.output;
    EXPECT_EQ(shot->w, 1920);
    SDL_FreeSurface(shot);
    EXPECT_NE(read_file(dir.file("Dawnrpg.json")).find("\"giftpoint\":1000"), std::string::npos);
}

// A window resized to twice the logical screen (as on a high-DPI or 4K display) draws its
// frame at twice the logical size from then on, so text and art are as sharp as the display
// allows. (Xvfb runs no window manager, so the window is resized by hand.)
TEST(Windowed, AWindowMadeLargeDrawsAtTheDisplaysResolution) {
    if (run_command({"sh", "-c", "command -v xvfb-run && command -v xdotool"}).exit_code != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"languagechosen\":1,\"language\":1}");
    write_file(dir.file("s.txt"),
               "2 screenshot " + dir.file("small.png") + "\n4 screenshot " + dir.file("large.png") + "\n");
    std::string game = "env ASAN_OPTIONS=detect_leaks=0 '" + dawnrpg_path() + "' --data-dir '" + dir.path +
                       "' --run-for 4.5 --script '" + dir.file("s.txt") + "'";
    auto r = run_command({"xvfb-run", "-a", "-s", "-screen 0 3840x2160x24", "sh", "-c",
                          game + " & pid=$!; sleep 2.5;"
                                 " xdotool search --sync --name dawnrpg windowmove 0 0 windowsize 3840 2160;"
                                 " wait $pid"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    struct {
        const char* file;
        int w, h;
    } shots[] = {{"small.png", 1920, 1080}, {"large.png", 3840, 2160}};
    for (const auto& shot : shots) {
        SDL_Surface* s = IMG_Load(dir.file(shot.file).c_str());
        ASSERT_NE(s, nullptr) << shot.file << "\n" << r.output;
        EXPECT_EQ(s->w, shot.w) << shot.file;
        EXPECT_EQ(s->h, shot.h) << shot.file;
        SDL_FreeSurface(s);
    }
}

// Real input under Xvfb: mouse clicks on the class page's entry and on its start control
// (the window is the whole 1280 x 720 screen, the logical 1920 x 1080 scaled by 2/3) start
// the run; a drag on the joystick walks right into the first grass and then holds up there
// until a battle starts; Escape then, with no panel open, leaves the battle going.
TEST(Windowed, RealMouseAndKeysReachABattle) {
    if (run_command({"sh", "-c", "command -v xvfb-run && command -v xdotool"}).exit_code != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"languagechosen\":1,\"language\":1}");
    write_file(dir.file("s.txt"), "6.5 texts " + dir.file("texts.txt") + "\n15.5 texts " +
                                      dir.file("battle.txt") + "\n17 texts " + dir.file("after.txt") + "\n");
    std::string game = "env ASAN_OPTIONS=detect_leaks=0 '" + dawnrpg_path() + "' --data-dir '" + dir.path +
                       "' --run-for 18 --script '" + dir.file("s.txt") + "'";
    // The joystick's centre is at (260, 820) of the logical screen: (173, 547) in the window.
    auto r =
        run_command({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "sh", "-c",
                     game + " & pid=$!; sleep 3.5; xdotool mousemove 640 280 click 1; sleep 0.7;"
                            " xdotool mousemove 1080 666 click 1; sleep 2.8;"
                            " xdotool mousemove 173 547 mousedown 1; sleep 0.1; xdotool mousemove 280 547;"
                            " sleep 3; xdotool mousemove 173 440; sleep 6; xdotool mouseup 1; sleep 0.3;"
                            " xdotool key Escape; started=$(date +%s%N); wait $pid; rc=$?;"
                            " echo \"waited $(( ($(date +%s%N) - started) / 1000000 )) ms\"; exit $rc"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::string texts = read_file(dir.file("texts.txt"));
    EXPECT_NE(texts.find("stats_button_text\t"), std::string::npos) << "the click started the run: " << texts;
    EXPECT_EQ(texts.find("enemies_LV1["), std::string::npos) << "no battle before the drag";
    std::string battle = read_file(dir.file("battle.txt"));
    EXPECT_NE(battle.find("enemies_LV1["), std::string::npos) << "the drag walked into a battle: " << battle;
    EXPECT_NE(read_file(dir.file("after.txt")).find("stats_button_text\t"), std::string::npos)
        << "Escape on the map neither quit nor left the battle: " << r.output;
}
